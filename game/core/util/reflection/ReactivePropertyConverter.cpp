/*
 * Accepts a class when the cached reactive lookup does; the value type that lookup also reports is
 * dropped here.
 */
#include "game/core/util/reflection/ReactivePropertyConverter.h"

#include <optional>
#include <typeindex>

#include "game/core/util/reflection/ReactiveTypeUtility.h"

namespace Game::Core {

bool ReactivePropertyConverter::CanConvert(const kit::TypeInfo& type) {
    std::optional<std::type_index> valueType;
    return ReactiveTypeUtility::IsReactiveProperty(type, valueType);
}

} // namespace Game::Core
