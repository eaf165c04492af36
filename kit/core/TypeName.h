#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace kit {

// "game::ConfigManager" rather than "N4game13ConfigManagerE": errors, logs and
// the type registry name the types a developer wrote. A name the runtime
// cannot demangle comes back as it is.
std::string ReadableTypeName(const std::type_info& type);
std::string ReadableTypeName(std::type_index type);

} // namespace kit
