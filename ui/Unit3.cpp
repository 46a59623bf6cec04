#include "ui/Unit3.h"

#include "drawing/Drawing.h"
#include "drawing/TableNames.h"
#include "drawing/WordList.h"
#include "platform/canvas/ColorWords.h"
#include "platform/widgets/colours/ControlColors.h"
#include "platform/widgets/controls/Forms.h"
#include "platform/widgets/controls/TextFit.h"
#include "tables/AstroTables.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QWindow>

#include <array>
#include <cstddef>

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

template <std::size_t N>
void writeColors(const std::array<TShape *, N> &shapes, const std::array<TRgbColor, N> &colors)
{
    for (std::size_t i = 0; i < N; ++i) {
        shapes[i]->setBrushColor(colors[i]);
    }
}

// Each bar says what it stands for and its colour in words: "Ray 1, red"; its caption labels
// it, so that a screen reader reads the two as one entry, and the whole legend adds it in order.
template <std::size_t N>
void nameBars(const std::array<TShape *, N> &shapes, const std::array<QLabel *, N> &labels,
              const std::array<TRgbColor, N> &colors, QStringList &legend)
{
    for (std::size_t i = 0; i < N; ++i) {
        //: A colour bar of the Key, spoken: its caption, then its colour: "Ray 1, red".
        shapes[i]->setAccessibleName(
            TKeyBox::tr("%1, %2").arg(labels[i]->text(), colorWords(colors[i])));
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
    // The legend shows the line colours on the chart's own background.
    for (QWidget *panel : {Panel1, Panel2}) {
        setControlColor(*panel, clWindow, ChartLineColors);
        setTextColor(*panel, clWindowText, ChartLineColors);
    }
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

void TKeyBox::FormActivate()
{
    //: The Key's caption beside a rulership system's line colour, one short line:
    //: "Esoteric Rulerships". %1 is one system's name.
    const QString rulerships = tr("%1 Rulerships");
    writeCaptions(std::array{Label0, Label1, Label2, Label3, Label4}, NameTable::RulershipSystems,
                  rulerships);
    writeCaptions(std::array<QLabel *, DecanateCount>{Label14, Label15, Label16},
                  NameTable::Decanates);
    writeColors(std::array{Shape14, Shape15, Shape16}, DecanateColors);
    writeColors(std::array{Shape0, Shape1, Shape2, Shape3, Shape4}, RulershipColors);
    writeColors(std::array{Shape5, Shape6, Shape7, Shape8, Shape9, Shape10, Shape11}, RayColors);
    // Read whole when the legend opens: a screen reader reads a window's loose captions only
    // when they are long, and so would skip most of them.
    QStringList legend;
    nameBars(std::array{Shape0, Shape1, Shape2, Shape3, Shape4},
             std::array{Label0, Label1, Label2, Label3, Label4}, RulershipColors, legend);
    nameBars(std::array{Shape14, Shape15, Shape16}, std::array{Label14, Label15, Label16},
             DecanateColors, legend);
    nameBars(std::array{Shape5, Shape6, Shape7, Shape8, Shape9, Shape10, Shape11},
             std::array{Label5, Label6, Label7, Label8, Label9, Label10, Label11}, RayColors,
             legend);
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
