#include "TestSupport.h"

#include "BitmapCanvas.h"
#include "Drawing.h"
#include "Fonts.h"
#include "SystemColors.h"
#include "Unit1.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

namespace test {

namespace {

QtMessageHandler previousHandler = nullptr;

void dropRaiseWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support raise()")) {
        previousHandler(type, context, message);
    }
}

} // namespace

void dropRaiseWarnings()
{
    previousHandler = qInstallMessageHandler(dropRaiseWarning);
}

void clickOn(QWidget &control)
{
    QWidget *window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control.mapTo(window, control.rect().center()));
}

std::set<QWidget *> visibleWindows()
{
    std::set<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            windows.insert(widget);
        }
    }
    return windows;
}

void clickTick(TCheckListBox &list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.tickBoxRect(row).center());
}

void clickText(TCheckListBox &list, int row)
{
    const QRect item = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(item.right() - 4, item.center().y()));
}

void pressSpace(TCheckListBox &list, int row)
{
    list.setCurrentRow(row);
    QTest::keyClick(&list, Qt::Key_Space);
}

void perform(TForm1 &form, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        QWidget *control = form.findChild<QWidget *>(words.at(1));
        if (!control) {
            qFatal("no control named in \"%s\"", qPrintable(step));
        }
        if (words.at(0) == QLatin1String("click")) {
            QTest::mouseClick(control, Qt::LeftButton);
        } else if (words.at(0) == QLatin1String("tick")) {
            clickTick(*qobject_cast<TCheckListBox *>(control), words.at(2).toInt());
        } else {
            pressSpace(*qobject_cast<TCheckListBox *>(control), words.at(2).toInt());
        }
    }
}

std::vector<bool> ticks(const TCheckListBox &list)
{
    std::vector<bool> result;
    for (int i = 0; i < list.count(); ++i) {
        result.push_back(list.isChecked(i));
    }
    return result;
}

QString tickedRows(const TCheckListBox &list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) {
        if (list.isChecked(i)) {
            rows << QString::number(i);
        }
    }
    return rows.join(QLatin1Char(','));
}

QImage renderChart(const ChartSelection &selection, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    TBitmapCanvas canvas(image, uiFont(), systemColors());
    PaintChart(canvas, selection);
    return image;
}

QRgb rgb(TColor color)
{
    return toQRgb(color) | 0xFF000000U;
}

QSet<QRgb> colours(const QImage &image)
{
    QSet<QRgb> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            found.insert(image.pixel(x, y));
        }
    }
    return found;
}

QString pdfText(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        return QStringLiteral("(pdftotext failed: %1 %2)")
            .arg(reader.errorString(), QString::fromLocal8Bit(reader.readAllStandardError()));
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}

ChartSelection selection(std::initializer_list<int> signs, std::initializer_list<int> planets,
                         std::initializer_list<int> rulerships,
                         std::initializer_list<int> decanateSystems)
{
    const auto tick = [](auto &ticks, std::initializer_list<int> indices) {
        for (int i : indices) {
            ticks.at(static_cast<std::size_t>(i)) = true;
        }
    };
    ChartSelection s;
    tick(s.SignSelected, signs);
    tick(s.PlanetSelected, planets);
    tick(s.RulershipSelected, rulerships);
    tick(s.DecanateSystemSelected, decanateSystems);
    return s;
}

std::optional<QMap<QString, QString>> pdfInfo(const QString &path, QString *errors)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    const bool ran = tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit &&
                     tool.exitCode() == 0;
    if (errors != nullptr) {
        *errors = ran ? QString::fromUtf8(tool.readAllStandardError())
                      : tool.errorString() + QLatin1Char(' ') +
                            QString::fromUtf8(tool.readAllStandardError());
    }
    if (!ran) {
        return std::nullopt;
    }
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    QMap<QString, QString> fields;
    static const QRegularExpression field(R"(^([A-Z][A-Za-z ]*):\s+(.*)$)");
    static const QStringList known = {"Title",           "Subject",   "Keywords",
                                      "Author",          "Creator",   "Producer",
                                      "CreationDate",    "ModDate",   "Custom Metadata",
                                      "Metadata Stream", "Tagged",    "UserProperties",
                                      "Suspects",        "Form",      "JavaScript",
                                      "Pages",           "Encrypted", "Page size",
                                      "Page rot",        "File size", "Optimized",
                                      "PDF version"};
    QString current;
    for (const QString &line : out.split('\n')) {
        const QRegularExpressionMatch match = field.match(line);
        if (match.hasMatch() && known.contains(match.captured(1))) {
            current = match.captured(1);
            fields[current] = match.captured(2);
        } else if (!current.isEmpty() && !line.isEmpty()) {
            fields[current] += '\n' + line;
        }
    }
    return fields;
}

} // namespace test
