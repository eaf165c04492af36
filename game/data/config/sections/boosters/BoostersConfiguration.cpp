/*
 * Picks the booster list for a mission's progression and binds the section's plain settings to
 * their JSON keys. The one-argument lookup finds the running ConfigManager and passes it to the
 * two-argument one, which fetches the section and returns its typed part as a provider. The
 * settings bound here belong to the section itself; the boosters and the re-roll table come in
 * through the deserialized base.
 */
#include "game/data/config/sections/boosters/BoostersConfiguration.h"

#include <stdexcept>

#include "game/core/util/StandInLog.h"
#include "game/data/config/ConfigManager.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// For callers without a ConfigManager at hand. It depends on the global instance, so it can be
// used only once that exists.
IBoosterConfigProvider& BoostersConfiguration::GetBoosterConfigProvider(Game::Core::MissionProgressType progressType) {
    RemoteConfig::ConfigManager* config = RemoteConfig::ConfigManager::Instance();
    if (!config) {
        // The result is a reference and cannot express "none", so a call that comes too early ends
        // in an exception.
        throw std::logic_error("Trying to get BoostersConfiguration before config init. This might lead to bugs");
    }
    return GetBoosterConfigProvider(progressType, *config);
}

// Takes the manager explicitly and does not touch the global instance, which lets a test pass the
// configuration of its own testbed.
IBoosterConfigProvider& BoostersConfiguration::GetBoosterConfigProvider(Game::Core::MissionProgressType progressType,
                                                                        RemoteConfig::ConfigManager& config) {
    BoostersConfiguration& boosters = config.Get<BoostersConfiguration>();
    if (progressType == Game::Core::MissionProgressType::RaidEvent) {
        // Stand-in until the raid event's section exists: its typed form is
        // the raid's provider, and this branch hands it out instead.
        Game::Core::StandInLog::Once("RaidBoosterConfigProvider",
                                     "The raid event's booster list is a stand-in: raid missions offer the boosters "
                                     "of BoostersConfiguration until the raid event's section is built",
                                     true);
    }
    // The typed part is itself an IBoosterConfigProvider, so no adapter is made: the caller gets a
    // reference to the section's own object and must not delete it.
    return boosters.GetDeserialized();
}

void BoostersConfiguration::Describe(kit::TypeBuilder<BoostersConfiguration>& type) {
    // Naming the base ties this section to its typed part, whose fields are described in
    // BoostersConfigDeserialized and not repeated below.
    type.Name("Pellan.PellanKeltaIntegration.Load.BoostersConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<BoostersConfigDeserialized>>();
    // These keys are spelled exactly like the fields, unlike the lower-case keys of the single
    // booster records. Overrides address a setting by this name, as the tests do with
    // PreLevelBoostersAmount.
    type.Field("PreLevelBoostersAmount", &BoostersConfiguration::PreLevelBoostersAmount).Json("PreLevelBoostersAmount");
    type.Field("UsePreChunkBoosters", &BoostersConfiguration::UsePreChunkBoosters).Json("UsePreChunkBoosters");
    type.Field("ShouldDisplayHardLevelTorpedoesScreen", &BoostersConfiguration::ShouldDisplayHardLevelTorpedoesScreen)
        .Json("ShouldDisplayHardLevelTorpedoesScreen");
    type.Field("HardLevelTorpedoes", &BoostersConfiguration::HardLevelTorpedoes).Json("HardLevelTorpedoes");
    type.Field("StartLevel", &BoostersConfiguration::StartLevel).Json("StartLevel");
    type.Field("MaxBoostersPerLevel", &BoostersConfiguration::MaxBoostersPerLevel).Json("MaxBoostersPerLevel");
    type.Field("AirSupportCooldown", &BoostersConfiguration::AirSupportCooldown).Json("AirSupportCooldown");
    type.Field("TapToSkipDelay", &BoostersConfiguration::TapToSkipDelay).Json("TapToSkipDelay");
    type.Field("SkyboxLimitationForThermal", &BoostersConfiguration::SkyboxLimitationForThermal)
        .Json("SkyboxLimitationForThermal");
    type.Field("ShowLockedBooster", &BoostersConfiguration::ShowLockedBooster).Json("ShowLockedBooster");
    type.Field("UseSlotAnim", &BoostersConfiguration::UseSlotAnim).Json("UseSlotAnim");
    type.Field("UseV2Screen", &BoostersConfiguration::UseV2Screen).Json("UseV2Screen");
}

} // namespace Pellan::PellanKeltaIntegration::Load
