/*
 * Finds the configuration of a bonus kind through a map that the first TryGetConfiguration call
 * builds from the list. Nothing in this class clears the map, so the list has to be complete
 * before that call; entries added later are not found. That first call also changes the object,
 * without a lock.
 */
#include "game/data/config/sections/levels/BonusLevelsConfigurationDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool BonusLevelsConfigurationDeserialized::TryGetConfiguration(BonusLevelType type,
                                                               std::shared_ptr<BonusLevelConfigurationBase>& record) {
    if (!_bonusLevelConfigurationCache) {
        BuildCache();
    }
    const auto found = _bonusLevelConfigurationCache->find(type);
    if (found == _bonusLevelConfigurationCache->end()) {
        // Clears what the caller passed in, so a failed lookup cannot leave an earlier record in
        // place.
        record.reset();
        return false;
    }
    record = found->second;
    return true;
}

void BonusLevelsConfigurationDeserialized::BuildCache() {
    // The map is created before the loop, so even an empty list leaves one behind and later calls
    // do not build again.
    auto& cache = _bonusLevelConfigurationCache.emplace();
    cache.reserve(BonusLevelConfigurations.size());
    for (const auto& configuration : BonusLevelConfigurations) {
        // Has to come before the kind is asked for, which would dereference the null pointer.
        if (!configuration) {
            continue;
        }
        const BonusLevelType kind = configuration->BonusLevelType();
        // try_emplace leaves an existing entry alone and returns false in second. With two
        // ParatrooperHunt entries, the first stays and the other is only logged.
        if (!cache.try_emplace(kind, configuration).second) {
            kit::Log::Error("There are duplicates of " +
                            kit::EnumOf<BonusLevelType>().ToText(static_cast<uint64_t>(kind)) + " configuration data!");
        }
    }
}

void BonusLevelsConfigurationDeserialized::Describe(kit::TypeBuilder<BonusLevelsConfigurationDeserialized>& type) {
    using RemoteConfig::CdnJsonProviderAttribute;
    type.Name("Pellan.PellanKeltaIntegration.Load.BonusLevelsConfigurationDeserialized");
    type.Field("ForcedLevels", &BonusLevelsConfigurationDeserialized::ForcedLevels)
        .Json("ForcedLevels")
        .Attribute(CdnJsonProviderAttribute{"forced_levels"});
    type.Field("EnabledTypes", &BonusLevelsConfigurationDeserialized::EnabledTypes)
        .Json("EnabledTypes")
        .Attribute(CdnJsonProviderAttribute{"enabled_types"});
    type.Field("BonusLevelConfigurations", &BonusLevelsConfigurationDeserialized::BonusLevelConfigurations)
        .Json("BonusLevelConfigurations")
        .Attribute(CdnJsonProviderAttribute{"level_configurations"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
