/*
 * Runs a program with a prepared environment and collects its exit code, output and error lines.
 */
#include "tests/support/ProgramRun.h"

#include <QProcess>

namespace test {

void setVariables(QProcessEnvironment &environment, const QStringList &variables)
{
    for (const QString &variable : variables) {
        // Only the first equals sign separates: "A=b=c" sets A to "b=c".
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    }
}

QProcessEnvironment withoutDisplay(const QStringList &variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    // Set after the removals, so the caller can still choose a display or platform.
    setVariables(environment, variables);
    return environment;
}

ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment, const QString &workingDirectory,
                      const QString &outputFile, int timeout)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(program, arguments);
    ProgramRun result;
    // Also false for a program that never started; the result then keeps exit code -1 and no
    // output.
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // The code of a crashed program means nothing, so -1 stands in its place.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Empty when the output went to a file.
    result.out = process.readAllStandardOutput();
    result.errorLines = QString::fromLocal8Bit(process.readAllStandardError())
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

} // namespace test
