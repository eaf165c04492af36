/*
 * Demangles a type's name through the C++ ABI and falls back to the raw name; the demangler's
 * buffer comes from malloc, hence std::free.
 */
#include "kit/di/TypeKey.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kit {

std::string ReadableTypeName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status != 0 || !demangled) {
        return info.name();
    }
    return demangled.get();
}

} // namespace kit
