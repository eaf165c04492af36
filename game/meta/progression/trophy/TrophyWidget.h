#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
namespace Game::Core {
class UIManager;
}

namespace Game::Meta {

class TrophyProgressRewardsManager;

// The main menu's trophy road badge: the number of claimable boxes as the
// panel last showed it, visible as soon as a box is earned; its button opens
// the road. The number moves only when the panel's sequence ends or a box is
// claimed, so a badge right after a grant can read 0.
class TrophyWidget : public engine::MonoBehaviour, public kit::IInjectable {
public:
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Button> button;

    // Builds a badge under `parent`.
    static TrophyWidget* Create(engine::Transform* parent);

    void Inject(kit::DiContainer& container) override;
    void Use(kit::SignalBus* bus, Core::UIManager* uiManager, TrophyProgressRewardsManager* rewards);

    void UpdateReward();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenRoad();

    struct State {
        kit::SignalBus* bus = nullptr;
        Core::UIManager* uiManager = nullptr;
        TrophyProgressRewardsManager* rewards = nullptr;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
