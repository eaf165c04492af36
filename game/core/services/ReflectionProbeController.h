#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Core {

// Re-renders the level's reflection probe once a level has been built (and
// when the level builder asks), after the object is active and two frame
// ends have passed, so the probe sees the placed level.
class ReflectionProbeController : public engine::MonoBehaviour, public kit::IInjectable {
public:
    // Takes the probe (set to render only when told) and the signal bus.
    void Inject(kit::DiContainer& container) override;
    // Re-renders on every TSignal of the bus: the level-built signal, once
    // the level flow declares it.
    template <class TSignal> void ListenTo() {
        if (_signalBus) {
            *_subscription = _signalBus->Subscribe<TSignal>([this](const TSignal&) { RunUpdateLighting(); });
        }
    }
    void RunUpdateLighting();

protected:
    void OnDestroy() override;

private:
    kit::Task<> UpdateLighting();

    engine::Ref<engine::ReflectionProbe> _probe;
    kit::SignalBus* _signalBus = nullptr;
    engine::Transient<kit::Disposable> _subscription;
    engine::Transient<kit::TaskGroup> _tasks;
};

} // namespace Game::Core
