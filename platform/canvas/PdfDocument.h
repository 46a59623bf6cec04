#pragma once

#include "platform/canvas/VectorPicture.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

// The paper of the user's locale for paper (LC_ALL, LC_PAPER, then LANG): the C library's size
// where that locale is installed, otherwise Letter where inches are used and A4 elsewhere.
QPageSize localePaper();
// A landscape page of the locale's paper with margins of 15 mm.
QPageLayout landscapePage();

// What a document's information dictionary says.
struct PdfInformation {
    QString title;
    QString subject;
    QString creator; // the program that made it
};

// The picture as a one-page PDF: as large as fits the page within its margins, at its top,
// with the title on one line below it, and the information given. Empty when the document
// cannot be made.
QByteArray pdfDocument(const VectorPicture &picture, const PdfInformation &information,
                       const QPageLayout &page = landscapePage());

// The document with `subject` added to its information dictionary by an incremental update,
// which leaves every byte before it as it was. Qt's PDF writer sets a title but no subject. A
// document whose trailer cannot be read is given back unchanged.
QByteArray withPdfSubject(const QByteArray &pdf, const QString &subject);
