#pragma once

#include "VectorPicture.h"

#include <QByteArray>
#include <QString>

// The picture as a one-page PDF: landscape on the paper of the user's locale (Letter where
// inches are used, A4 elsewhere), as wide as the margins allow, its title and subject in the
// document's information. Empty when the document cannot be made.
QByteArray pdfDocument(const VectorPicture &picture, const QString &title, const QString &subject);

// The document with `subject` added to its information dictionary by an incremental update,
// which leaves every byte before it as it was. Qt's PDF writer sets a title but no subject. A
// document whose trailer cannot be read is given back unchanged.
QByteArray withPdfSubject(const QByteArray &pdf, const QString &subject);
