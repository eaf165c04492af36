#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/boosters/BoostersPreLevelScreenBase.h"
#include "game/core/ui/ScreenInfo.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace Game::Core {
class UIManager;
}

namespace Game::Core::UI {

class BoosterRandomRvButton;
class PurchaseButtonCurrency;

// The first design of the booster choice: a background as wide as the
// slots need, the title with the activation counter, the random-video pick
// spinning over the slots half a second after the opening, and the re-roll
// bought with upgrade points. Shown while UseV2Screen is off.
class BoosterPreLevelScreen : public BoostersPreLevelScreenBase {
public:
    static constexpr const char* TemplateName = "BoosterPreLevelScreen";
    static constexpr float FirstRollDelay = 0.5f;

    // Editor fields.
    engine::Ref<BoosterRandomRvButton> _randomRvButton;
    engine::Ref<PurchaseButtonCurrency> _rerollButton;
    engine::Ref<engine::RectTransform> _bgRect;
    engine::Ref<engine::Text> _titleText;

    bool TestActive() const override;
    void HandleBoosterActivation(const std::shared_ptr<Player::BoosterOptionData>& option) override;

    // 1200 for three slots or fewer, growing to 2000 at six.
    static float BackgroundWidth(int slotCount);

    int AppliedCount() const { return _appliedCount; }
    int RerollCount() const { return _rerollCount; }

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

    // The screen's tree on `root`, its fields named children.
    static void BuildTree(engine::GameObject& root, BoosterPreLevelScreen& screen);

private:
    void SetTitle();
    void SetRerollPrice(int rollCount);
    void OnRandomRvRewarded(BoosterType type);
    kit::Task<> OnRerollPurchased();

    UIManager* _uiManager = nullptr;
    int _appliedCount = 0;
    int _rerollCount = 0;
    // The re-roll is offered this opening.
    bool _rerollOffered = false;
    engine::Transient<kit::CompositeDisposable> _subscriptions;
    engine::Transient<kit::TaskGroup> _tasks;
};

} // namespace Game::Core::UI
