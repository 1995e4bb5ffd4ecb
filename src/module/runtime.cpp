// Keeps the C++ run-time library's exception reserve and its demangler out of the DLL. The reserve would be
// allocated at every load and never freed. The module catches what a host throws, but throws nothing itself.
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <new>

// The library's own versions of these two work by throwing and catching.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void* __cxxabiv1::__cxa_allocate_exception(std::size_t /*size*/) noexcept
{
    std::abort();
}

void __cxxabiv1::__cxa_free_exception(void* /*exception*/) noexcept {}

void __gnu_cxx::__verbose_terminate_handler()
{
    std::abort();
}
