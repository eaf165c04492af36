#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Tween.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class RectTransform;
} // namespace engine
namespace Game::Core {
class UIManager;
}

namespace Game::Menus {

class RankViewController;

// The strip above the meta screens: the player's rank, the settings button,
// the back button of the navigation stack (shown only with two or more screens on it) and the pane's
// other buttons, which the flows switch together. Each opening shows the rank
// of the points already seen and queues the rank view's update, which plays
// any gain once the pane has opened.
class TopPaneHUD : public Lumarth::UIFramework::UIScreen<>, public Core::ITopPanelHUD {
public:
    static constexpr std::string_view TemplateName = "TopPaneHUD";
    static constexpr int32_t OpeningActionPriority = 100;
    static constexpr const char* BackButtonPath = "TopPaneHUD/_backButton";
    static constexpr const char* SettingsButtonPath = "TopPaneHUD/_settingsButton";

    // Editor fields.
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _settingsButton;
    engine::Ref<RankViewController> _rankViewController;
    engine::Ref<RankViewController> _rankViewControllerFused;
    engine::Ref<engine::GameObject> _profileDefaultContainer;
    engine::Ref<engine::GameObject> _profileFusedContainer;
    // Optional: without it the back button is switched on and off.
    engine::Ref<Lumarth::UIFramework::UITransition> _backButtonTransition;
    std::vector<engine::Ref<engine::Button>> interactableButtons;
    engine::Ref<engine::RectTransform> _rewardCalendarWidgetContainer;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    bool TestActive() const override;

    // Leagues fused into the top pane pick the fused rank view and profile.
    static bool IsFused();
    RankViewController* ActiveRankView() const;
    engine::GameObject* ProfileContainer() const;

    engine::RectTransform* BackButton() const override;
    engine::RectTransform* RewardCalendarWidgetContainer() const override { return _rewardCalendarWidgetContainer.Get(); }
    void SetBackButtonState(TopPanelButtonState state) override;
    // Shows the back button only with two or more screens on the stack.
    virtual void SetBackButtonState(bool visible);

protected:
    static void BuildTree(engine::GameObject& root, TopPaneHUD& pane);
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    void OnInteractionState(TopPanelButtonState state, bool includeBackButton);
    void AccentBackButton();
    void OnBackPressed();

    struct State {
        kit::SignalBus* bus = nullptr;
        Core::UIManager* ui = nullptr;
        kit::Disposable accentListener;
        kit::Disposable interactionListener;
        kit::Tween backSeq;
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    };
    engine::Transient<State> _state;
};

// The pane with a place for the leagues' entry: taken with the second top
// pane design or the leagues fused into it.
class MenuTopPane : public TopPaneHUD {
public:
    static constexpr std::string_view TemplateName = "MenuTopPane";
    engine::Ref<engine::RectTransform> _leaguesContainer;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
    bool TestActive() const override;
    engine::RectTransform* LeaguesContainer() const override { return _leaguesContainer.Get(); }

protected:
    static void BuildTree(engine::GameObject& root, MenuTopPane& pane);
};

// The pane of the menu redesign: the profile slides away while the back
// button shows and back when it hides.
class MenuTopPanel final : public MenuTopPane {
public:
    static constexpr std::string_view TemplateName = "MenuTopPanel";
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float HiddenProfileY = 150.0f;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
    bool TestActive() const override;
    using TopPaneHUD::SetBackButtonState;
    void SetBackButtonState(bool visible) override;

private:
    engine::Transient<kit::Tween> _seq;
};

} // namespace Game::Menus
