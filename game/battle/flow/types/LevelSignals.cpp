#include "game/battle/flow/types/LevelSignals.h"

#include "kit/signals/SignalDeclarations.h"

namespace Game {

void LevelSignals::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<LevelLoadRequestSignal>(container);
    kit::DeclareSignal<LevelLoadCompleteSignal>(container);
    kit::DeclareSignal<LevelUnloadRequestSignal>(container);
    kit::DeclareSignal<LevelStartedSignal>(container);
    kit::DeclareSignal<LevelResumeSignal>(container);
    kit::DeclareSignal<ChunkTransitionRequestSignal>(container);
    kit::DeclareSignalWithInterfaces<LevelPauseStateChangeRequestSignal, ILevelPauseStateChangeRequestSignal>(
        container);
    kit::DeclareSignal<LevelPauseStateChangedSignal>(container);
}

} // namespace Game
