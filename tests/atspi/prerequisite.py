"""What a test needs from the machine and could not start, as tests/support/Prerequisite.h has
it for the C++ tests: in CI a failure; elsewhere a skip, which main() tells CTest by the exit
status that quorvane_add_test gives in QUORVANE_SKIP_EXIT_CODE, never a pass."""

import os
import sys
import unittest

_skipped = False


def cannot_start(test, failure):
    """Ends `test` for want of what it needs: raises `failure` in CI, skips the test elsewhere."""
    global _skipped
    if os.environ.get("CI", "") not in ("", "false", "0"):
        raise failure
    _skipped = True
    test.skipTest("cannot start: %s" % failure)


def main():
    """Runs the module's tests as unittest.main does; a skip for want of what a test needs
    ends the run with the skip status when nothing failed."""
    result = unittest.main(verbosity=2, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(int(os.environ.get("QUORVANE_SKIP_EXIT_CODE", "0")) if _skipped else 0)
