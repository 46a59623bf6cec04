// What the program tells its user on stderr: a fault, which ends it, or a note.
#pragma once

#include <QString>

// Why the program cannot do what was asked, and the status it ends with.
struct TFault {
    int exitStatus = 1;
    QString line; // one line, without the program's name or a newline
};

// A line as the program says it, after its name: "quorvane: ...".
QString spoken(const QString &line);

// Says one line on stderr, after the program's name.
void say(const QString &line);

// Says the fault and gives its exit status.
int tell(const TFault &fault);
