/*
 * Shows the main window and records whether it became active.
 */
#include "tests/support/ProgramWindows.h"

#include <QTest>

namespace test {

ProgramWindows::ProgramWindows()
{
    form->show();
    ready = QTest::qWaitForWindowActive(form.get());
}

} // namespace test
