/*
 * Turns the runtime's type names into readable ones through the C++ ABI's demangler, with one
 * helper behind both overloads.
 */
#include "kit/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kit {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    if (status != 0 || !demangled) {
        return mangled;
    }
    return demangled.get();
}

} // namespace

std::string ReadableTypeName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string ReadableTypeName(std::type_index type) {
    return Demangle(type.name());
}

} // namespace kit
