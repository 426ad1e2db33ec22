// Replaces the global operator new of the framework test program to count heap allocations.
// Every plain and nothrow form is replaced together (the sanitizers check that each new meets
// its own delete), and the file stands alone so the compiler never inlines a pair of them.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
size_t g_allocations = 0;

void* Allocate(size_t size) {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
}  // namespace

size_t AllocationCount() { return g_allocations; }

void* operator new(size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
