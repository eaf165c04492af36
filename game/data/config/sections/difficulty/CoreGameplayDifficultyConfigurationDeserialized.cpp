/*
 * Registers the five difficulty tables with reflection. Each is tied to its member, to a JSON key
 * and to an attribute with the key it has in the content-server file.
 */
#include "game/data/config/sections/difficulty/CoreGameplayDifficultyConfigurationDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void CoreGameplayDifficultyConfigurationDeserialized::Describe(
    kit::TypeBuilder<CoreGameplayDifficultyConfigurationDeserialized>& type) {
    using Self = CoreGameplayDifficultyConfigurationDeserialized;
    using RemoteConfig::CdnJsonProviderAttribute;
    type.Name("Pellan.PellanKeltaIntegration.Load.CoreGameplayDifficultyConfigurationDeserialized");
    // The two keys differ: the JSON key repeats the member's name, while the attribute carries a
    // snake-case key. Changing either string breaks the match with the data that uses it.
    type.Field("adaptiveDifficultyConfiguration", &Self::adaptiveDifficultyConfiguration)
        .Json("adaptiveDifficultyConfiguration")
        .Attribute(CdnJsonProviderAttribute{"adaptive_difficulty_config"});
    type.Field("enemyUnitHpScalingConfiguration", &Self::enemyUnitHpScalingConfiguration)
        .Json("enemyUnitHpScalingConfiguration")
        .Attribute(CdnJsonProviderAttribute{"enemy_hp_scale_config"});
    type.Field("enemyUnitMovementScalingConfiguration", &Self::enemyUnitMovementScalingConfiguration)
        .Json("enemyUnitMovementScalingConfiguration")
        .Attribute(CdnJsonProviderAttribute{"enemy_movement_scale_config"});
    // This table and the player's share one type, so swapping the two members would still compile;
    // only the strings keep them apart.
    type.Field("enemyDamageScalingConfiguration", &Self::enemyDamageScalingConfiguration)
        .Json("enemyDamageScalingConfiguration")
        .Attribute(CdnJsonProviderAttribute{"enemy_damage_scale_config"});
    type.Field("playerDamageScalingConfiguration", &Self::playerDamageScalingConfiguration)
        .Json("playerDamageScalingConfiguration")
        .Attribute(CdnJsonProviderAttribute{"player_damage_scale_config"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
