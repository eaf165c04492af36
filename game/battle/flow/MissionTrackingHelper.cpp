/*
 * Fills the torpedo counts for the analytics events of a level's start and end. Both senders
 * return early on tutorial levels. They fill the same structure with different things: at the
 * start it holds the torpedoes available, at the end the shots recorded in the level's data.
 */
#include "game/battle/flow/MissionTrackingHelper.h"

#include <string>

#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/weapons/types/TorpedoType.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/online/analytics/PKAnalytics.h"

namespace Game {
namespace {

using Pellan::PellanKeltaIntegration::AnalyticsTorpedoesType;
using Pellan::PellanKeltaIntegration::PKAnalytics;
using Weapons::TorpedoType;

// The lookup's result is ignored because count starts at zero: a type with no entry reads as 0
// shots.
int32_t Shots(const LevelInGameData& data, const char* key) {
    int32_t count = 0;
    data.TorpedoesTypesUsed.TryGetValue(key, count);
    return count;
}

} // namespace

void MissionTrackingHelper::SendLevelStartEvent(const MissionChunkData& chunk, const Data::DataManager* dataManager) {
    // The chunk must carry a runtime configuration, as it is dereferenced here before anything
    // else.
    if (chunk.RuntimeConfig->IsTutorial()) {
        return;
    }
    PKAnalytics::TrackGameStarted(chunk, PrepareTorpedoesType(chunk.RuntimeConfig->BaseTorpedoCount, dataManager));
}

void MissionTrackingHelper::SendLevelEndEvent(const LevelInGameData& inGameData, const Data::DataManager*) {
    if (inGameData.RuntimeConfig().IsTutorial()) {
        return;
    }
    AnalyticsTorpedoesType counts;
    // The keys must match the spelling used when the shots are recorded; a mismatch is not
    // reported and simply reads as 0.
    counts.Basic = Shots(inGameData, "BasicTorpedo");
    counts.Homing = Shots(inGameData, "HomingTorpedo");
    counts.Triple = Shots(inGameData, "TripleTorpedo");
    counts.Double = Shots(inGameData, "DoubleTorpedo");
    counts.Heavy = Shots(inGameData, "HeavyTorpedo");
    counts.Guided = Shots(inGameData, "GuidedTorpedo");
    counts.Scattered = Shots(inGameData, "ScatteredTorpedo");
    PKAnalytics::TrackGameFinished(inGameData.MissionChunkData(), counts);
}

AnalyticsTorpedoesType MissionTrackingHelper::PrepareTorpedoesType(int32_t torpedoCount,
                                                                   const Data::DataManager* dataManager) {
    AnalyticsTorpedoesType types;
    // The basic count comes from the caller and the inventory is not asked for it, so a chunk with
    // 12 reports 12 whatever the player's stock.
    types.Basic = torpedoCount;
    const Data::PlayerAmmoInventoryData* inventory =
        dataManager ? dataManager->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    // Without a data manager or an inventory the other six counts keep the structure's defaults.
    if (inventory) {
        types.Homing = inventory->GetInventoryFor(TorpedoType::HomingTorpedo);
        types.Triple = inventory->GetInventoryFor(TorpedoType::TripleTorpedo);
        types.Double = inventory->GetInventoryFor(TorpedoType::DoubleTorpedo);
        types.Heavy = inventory->GetInventoryFor(TorpedoType::HeavyTorpedo);
        types.Guided = inventory->GetInventoryFor(TorpedoType::GuidedTorpedo);
        types.Scattered = inventory->GetInventoryFor(TorpedoType::ScatteredTorpedo);
    }
    return types;
}

} // namespace Game
