/*
 * Ties the attack configuration, its salvo elements and their trigger kinds to JSON names, with no
 * hooks, so nothing here adjusts or drops a value on reading or writing.
 */
#include "game/battle/weapons/types/AttackConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeBuilder.h"

namespace Game::Weapons {

// An enum can have no static member function, so its description is a free function in the enum's
// namespace.
void Describe(kit::EnumBuilder<AttackConfiguration::TriggerType>& e) {
    using Trigger = AttackConfiguration::TriggerType;
    e.Name("Game.Weapons.AttackConfiguration+TriggerType");
    e.Values({{Trigger::Single, "Single"}, {Trigger::Hold, "Hold"}});
}

void AttackConfiguration::FireSalvo::Describe(kit::TypeBuilder<FireSalvo>& type) {
    type.Name("Game.Weapons.AttackConfiguration+FireSalvo");
    type.Field("triggerType", &FireSalvo::triggerType).Json("triggerType");
    type.Field("delay", &FireSalvo::delay).Json("delay");
    // Described for a Single element too, though only a Hold uses it.
    type.Field("duration", &FireSalvo::duration).Json("duration");
}

void AttackConfiguration::Describe(kit::TypeBuilder<AttackConfiguration>& type) {
    type.Name("Game.Weapons.AttackConfiguration");
    type.Field("attackInterval", &AttackConfiguration::attackInterval).Json("attackInterval");
    type.Field("fireDelay", &AttackConfiguration::fireDelay).Json("fireDelay");
    type.Field("damageOverride", &AttackConfiguration::damageOverride).Json("damageOverride");
    type.Field("projectileSpeedOverride", &AttackConfiguration::projectileSpeedOverride)
        .Json("projectileSpeedOverride");
    // An absent list and an empty one mean different attacks, so code that handles this field must
    // keep the two apart.
    type.Field("fireConfigurations", &AttackConfiguration::fireConfigurations).Json("fireConfigurations");
}

} // namespace Game::Weapons
