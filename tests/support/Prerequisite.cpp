/*
 * Turns something a test could not start into a failure in CI and a skip elsewhere. started()
 * reports it and, for a skip, sets a flag that exitCode() reads when main returns. The first skip
 * also registers an exit handler, which fails the run unless exitCode() was called.
 */
#include "tests/support/Prerequisite.h"

#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace test {

namespace {

bool skipped = false;
bool handedOn = false;

bool inContinuousIntegration()
{
    const QString ci = qEnvironmentVariable("CI");
    return !ci.isEmpty() && ci != QLatin1String("false") && ci != QLatin1String("0");
}

// A skip that main kept from exitCode() would end the run as a pass.
void failUnlessHandedOn()
{
    if (!handedOn) {
        std::fputs("a test skipped for want of what it needs, but main did not return "
                   "test::exitCode(): CTest would count the skip as a pass\n",
                   stderr);
        // std::exit may not be called again from an exit handler; _Exit ends the process at once
        // with the failure status.
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

bool started(const QString &failure, std::source_location where)
{
    if (failure.isEmpty()) {
        return true;
    }
    const QByteArray message = "cannot start: " + failure.toLocal8Bit();
    if (inContinuousIntegration()) {
        QTest::qFail(message.constData(), where.file_name(), int(where.line()));
    } else {
        // Later skips find the flag set, so the handler is registered once.
        if (!skipped) {
            std::atexit(failUnlessHandedOn);
        }
        skipped = true;
        QTest::qSkip(message.constData(), where.file_name(), int(where.line()));
    }
    return false;
}

int exitCode(int failures)
{
    handedOn = true;
    bool known = false;
    const int skip = qEnvironmentVariableIntValue("QUORVANE_SKIP_EXIT_CODE", &known);
    // Two failures and a skip give 2: a skip does not hide failures.
    return failures == 0 && skipped && known ? skip : failures;
}

QString missingTool(const QString &tool, const QString &package)
{
    if (!QStandardPaths::findExecutable(tool).isEmpty()) {
        return {};
    }
    return QStringLiteral("%1 is missing: scripts/setup.sh %2 installs it")
        .arg(tool, package.isEmpty() ? tool : package);
}

} // namespace test
