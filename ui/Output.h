// The end of a run that printed something.
#pragma once

// What was printed must have reached its file: a full disk is a failure, not a success. Gives
// `status`, or 1 after saying on stderr that the standard output could not be written.
int withOutputWritten(int status);
