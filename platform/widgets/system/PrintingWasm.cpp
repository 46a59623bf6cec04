#include "platform/widgets/system/Printing.h"

#include "platform/widgets/system/WebPage.h"

#include <QFileInfo>

void print(QWidget & /*parent*/, const PrintJob &job,
           const std::function<void(const PrintOutcome &)> &done)
{
    // The browser's print dialog chooses colour or greys itself, after the document is made.
    const QByteArray pdf = job.pdf(job.page, false);
    if (pdf.isEmpty()) {
        done({PrintOutcome::Result::FileFailed, QFileInfo(job.filePath).fileName(), {}});
        return;
    }
    openDocument(pdf, QByteArrayLiteral("application/pdf"), QFileInfo(job.filePath).fileName());
    done({PrintOutcome::Result::Printed, {}, {}});
}
