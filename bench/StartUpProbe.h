// What both start-up programs share: how they stop at their first paint, and how they report
// their peak memory.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <fstream>
#include <iostream>
#include <string>

// Quitting there and then would close the window before the frame reaches the screen; a
// queued quit runs only after the paint and its flush are done.
inline void quitAfterThisFrame()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

// Prints the process's peak resident memory (the VmHWM line of /proc/self/status, in kB) on
// stdout. The parent cannot take it from wait4: a child started by posix_spawn begins in the
// parent's memory, whose peak would then count as the child's.
inline void printPeakRss()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            std::cout << line << '\n';
        }
    }
}
