#include "game/core/ui/ScreenTypeNames.h"

#include "kit/di/TypeKey.h"

namespace Lumarth::UIFramework {

std::string ScreenTypeFullName(const std::type_info& type) {
    std::string name = kit::ReadableTypeName(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string ScreenTypeSimpleName(const std::type_info& type) {
    const std::string full = ScreenTypeFullName(type);
    // Generic arguments may hold dots of their own.
    const size_t generic = full.find('<');
    const size_t dot = full.rfind('.', generic == std::string::npos ? std::string::npos : generic);
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

} // namespace Lumarth::UIFramework
