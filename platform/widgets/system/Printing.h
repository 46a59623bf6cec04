// Printing a document: on the desktop on a printer, or into a PDF file, chosen in its print
// dialog; in the browser by the browser's own viewer and print dialog, handed the document as
// PDF.
#pragma once

#include "platform/canvas/VectorPicture.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

class QWidget;

// What is printed, and how to make it.
struct PrintJob {
    QString dialogTitle;
    QString documentName;
    // The PDF file Print to File offers.
    QString filePath;
    // The page first offered.
    QPageLayout page;
    // The document as a PDF on a page, in greys where the printer prints in greys; empty when it
    // could not be made.
    std::function<QByteArray(const QPageLayout &, bool inGreys)> pdf;
    // The document for a printer: its picture, as large as fits the page, with the document's
    // name below it, in greys where the printer prints in greys.
    std::function<VectorPicture(bool inGreys)> picture;
    // What a PDF file's temporary name starts with while it is written (WholeFile.h).
    QByteArray temporaryPrefix;
};

// What became of a print job.
struct PrintOutcome {
    enum class Result { Printed, Cancelled, FileFailed, PrinterFailed };
    Result result = Result::Printed;
    // The file printed to, or the printer's name.
    QString where;
    // Why the file could not be written, in the system's words.
    QString reason;
};

// Asks for a printer and its settings and prints, then calls `done`. On the desktop the print
// dialog asks, modally; a file it names is the job's PDF on the paper chosen, written whole. The
// browser opens the PDF in a tab of its own, whose viewer prints it, or downloads it where it
// blocks the tab.
void print(QWidget &parent, const PrintJob &job,
           const std::function<void(const PrintOutcome &)> &done);
