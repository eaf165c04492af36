#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/core/containers/PKSceneContext.h"
#include "game/menus/common/CurrencySpendSignals.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus::testing {

// Stands where the economy's spend handler stands, for screens tested
// without the economy: the container becomes the project's (unless one is
// registered), the spend signals are declared on its bus, and every request
// is kept and answered at once by `answer` (yes by default).
class SpendDesk {
public:
    using Answer = std::function<bool(const Meta::Shop::CurrencySpendRequestSignal&)>;

    explicit SpendDesk(kit::DiContainer& project, Answer answer = {}) : _answer(std::move(answer)) {
        if (!Core::PKSceneContext::HasContext(Core::SceneContextType::Project)) {
            Core::PKSceneContext::InitSceneContext(project, Core::SceneContextType::Project);
            _registered = &project;
        }
        kit::SignalBus& bus = project.Resolve<kit::SignalBus>();
        bus.DeclareSignal<Meta::Shop::CurrencySpendRequestSignal>();
        bus.DeclareSignal<Meta::Shop::CurrencySpendRequestResultSignal>();
        _subscription = bus.Subscribe<Meta::Shop::CurrencySpendRequestSignal>(
            [this](const Meta::Shop::CurrencySpendRequestSignal& r) {
                requests.push_back(r);
                const bool yes = _answer ? _answer(r) : true;
                if (r.OnResult) {
                    r.OnResult(yes);
                }
            });
    }
    ~SpendDesk() {
        _subscription.Dispose();
        if (_registered) {
            Core::PKSceneContext::RemoveContainer(*_registered);
        }
    }
    SpendDesk(const SpendDesk&) = delete;
    SpendDesk& operator=(const SpendDesk&) = delete;

    std::vector<Meta::Shop::CurrencySpendRequestSignal> requests;

private:
    Answer _answer;
    kit::Disposable _subscription;
    kit::DiContainer* _registered = nullptr;
};

} // namespace Game::Menus::testing
