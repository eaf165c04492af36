/*
 * Keeps the experience multiplier at or above its minimum whenever the attribute is read or
 * written, and maps it to JSON.
 */
#include "game/battle/player/types/ExperienceGainAttribute.h"

#include <string>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

// A multiplier of 0.5 becomes 1.1, while 1.5 stays as it is.
void ExperienceGainAttribute::Settle() {
    // Also a NaN: a damaged number never takes the gain away.
    if (!(XpMultiplier >= MinimumMultiplier)) {
        XpMultiplier = MinimumMultiplier;
    }
}

void ExperienceGainAttribute::Describe(kit::TypeBuilder<ExperienceGainAttribute>& type) {
    using C = ExperienceGainAttribute;
    // The write hook changes the object itself: one made in code with 1 holds 1.1 after it is
    // written.
    type.Name("Game.Player.ExperienceGainAttribute")
        .Base<VehicleAttribute>()
        .OnAfterRead([](C& attribute) { attribute.Settle(); })
        .OnBeforeWrite([](C& attribute) { attribute.Settle(); });
    // The type is written from the virtual getter; the empty setter ignores what is read, since
    // the class fixes it.
    type.Property(
            "AttributeType",
            [](const C& attribute) {
                return kit::EnumOf<VehicleAttributeType>().ToText(static_cast<uint64_t>(attribute.AttributeType()));
            },
            [](C&, std::string) {})
        .Json("type");
    type.Field("XpMultiplier", &C::XpMultiplier).Json("multiplier");
}

} // namespace Game::Player

KIT_REGISTER_TYPE(Game::Player::ExperienceGainAttribute)
