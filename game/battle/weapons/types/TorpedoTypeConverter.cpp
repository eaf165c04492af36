#include "game/battle/weapons/types/TorpedoTypeConverter.h"

#include "kit/core/Ascii.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

bool TorpedoTypeConverter::IsTorpedoType(std::string_view typeName) {
    for (const kit::EnumInfo::Entry& entry : kit::EnumOf<TorpedoType>().Entries()) {
        if (entry.name == typeName) {
            return true;
        }
    }
    return kit::Ascii::ContainsIgnoringCase(typeName, "Torpedo");
}

} // namespace Game::Weapons
