#pragma once

#include <optional>
#include <typeindex>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// Tells reactive value classes (instances of kit's reactive property, and
// classes derived from one) from all others. The JSON layer asks for every
// member it meets, so both answers are remembered per class after the first
// question.
class ReactiveTypeUtility {
public:
    // True for a reactive value class, with its value type in `valueType`;
    // false with `valueType` empty otherwise.
    static bool IsReactiveProperty(const kit::TypeInfo& type, std::optional<std::type_index>& valueType);
    // Whether the class has been asked about before (for tools and tests).
    static bool IsCached(const kit::TypeInfo& type);
};

} // namespace Game::Core
