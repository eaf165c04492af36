/*
 * Subscribes to the booster signal once initialisation has finished and turns the two load-out
 * boosters into additional torpedoes on the signal's chunk.
 */
#include "game/battle/player/boosters/LoadOutBoosterHandler.h"

#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

LoadOutBoosterHandler::LoadOutBoosterHandler(kit::DiContainer& container)
    : LoadOutBoosterHandler(container.Resolve<kit::SignalBus>()) {}

void LoadOutBoosterHandler::OnAllInitFinished() {
    _subscription = _bus->Subscribe<CoreSignals::ApplyBoosterSignal>([](const CoreSignals::ApplyBoosterSignal& signal) {
        const BoosterType type = signal.BoosterType();
        // A signal without a chunk has no runtime configuration to add to, so it is dropped like
        // the other booster types. The amount comes from the option in the signal, so both types
        // share one path.
        if ((type != BoosterType::BiggerLoadOut && type != BoosterType::GenerousLoadOut) || !signal.ChunkData) {
            return;
        }
        signal.ChunkData->RuntimeConfig->AddAdditionalTorpedoes(signal.BoosterOption.Amount);
    });
}

} // namespace Game::Player
