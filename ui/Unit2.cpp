#include "ui/Unit2.h"

#include "platform/widgets/colours/ControlColors.h"
#include "platform/widgets/controls/Forms.h"
#include "platform/widgets/controls/TextFit.h"
#include "ui/Credits.h"
#include "ui/Fonts.h"
#include "ui/Version.h"

#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <array>

TAboutBox *AboutBox = nullptr;

namespace {

constexpr int LabelHeight = 13;

// Our logo: a twelve-spoked wheel with the name beside it over a band of seven colours,
// painted with one pixel per device pixel so that it is sharp at any screen ratio.
QPixmap paintLogo(qreal ratio)
{
    QPixmap logo(QSize(148, 68) * ratio);
    logo.setDevicePixelRatio(ratio);
    logo.fill(QColor(0x1b, 0x24, 0x4f));
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(34, 34);
    painter.setPen(QPen(QColor(0xe8, 0xc5, 0x5a), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 27, 27);
    painter.drawEllipse(centre, 17, 17);
    for (int spoke = 0; spoke < 12; ++spoke) {
        painter.drawLine(QLineF::fromPolar(17, spoke * 30.0).translated(centre).p2(),
                         QLineF::fromPolar(27, spoke * 30.0).translated(centre).p2());
    }
    painter.setBrush(QColor(0xe8, 0xc5, 0x5a));
    painter.drawEllipse(centre, 4, 4);

    QFont name = uiFont(20);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(Qt::white);
    painter.drawText(QRect(68, 8, 76, 30), Qt::AlignCenter, QStringLiteral("Quorvane"));

    const std::array<QColor, 7> band{QColor(0xd6, 0x2b, 0x2b), QColor(0x2b, 0x5f, 0xd6),
                                     QColor(0x2b, 0xa8, 0x4a), QColor(0xf2, 0xd2, 0x2e),
                                     QColor(0xf2, 0x8c, 0x1e), QColor(0x3c, 0xc8, 0xd6),
                                     QColor(0xc8, 0x3c, 0xc8)};
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = 0; i < band.size(); ++i) {
        painter.fillRect(QRect(72 + static_cast<int>(i) * 10, 44, 8, 14), band[i]);
    }
    return logo;
}

// As wide as the text, one line high.
void sizeToText(QLabel &label)
{
    label.resize(label.fontMetrics().horizontalAdvance(label.text()), LabelHeight);
}

// Keeps the width and grows downward when the text wraps onto more lines.
void growToWrappedText(QLabel &label)
{
    label.resize(label.width(), std::max(LabelHeight, label.heightForWidth(label.width())));
}

void makeLink(TLabel &label, const char *target)
{
    // Reached with Tab and opened with Enter or Space, as well as with the mouse; a click
    // opens it without moving the focus.
    label.setFocusPolicy(Qt::TabFocus);
    QFont font = uiFont();
    font.setUnderline(true);
    label.setFont(font);
    setTextColor(label, clBlue);
    label.setText(QString::fromUtf8(target));
    growToWrappedText(label);
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : TDialog(parent)
{
    AboutBox = this;
    setupUi(this);
    makeDialogFrame(*this);
    keepUiFont(*this);
    setControlColor(*this, clBtnFace);
    fitLogo();
    Copyright->setText(tr(CreditLine));
    Version->setText(tr("Version %1").arg(QLatin1String(ProgramVersion)));
    // A screen reader reads a dialog's loose captions only when they have three words or more,
    // which would leave the version out: it is read with the product's name.
    //: The About box's product line and version, read as one: "Quorvane Viewing Utility,
    //: Version 1.0".
    ProductName->setAccessibleName(tr("%1, %2").arg(ProductName->text(), Version->text()));
    sizeToText(*ProductName);
    sizeToText(*Version);
    sizeToText(*Copyright);
    makeLink(*Comments, MailAddress);
    makeLink(*Label1, WebsiteAddress);
    // The links come after OK, top one first; the box opens with the focus on OK.
    setTabOrder(OKButton, Label1);
    setTabOrder(Label1, Comments);
    OKButton->setFocus();
    fitTexts(*this);
    connect(Label1, &TLabel::click, this, &TAboutBox::Label1Click);
    connect(Comments, &TLabel::click, this, &TAboutBox::CommentsClick);
    // Modal result 1: exec() returns QDialog::Accepted.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Placed once, here: Qt would centre a dialog that was never placed on every showing and
    // lose the place the user moved it to.
    centerOnScreen(*this);
}

// AboutBox never points at a window that is gone.
TAboutBox::~TAboutBox()
{
    if (AboutBox == this) {
        AboutBox = nullptr;
    }
}

void TAboutBox::fitLogo()
{
    const qreal ratio = devicePixelRatioF();
    if (ProgramIcon->pixmap().isNull() || ProgramIcon->pixmap().devicePixelRatio() != ratio) {
        ProgramIcon->setPixmap(paintLogo(ratio));
    }
}

// Shown on a screen, or moved to another one, the logo is painted again at its ratio.
void TAboutBox::showEvent(QShowEvent *event)
{
    fitLogo();
    connect(windowHandle(), &QWindow::screenChanged, this, &TAboutBox::fitLogo,
            Qt::UniqueConnection);
    TDialog::showEvent(event);
}

// Whether the desktop could open the link is not shown: the box just stays open.
void TAboutBox::Label1Click()
{
    m_shellOpen(Label1->text());
}

void TAboutBox::CommentsClick()
{
    m_shellOpen(Comments->text());
}
