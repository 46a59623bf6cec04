#include "ui/Unit3.h"

#include "drawing/Drawing.h"
#include "drawing/TableNames.h"
#include "drawing/WordList.h"
#include "platform/widgets/colours/ControlColors.h"
#include "platform/widgets/controls/Forms.h"
#include "platform/widgets/controls/TextFit.h"
#include "tables/AstroTables.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QWindow>

#include <array>
#include <cstddef>
#include <string>

TKeyBox *KeyBox = nullptr;

namespace {

// The table sizes decide N, so a row missing on either side does not compile.
template <std::size_t N>
void writeCaptions(const std::array<QLabel *, N> &labels, NameTable table,
                   const QString &pattern = QStringLiteral("%1"))
{
    for (std::size_t i = 0; i < N; ++i) {
        labels[i]->setText(pattern.arg(TableName(table, i)));
    }
}

// What one sample shows: a line's colour and dashes, or a stripe's colour and hatch; and what a
// listener is told of it besides its caption.
struct Sample {
    TColor color = clWhite;
    TDashPattern dashes;
    THatch hatch;
    QString words;
};

QString translated(const char *context, std::string_view words)
{
    return QCoreApplication::translate(context, std::string(words).c_str());
}

// The colour in the original style, the pattern alone in black and white, and both in the
// distinct colours.
QString spoken(ChartStyle style, const TNamedColor &color, std::string_view pattern)
{
    const TChartStyleTable &table = StyleTable(style);
    const QString colorName = translated("Color", color.name);
    if (!table.patterned) {
        return colorName;
    }
    const QString patternName = translated("Pattern", pattern);
    //: A sample of the Key in distinct colours, spoken: its colour, then its pattern.
    return table.paper ? patternName
                       : TKeyBox::tr("%1, %2", "colour and pattern").arg(colorName, patternName);
}

// The samples of a kind of line: a system's or a decanate's, by its index in `colors`.
template <std::size_t N>
std::array<Sample, N> lineSamples(ChartStyle style, ChartLine::Kind kind,
                                  const std::array<TNamedColor, N> &colors,
                                  const std::array<TDashes, N> &dashes)
{
    std::array<Sample, N> samples;
    for (std::size_t i = 0; i < N; ++i) {
        const auto index = static_cast<std::int32_t>(i);
        const ChartLine line{kind, index, 0, 0, index};
        samples.at(i) = {colors.at(i).color,
                         LineDashes(style, line),
                         {},
                         spoken(style, colors.at(i), dashes.at(i).name)};
    }
    return samples;
}

std::array<Sample, RayCount> raySamples(ChartStyle style)
{
    std::array<Sample, RayCount> samples;
    for (std::size_t i = 0; i < RayCount; ++i) {
        const TNamedColor &color = StyleTable(style).rayColors.at(i);
        samples.at(i) = {
            color.color, {}, RayHatch(style, i), spoken(style, color, RayHatches.at(i).name)};
    }
    return samples;
}

// Each bar shows its sample and says what it stands for and what it shows: "Ray 1, red"; its
// caption labels it and is left to it, so that a screen reader reads the two as one entry, and
// the whole legend adds it in order.
template <std::size_t N>
void showSamples(const std::array<TShape *, N> &shapes, const std::array<QLabel *, N> &labels,
                 const std::array<Sample, N> &samples, QStringList &legend)
{
    for (std::size_t i = 0; i < N; ++i) {
        shapes[i]->setBrushColor(samples[i].color);
        shapes[i]->setDashes(samples[i].dashes);
        shapes[i]->setHatch(samples[i].hatch);
        //: A colour bar of the Key, spoken: its caption, then its colour: "Ray 1, red".
        shapes[i]->setAccessibleName(
            TKeyBox::tr("%1, %2").arg(labels[i]->text(), samples[i].words));
        labels[i]->setBuddy(shapes[i]);
        legend.push_back(shapes[i]->accessibleName());
    }
}

QFont sampleFont(bool italic)
{
    QFont font = uiFont(13);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

} // namespace

TKeyBox::TKeyBox(QWidget *parent)
    : TDialog(parent)
{
    KeyBox = this;
    setupUi(this);
    makeDialogFrame(*this);
    keepUiFont(*this);
    setControlColor(*this, clBtnFace);
    colorPanels();
    Label12->setFont(sampleFont(false));
    Label13->setFont(sampleFont(true));
    setTextColor(*Label12, clGray);
    setTextColor(*Label13, clGray);
    // What the two samples show, which their captions leave to the eye.
    Label12->setAccessibleDescription(tr("name upright"));
    Label13->setAccessibleDescription(tr("name in italics"));
    connect(Button1, &QPushButton::clicked, this, &TKeyBox::Button1Click);
    // The legend's own window taking the focus is its activation: isActiveWindow() and the
    // activation events also hold while the owner is active, which shares its activation with a
    // modeless dialog it owns.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow *window) {
        if (window && window == windowHandle()) {
            FormActivate();
        }
    });
    // A desktop that never activates the legend (a compositor without keyboard focus for it)
    // still shows its captions and colours; activation writes the same again.
    FormActivate();
    fitTexts(*this);
    // Placed once, here: Qt would centre a dialog that was never placed on every showing and
    // lose the place the user moved it to.
    centerOnScreen(*this);
}

// KeyBox never points at a window that is gone.
TKeyBox::~TKeyBox()
{
    if (KeyBox == this) {
        KeyBox = nullptr;
    }
}

// The legend shows the lines on the chart's own background, in the style.
void TKeyBox::colorPanels()
{
    const ChartSurface surface = SurfaceOf(m_style);
    for (QWidget *panel : {Panel1, Panel2}) {
        setControlColor(*panel, surface.window, ChartLineInks(m_style));
        setTextColor(*panel, surface.text, ChartLineInks(m_style));
    }
}

void TKeyBox::showStyle(ChartStyle style)
{
    m_style = style;
    colorPanels();
    FormActivate();
}

void TKeyBox::FormActivate()
{
    //: The Key's caption beside a rulership system's line colour, one short line:
    //: "Esoteric Rulerships". %1 is one system's name.
    const QString rulerships = tr("%1 Rulerships");
    writeCaptions(
        std::array<QLabel *, RulershipSystemCount>{Label0, Label1, Label2, Label3, Label4},
        NameTable::RulershipSystems, rulerships);
    writeCaptions(std::array<QLabel *, DecanateCount>{Label14, Label15, Label16},
                  NameTable::Decanates);
    // Read whole when the legend opens: a screen reader reads a window's loose captions only
    // when they are long, and so would skip most of them.
    QStringList legend;
    showSamples(std::array{Shape0, Shape1, Shape2, Shape3, Shape4},
                std::array<QLabel *, RulershipSystemCount>{Label0, Label1, Label2, Label3, Label4},
                lineSamples(m_style, ChartLine::Kind::Rulership,
                            StyleTable(m_style).rulershipColors, RulershipDashes),
                legend);
    showSamples(std::array{Shape14, Shape15, Shape16},
                std::array<QLabel *, DecanateCount>{Label14, Label15, Label16},
                lineSamples(m_style, ChartLine::Kind::Decanate, StyleTable(m_style).decanateColors,
                            DecanateDashes),
                legend);
    showSamples(
        std::array{Shape5, Shape6, Shape7, Shape8, Shape9, Shape10, Shape11},
        std::array<QLabel *, RayCount>{Label5, Label6, Label7, Label8, Label9, Label10, Label11},
        raySamples(m_style), legend);
    for (const QLabel *sample : {Label12, Label13}) {
        legend.push_back(tr("%1, %2").arg(sample->text(), sample->accessibleDescription()));
    }
    //: Two entries of the Key's whole legend, spoken when it opens.
    const QString whole = JoinWith(legend, tr("%1; %2"));
    //: The end of the Key's whole legend.
    setAccessibleDescription(tr("%1.").arg(whole));
}

void TKeyBox::Button1Click()
{
    close();
}
