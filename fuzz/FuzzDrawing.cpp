// Feeds the chart drawing whatever the fuzzer makes: a labelled box or a whole chart on any
// rectangle, with any ray set, label, selection, device pixel ratio and canvas state. A call may
// draw or raise the checked-arithmetic error; anything else, undefined behaviour, or a write
// outside the bitmap stops the fuzzer.
#include "Canvas.h"
#include "Drawing.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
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
constexpr int Guard = 8;
constexpr QRgb Sentinel = 0x5A5A5A5AU;

// A bitmap inside a block of guard memory: guard rows above and below, guard columns right of
// every row. The block is allocated to its exact size, so AddressSanitizer sees a write past
// it, and a write that wraps onto a guard column or row is found by looking.
struct GuardedBitmap {
    explicit GuardedBitmap(double ratio)
        : rowPixels(qRound(Width * ratio) + Guard)
        , memory(static_cast<std::size_t>(rowPixels) * (qRound(Height * ratio) + 2 * Guard))
        , image(reinterpret_cast<uchar *>(memory.data() + Guard * rowPixels), qRound(Width * ratio),
                qRound(Height * ratio), rowPixels * qsizetype{sizeof(QRgb)}, QImage::Format_RGB32)
    {
    }

    void reset()
    {
        std::fill(memory.begin(), memory.end(), Sentinel);
        image.fill(Qt::black);
    }

    bool guardsIntact() const
    {
        for (std::size_t i = 0; i < memory.size(); ++i) {
            const auto row = static_cast<int>(i / static_cast<std::size_t>(rowPixels)) - Guard;
            const auto column = static_cast<int>(i % static_cast<std::size_t>(rowPixels));
            const bool inImage = row >= 0 && row < image.height() && column < image.width();
            if (!inImage && memory[i] != Sentinel) {
                return false;
            }
        }
        return true;
    }

    int rowPixels;
    std::vector<QRgb> memory;
    QImage image;
};

// One bitmap per device pixel ratio, with a canvas that keeps the chart's few labels
// rasterised from one input to the next. A box gets a fresh canvas, since its labels are the
// fuzzer's.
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

struct Surface {
    explicit Surface(double ratio)
        : ratio(ratio)
        , bitmap(ratio)
        , chartCanvas(bitmap.image, labelFace(), paletteColors(), ratio)
    {
    }
    double ratio;
    GuardedBitmap bitmap;
    TCanvas chartCanvas;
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
    const int ratioChoice = data.ConsumeIntegralInRange(0, 3);
    const bool wholeChart = data.ConsumeBool();
    const TRect rect{coordinate(data), coordinate(data), coordinate(data), coordinate(data)};

    Surface &target = surface(ratioChoice);
    target.bitmap.reset();
    std::unique_ptr<TCanvas> boxCanvas;
    if (!wholeChart) {
        boxCanvas = std::make_unique<TCanvas>(target.bitmap.image, labelFace(), paletteColors(),
                                              target.ratio);
    }
    TCanvas &canvas = wholeChart ? target.chartCanvas : *boxCanvas;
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

    try {
        if (wholeChart) {
            ChartSelection selection;
            tickAtRandom(data, selection.SignSelected);
            tickAtRandom(data, selection.PlanetSelected);
            tickAtRandom(data, selection.RulershipSelected);
            tickAtRandom(data, selection.DecanateSystemSelected);
            DrawRulershipChart(canvas, rect, selection);
        } else {
            const auto rays = data.ConsumeIntegral<TRaySet>();
            const std::string label = data.ConsumeRandomLengthString(96);
            DrawLabelledBox(canvas, rect, label, rays);
        }
    } catch (const std::overflow_error &) {
    } catch (const std::out_of_range &) {
    }

    if (!target.bitmap.guardsIntact()) {
        std::abort();
    }
    return 0;
}
