#include "platform/widgets/system/Printing.h"

#include "platform/canvas/PicturePainter.h"
#include "platform/widgets/system/WholeFile.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

bool inGreys(const QPrinter &printer)
{
    return printer.colorMode() == QPrinter::GrayScale;
}

// False when the printer cannot be started.
bool paintOnPrinter(const PrintJob &job, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    paintPictureOnPage(painter, QRectF(0, 0, page.width(), page.height()),
                       job.picture(inGreys(printer)), job.documentName);
    return painter.end();
}

} // namespace

void print(QWidget &parent, const PrintJob &job,
           const std::function<void(const PrintOutcome &)> &done)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(job.page);
    printer.setDocName(job.documentName);
    printer.setOutputFileName(job.filePath);
    // The file name makes the printer a PDF writer; a print queue, where there is one, stays
    // the first choice, and the name waits for Print to File.
    printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, &parent);
    dialog.setWindowTitle(job.dialogTitle);
    if (dialog.exec() != QDialog::Accepted) {
        done({PrintOutcome::Result::Cancelled, {}, {}});
        return;
    }
    // A file named in the dialog is the PDF on the paper chosen, written as every file is:
    // whole, or not at all.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString path = printer.outputFileName();
        const QByteArray pdf = job.pdf(printer.pageLayout(), inGreys(printer));
        const QString failure = pdf.isEmpty()
                                    ? QString()
                                    : writeWhole(pdf, QFile::encodeName(path), job.temporaryPrefix);
        if (pdf.isEmpty() || !failure.isEmpty()) {
            done({PrintOutcome::Result::FileFailed, path, failure});
        } else {
            done({PrintOutcome::Result::Printed, path, {}});
        }
        return;
    }
    if (!paintOnPrinter(job, printer)) {
        done({PrintOutcome::Result::PrinterFailed,
              printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName(),
              {}});
        return;
    }
    done({PrintOutcome::Result::Printed, printer.printerName(), {}});
}
