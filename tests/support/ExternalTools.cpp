/*
 * Runs command line tools and turns their output into values that tests can compare. Both PDF
 * readers go through runTool, which blocks until the tool ends, and treat an exit code other than
 * 0 as failure; pdfInfo then splits the output into named fields, one of which pageSize can parse
 * further.
 */
#include "tests/support/ExternalTools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace test {

ToolRun runTool(const QString &name, const QStringList &arguments)
{
    ToolRun run;
    const QString program = QStandardPaths::findExecutable(name);
    // The untouched result already says found = false and exitCode = -1, so callers that test only
    // the exit code also see a missing tool as a failure.
    if (program.isEmpty()) {
        return run;
    }
    run.found = true;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        // The killed process is waited for, so that it has ended before the QProcess is destroyed.
        // The exit code stays at -1.
        process.waitForFinished();
        run.err = name + QStringLiteral(" did not finish within a minute");
        return run;
    }
    // A crashed process has no meaningful exit code, so -1 stands in and cannot be mistaken for
    // success.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString pdfText(const QString &path)
{
    // The final "-" makes pdftotext write to standard output, where runTool collects it, instead
    // of to a file.
    const ToolRun run =
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (run.exitCode != 0) {
        return QStringLiteral("(pdftotext failed: %1)").arg(run.found ? run.err : "not found");
    }
    return run.out;
}

std::optional<QMap<QString, QString>> pdfInfo(const QString &path, QString *errors)
{
    const ToolRun run =
        runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    const bool ran = run.exitCode == 0;
    // Filled on success too, so a caller can see warnings about a document that pdfinfo could
    // still read.
    if (errors != nullptr) {
        *errors = run.found ? run.err : QStringLiteral("pdfinfo: not found");
    }
    if (!ran) {
        return std::nullopt;
    }
    const QString &out = run.out;
    QMap<QString, QString> fields;
    static const QRegularExpression field(R"(^([A-Z][A-Za-z ]*):\s+(.*)$)");
    // A value may run over several lines, and one of them may look like a field itself. Only these
    // names start a new field: after "Subject: a", a line "Note: b" is added to the subject.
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
            // Continuation lines are joined with a newline; blank lines, and anything before the
            // first known field, are dropped.
            fields[current] += '\n' + line;
        }
    }
    return fields;
}

// Fractions are kept, as in "841.89 x 595.28 pts", and text after the unit is ignored.
QSizeF pageSize(const QString &field)
{
    const QRegularExpressionMatch match =
        QRegularExpression(R"(^([\d.]+) x ([\d.]+) pts)").match(field);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

} // namespace test
