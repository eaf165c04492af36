/*
 * Shows or hides an object as the player's vehicle changes environment. The bus arrives through
 * Inject, before Start or from within it; Start subscribes and OnDestroy ends the subscription.
 */
#include "game/battle/flow/camera/ForegroundCameraEffectsView.h"

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game {

void ForegroundCameraEffectsView::Inject(kit::DiContainer& container) {
    _state->bus = container.TryResolve<kit::SignalBus>();
    // Set even when the container has no bus, so Start does not inject a second time.
    _state->injected = true;
}

void ForegroundCameraEffectsView::Start() {
    State& state = *_state;
    if (!state.injected && Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    // Without a bus or a declared signal nothing is subscribed and the bubbles stay as the scene
    // left them.
    if (state.bus == nullptr || !state.bus->IsSignalDeclared<Weapons::PlayerVehicleEnvironmentTypeChangedSignal>()) {
        return;
    }
    state.environmentChanged = state.bus->Subscribe<Weapons::PlayerVehicleEnvironmentTypeChangedSignal>(
        [this](const Weapons::PlayerVehicleEnvironmentTypeChangedSignal& signal) {
            // A flag set: under water together with night vision still bubbles.
            const bool underwater = (static_cast<int32_t>(signal.EnvironmentType) &
                                     static_cast<int32_t>(LevelEnvironmentType::Underwater)) != 0;
            if (engine::GameObject* bubbles = _bubbles.Get()) {
                bubbles->SetActive(underwater);
            }
        });
}

void ForegroundCameraEffectsView::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    _state->environmentChanged.Dispose();
}

} // namespace Game
