#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class GameObject;
}
namespace Game {
class CoreGameplayLevelStreakController;
}
namespace Game::Data {
class DataManager;
}

namespace Game::Core::UI {

class AdsButton;

// The battle HUD's offer to skip the level for a rewarded video, once the
// player has restarted it often enough (CoreGameConfiguration's
// SkipLevelRvFailCount) and is past the first mission. It is looked at anew
// at every level start and resume, and goes at the level's end. The video
// itself belongs to the rewarded-video button on `_skipGo`, whose placement
// is SkipLvl: the level controller answers a granted one by finishing the
// level as skipped.
class SkipLevelButton : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<AdsButton> _adsButton;
    engine::Ref<engine::GameObject> _skipGo;

    void Inject(kit::DiContainer& container);

    int32_t RestartLimit() const { return _state->restartLimit; }
    // Shows the button when `active` and the restarts and the player's level
    // allow it, else hides it.
    void UpdateState(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct State {
        Data::DataManager* dataManager = nullptr;
        kit::SignalBus* bus = nullptr;
        CoreGameplayLevelStreakController* coreGameplayLevelStreakController = nullptr;
        int32_t restartLimit = 99;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
