/*
 * Builds the panel's template in code and runs the skip button through its cycle. Opening hooks up
 * the click, hides the button and starts the delay timer; when the timer fires the button becomes
 * clickable and slides in; closing drops both subscriptions and hides it again. A click passes to
 * whatever action sits in the slot at that moment, so the action may be set after opening.
 */
#include "game/battle/hud/killcam/KillCamPanel.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/ui/GenericUITweener.h"
#include "game/menus/common/ButtonBase.h"
#include "kit/reactive/Observables.h"

namespace Game::Core::UI {
namespace {

// The skip button slides in from beyond the bottom edge.
const engine::Vector2 SkipPlace{0.0f, -760.0f};
// 440 units below the resting place, a distance the move covers in 0.3 seconds with OutBack
// easing.
const engine::Vector2 SkipStart{0.0f, -1200.0f};
const engine::Vector2 SkipSize{420.0f, 140.0f};

} // namespace

Lumarth::UIFramework::ScreenInfo KillCamPanel::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(TemplateName, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* panel = root.AddComponent<KillCamPanel>();
        engine::RectTransform* holder = engine::UiFactory::CreateRect("_tweener", rect);
        HudViews::Place(holder, SkipPlace, SkipSize);
        auto* tweener = holder->gameObject()->AddComponent<GenericUITweener>();
        tweener->_transitionType = GenericUITweener::UITransitionType::Move;
        // The slide waits for TriggerStateTransition, which ActivateSkip calls, instead of running
        // by itself.
        tweener->_transitionTriggerType = GenericUITweener::UITransitionTriggerType::OnPublicCall;
        tweener->_transitionDuration = 0.3f;
        tweener->_easeType = kit::Ease::OutBack;
        tweener->_startFrom = engine::Vector3(SkipStart, 0.0f);
        tweener->_moveTo = engine::Vector3(SkipPlace, 0.0f);
        engine::Image* image = engine::UiFactory::CreateImage("killCamSkipButton", holder);
        HudViews::Place(image->rectTransform(), engine::Vector2(0.0f), SkipSize);
        auto* button = image->gameObject()->AddComponent<Menus::ButtonBase>();
        panel->_tweener = tweener;
        panel->killCamSkipButton = button;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(TemplateName);
    info.LoadOnDemand = true;
    return info;
}

void KillCamPanel::OnOpening() {
    if (Menus::ButtonBase* button = killCamSkipButton.Get()) {
        *_click = button->onClick.Subscribe([this] { SkipKillCam(); });
    }
    HideSkip();
    *_subscription = kit::Observables::Timer(_skipActivationDelay).Subscribe([this](int64_t) { ActivateSkip(); });
}

void KillCamPanel::OnClosing() {
    _click->Dispose();
    // Closing before the delay is over must stop the timer, or ActivateSkip would bring the button
    // up on a closed panel.
    _subscription->Dispose();
    HideSkip();
}

void KillCamPanel::HideSkip() {
    if (Menus::ButtonBase* button = killCamSkipButton.Get()) {
        button->SetInteractable(false);
    }
    // The image and button hang under the tweener's object, so switching that off hides them
    // together.
    if (GenericUITweener* tweener = _tweener.Get()) {
        tweener->gameObject()->SetActive(false);
    }
}

void KillCamPanel::ActivateSkip() {
    if (Menus::ButtonBase* button = killCamSkipButton.Get()) {
        button->SetInteractable(true);
    }
    if (GenericUITweener* tweener = _tweener.Get()) {
        // HideSkip left the holder inactive, so it is switched on before its move is triggered.
        tweener->gameObject()->SetActive(true);
        tweener->TriggerStateTransition();
    }
}

void KillCamPanel::SkipKillCam() {
    if (*_onKillCamSkipButtonClicked) {
        // A copy: the action may close this panel and clear its own slot.
        const std::function<void()> skip = *_onKillCamSkipButtonClicked;
        skip();
    }
}

} // namespace Game::Core::UI
