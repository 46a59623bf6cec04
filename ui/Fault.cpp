/*
 * Puts the program's name before each line, prints it on stderr and returns a fault's status.
 */
#include "ui/Fault.h"

#include <cstdio>

QString spoken(const QString &line)
{
    return QStringLiteral("quorvane: ") + line;
}

void say(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(spoken(line)));
}

int tell(const TFault &fault)
{
    say(fault.line);
    return fault.exitStatus;
}
