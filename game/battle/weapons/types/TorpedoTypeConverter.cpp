/*
 * Answers two separate questions about an ammunition name: which TorpedoType it is, and whether it
 * counts as a torpedo at all. The first goes through the reflected enum's parser, the second
 * through an exact name match and then a substring test, so the answers can differ.
 * "MiniTorpedoPack" is a torpedo without a kind, while "5" parses as TripleTorpedo but is not a
 * torpedo name.
 */
#include "game/battle/weapons/types/TorpedoTypeConverter.h"

#include <optional>

#include "game/battle/weapons/types/IHaveIdentity.h"
#include "kit/core/Ascii.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

bool TorpedoTypeConverter::ReturnTorpedoType(std::string_view typeName, TorpedoType& torpedoType) {
    const std::optional<uint64_t> bits = kit::EnumOf<TorpedoType>().Parse(typeName);
    // The output is written on failure too, and BasicTorpedo is also a real result, so only the
    // return value tells a failed parse from a parsed "BasicTorpedo".
    torpedoType = bits ? static_cast<TorpedoType>(*bits) : TorpedoType::BasicTorpedo;
    return bits.has_value();
}

bool TorpedoTypeConverter::ReturnTorpedoType(const IHaveIdentity& haveIdentity, TorpedoType& torpedoType) {
    return ReturnTorpedoType(haveIdentity.Identifier(), torpedoType);
}

bool TorpedoTypeConverter::IsTorpedoType(std::string_view typeName) {
    for (const kit::EnumInfo::Entry& entry : kit::EnumOf<TorpedoType>().Entries()) {
        if (entry.name == typeName) {
            return true;
        }
    }
    // The seven present names all contain "Torpedo" and would pass here as well; the loop above
    // matters for a kind whose name lacks the word.
    return kit::Ascii::ContainsIgnoringCase(typeName, "Torpedo");
}

bool TorpedoTypeConverter::IsTorpedo(const IHaveIdentity& haveIdentity) {
    return IsTorpedoType(haveIdentity.Identifier());
}

} // namespace Game::Weapons
