#include "tests/support/Prerequisite.h"

#include <QStandardPaths>
#include <QTest>

namespace test {

namespace {

bool inContinuousIntegration()
{
    const QString ci = qEnvironmentVariable("CI");
    return !ci.isEmpty() && ci != QLatin1String("false") && ci != QLatin1String("0");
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
        QTest::qSkip(message.constData(), where.file_name(), int(where.line()));
    }
    return false;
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
