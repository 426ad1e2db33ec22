// Replaces the global operator new of the framework test program to count heap allocations.
// Kept in its own file so the compiler never sees a new and a delete of this pair inlined together.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
size_t g_allocations = 0;
}  // namespace

size_t AllocationCount() { return g_allocations; }

void* operator new(size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
