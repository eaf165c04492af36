/*
 * Builds the signals that copy data out of the mission records and declares the level signals in a
 * dependency container. The constructors sit here because they read the records' members, which
 * the header only names through pointers and references.
 */
#include "game/battle/flow/types/LevelSignals.h"

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game {

// Takes shares rather than deep copies: a later change to the chunk's level or in-game data shows
// through the signal. When a shared_ptr holds the mission, a stored signal also keeps it alive
// through LevelInGameData.
LevelStartedSignal::LevelStartedSignal(const MissionChunkData& chunkData, bool isChunkTransition)
    : RuntimeConfig(chunkData.RuntimeConfig), LevelInGameData(chunkData.InGameData()),
      IsChunkTransition(isChunkTransition) {}

// Only the two environments are copied; neither record is kept. The events come from the member
// initialisers, so each request built here has its own pair, which copies of the signal share.
ChunkTransitionRequestSignal::ChunkTransitionRequestSignal(const LevelRuntimeConfig& origin,
                                                           const LevelRuntimeConfig& destination)
    : OriginEnvironmentType(origin.EnvironmentType()), DestinationEnvironmentType(destination.EnvironmentType()) {}

void LevelSignals::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<LevelLoadRequestSignal>(container);
    kit::DeclareSignal<LevelLoadCompleteSignal>(container);
    kit::DeclareSignal<LevelLoadFailedSignal>(container);
    kit::DeclareSignal<LevelUnloadRequestSignal>(container);
    kit::DeclareSignal<LevelStartedSignal>(container);
    kit::DeclareSignal<LevelResumeSignal>(container);
    kit::DeclareSignal<ChunkTransitionRequestSignal>(container);
    // Declared together with its interface because the pause handler listens to the abstract form.
    kit::DeclareSignalWithInterfaces<LevelPauseStateChangeRequestSignal, ILevelPauseStateChangeRequestSignal>(
        container);
    kit::DeclareSignal<LevelPauseStateChangedSignal>(container);
}

} // namespace Game
