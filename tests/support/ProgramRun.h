// Running a program as a user does from a shell, and what it leaves behind.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace test {

struct ProgramRun {
    int exitCode = -1; // also where it crashed, or did not end in time and was killed
    QByteArray out;
    QStringList errorLines;
};

// Sets each "NAME=value" of `variables`.
void setVariables(QProcessEnvironment &environment, const QStringList &variables);

// This test's environment without the display and platform it was given, so that the program
// finds its own way; then each "NAME=value" of `variables` set.
QProcessEnvironment withoutDisplay(const QStringList &variables = {});

// Runs the program until it ends, `timeout` milliseconds at the most (then it is killed); its
// standard output goes to `outputFile` where one is named.
ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment = withoutDisplay(),
                      const QString &workingDirectory = {}, const QString &outputFile = {},
                      int timeout = 60000);

} // namespace test
