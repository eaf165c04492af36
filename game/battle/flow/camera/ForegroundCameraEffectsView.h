#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {

// The bubbles in front of the mission camera while the player's vehicle is
// under water.
class ForegroundCameraEffectsView : public engine::MonoBehaviour {
public:
    // Scene data.
    engine::Ref<engine::GameObject> _bubbles;

    // The signal bus; from the mission's container on the first frame when
    // nothing injected it before.
    void Inject(kit::DiContainer& container);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct State {
        kit::SignalBus* bus = nullptr;
        bool injected = false;
        kit::Disposable environmentChanged;
    };
    engine::Transient<State> _state;
};

} // namespace Game
