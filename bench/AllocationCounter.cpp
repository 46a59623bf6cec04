#include "bench/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// glibc's own entry points, which its replaceable allocator functions forward to.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void *__libc_valloc(std::size_t size);
void *__libc_pvalloc(std::size_t size);
}

namespace {

std::atomic<std::uint64_t> allocations{0};

void count()
{
    allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

std::uint64_t allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

// Interposed on the C library's functions for the whole process, shared libraries included.
extern "C" {

void *malloc(std::size_t size) noexcept
{
    count();
    return __libc_malloc(size);
}

void *calloc(std::size_t count_, std::size_t size) noexcept
{
    count();
    return __libc_calloc(count_, size);
}

// Resizing may move the block, so it counts as an allocation; resizing to nothing frees it.
void *realloc(void *pointer, std::size_t size) noexcept
{
    if (size != 0) {
        count();
    }
    return __libc_realloc(pointer, size);
}

void *memalign(std::size_t alignment, std::size_t size) noexcept
{
    count();
    return __libc_memalign(alignment, size);
}

void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void **result, std::size_t alignment, std::size_t size) noexcept
{
    count();
    if (alignment % sizeof(void *) != 0 || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    void *pointer = __libc_memalign(alignment, size);
    if (!pointer && size != 0) {
        return ENOMEM;
    }
    *result = pointer;
    return 0;
}

void *valloc(std::size_t size) noexcept
{
    count();
    return __libc_valloc(size);
}

void *pvalloc(std::size_t size) noexcept
{
    count();
    return __libc_pvalloc(size);
}
}
