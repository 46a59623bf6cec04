// Debian's tools run on files the tests write: poppler's readers of a PDF, librsvg's renderer.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace test {

// What a Debian tool said, run on a file; `found` is false when it is not installed.
struct ToolRun {
    bool found = false;
    int exitCode = -1; // -1 when it crashed or did not finish
    QString out;
    QString err;
};

// Runs the tool found on PATH and waits up to a minute for it.
ToolRun runTool(const QString &name, const QStringList &arguments);

bool writeFile(const QString &path, const QByteArray &bytes);

// The text of a PDF file as poppler's pdftotext reads it, in reading order; what pdftotext said
// on failure, or that it is missing.
QString pdfText(const QString &path);

// pdfinfo's fields of the document at `path`, by name ("Title", "Pages", "Page size"...); none
// when pdfinfo fails or is missing, with what it said in `errors`.
std::optional<QMap<QString, QString>> pdfInfo(const QString &path, QString *errors = nullptr);

// The page's size in points from pdfinfo's "842 x 595 pts (A4)"; empty when it is not one.
QSizeF pageSize(const QString &field);

} // namespace test
