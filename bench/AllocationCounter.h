// Counts the heap allocations of this process: malloc and its kin are replaced by wrappers
// that count each call and hand it on to the C library's allocator. operator new goes
// through malloc, so it is counted too.
#pragma once

#include <cstdint>

// Allocations made so far, by every thread.
std::uint64_t allocationCount();
