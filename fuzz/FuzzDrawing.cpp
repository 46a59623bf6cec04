// Feeds the chart drawing whatever the fuzzer makes: a labelled box or a whole chart on any
// rectangle, with any ray set, label, selection, style, device pixel ratio and canvas state, on the
// bitmap canvas or on the vector canvas, whose picture is then written as SVG and painted. A call
// may draw or raise the checked-arithmetic error; anything else, undefined behaviour, or a write
// outside the bitmap stops the fuzzer.
#include "drawing/Drawing.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/PicturePainter.h"
#include "platform/canvas/SvgDocument.h"
#include "platform/canvas/VectorCanvas.h"
#include "tests/support/GuardedBitmap.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Width = 96;
constexpr int Height = 72;

// The drawing is what is under test, not the look: any face at the labels' 11 pixels serves.
QFont labelFace()
{
    QFont face = QGuiApplication::font();
    face.setPixelSize(11);
    return face;
}

ColorTable paletteColors()
{
    return ColorTable::fromPalette(QGuiApplication::palette());
}

// One bitmap per device pixel ratio, with a canvas that keeps the chart's few labels
// rasterised from one input to the next. A box gets a fresh canvas, since its labels are the
// fuzzer's.
struct Surface {
    explicit Surface(double ratio)
        : ratio(ratio)
        , bitmap(qRound(Width * ratio), qRound(Height * ratio), 8)
        , chartCanvas(bitmap.image(), labelFace(), paletteColors(), ratio)
    {
    }
    double ratio;
    test::GuardedBitmap bitmap;
    TBitmapCanvas chartCanvas;
};

// Whole ratios and the fractional ones of common desktop scales.
Surface &surface(int choice)
{
    static Surface one(1);
    static Surface two(2);
    static Surface oneAndAQuarter(1.25);
    static Surface oneAndAHalf(1.5);
    static std::array<Surface *, 4> all{&one, &two, &oneAndAQuarter, &oneAndAHalf};
    return *all.at(static_cast<std::size_t>(choice));
}

// Coordinates near the bitmap, raw, or at either end of the 32-bit range.
std::int32_t coordinate(FuzzedDataProvider &data)
{
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return data.ConsumeIntegralInRange<std::int32_t>(-2 * Width, 3 * Width);
    case 1:
        return data.ConsumeIntegral<std::int32_t>();
    case 2:
        return Min + data.ConsumeIntegral<std::uint16_t>();
    default:
        return Max - data.ConsumeIntegral<std::uint16_t>();
    }
}

void tickAtRandom(FuzzedDataProvider &data, std::span<bool> ticks)
{
    for (bool &tick : ticks) {
        tick = data.ConsumeBool();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/)
{
    // Text needs a GUI application; the fuzzer's own options are no business of Qt's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_drawing";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // A device pixel ratio, or the vector canvas.
    const int canvasChoice = data.ConsumeIntegralInRange(0, 4);
    const bool vector = canvasChoice == 4;
    const bool wholeChart = data.ConsumeBool();
    const TRect rect{coordinate(data), coordinate(data), coordinate(data), coordinate(data)};

    Surface &target = surface(vector ? 0 : canvasChoice);
    target.bitmap.reset(0xFF000000U);
    std::unique_ptr<TVectorCanvas> vectorCanvas;
    std::unique_ptr<TBitmapCanvas> boxCanvas;
    if (vector) {
        vectorCanvas = std::make_unique<TVectorCanvas>(TRect{0, 0, Width, Height}, labelFace(),
                                                       paletteColors());
    } else if (!wholeChart) {
        boxCanvas = std::make_unique<TBitmapCanvas>(target.bitmap.image(), labelFace(),
                                                    paletteColors(), target.ratio);
    }
    TCanvas &canvas = vector       ? static_cast<TCanvas &>(*vectorCanvas)
                      : wholeChart ? static_cast<TCanvas &>(target.chartCanvas)
                                   : *boxCanvas;
    canvas.Brush.setStyle(data.ConsumeBool() ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    canvas.Pen.setWidth(data.ConsumeIntegralInRange(0, 40));
    canvas.Pen.setStyle(data.ConsumeBool() ? TPenStyle::psSolid : TPenStyle::psClear);
    TFontStyles style;
    if (data.ConsumeBool()) {
        style = style | TFontStyle::fsItalic;
    }
    if (data.ConsumeBool()) {
        style = style | TFontStyle::fsBold;
    }
    canvas.Font.setStyle(style);
    const auto chartStyle = static_cast<ChartStyle>(data.ConsumeIntegralInRange<int>(0, 2));

    try {
        if (wholeChart) {
            ChartSelection selection;
            tickAtRandom(data, selection.SignSelected);
            tickAtRandom(data, selection.PlanetSelected);
            tickAtRandom(data, selection.RulershipSelected);
            tickAtRandom(data, selection.DecanateSystemSelected);
            DrawRulershipChart(canvas, rect, selection, chartStyle);
        } else {
            const auto rays = data.ConsumeIntegral<TRaySet>();
            const std::string bytes = data.ConsumeRandomLengthString(96);
            DrawLabelledBox(canvas, rect,
                            QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())),
                            rays, chartStyle);
        }
    } catch (const std::overflow_error &) {
    } catch (const std::out_of_range &) {
    }
    if (vector) {
        svgDocument(vectorCanvas->picture(), {}, {});
        QPainter painter(&target.bitmap.image());
        paintPicture(painter, vectorCanvas->picture());
    }

    if (!target.bitmap.guardDamage().isEmpty()) {
        std::abort();
    }
    return 0;
}
