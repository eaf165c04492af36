/*
 * Builds the pointing-finger screen as a prefab and runs it through opening and closing. Opening
 * clears the dimming and hides the finger; the fade then runs, and its completion chooses between
 * lifting a control and pointing at a bare position. SetTarget notes the components it puts on the
 * control in `_state->toDelete`, and CleanTarget destroys them. Closing and destruction both kill
 * the fade before cleaning, because its completion calls back into the screen.
 */
#include "game/battle/hud/tutorials/TutorialFingerScreen.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ui/UITransition.h"
#include "game/battle/hud/tutorials/TutorialFingerView.h"

namespace Game::Core::UI {

// The lambda builds the hierarchy and fills in `_bg` and `_finger` itself. It has to be registered
// before the Get of the same name further down.
Lumarth::UIFramework::ScreenInfo TutorialFingerScreen::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(TemplateName, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* screen = root.AddComponent<TutorialFingerScreen>();

        // The dimming takes the taps that miss the lifted control.
        engine::Image* bg = engine::UiFactory::CreateImage("_bg", rect);
        // Starts fully clear; the fade in OnOpened brings the alpha up to `_bgAlpha`.
        bg->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        engine::RectTransform* bgRect = bg->rectTransform();
        bgRect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        bgRect->SetSizeDelta(engine::Vector2(0.0f));
        screen->_bg = bg;

        engine::Canvas* fingerCanvas = engine::UiFactory::CreateCanvas("_finger", FingerSortingOrder, rect);
        // SetTarget reads this canvas's order back and puts the lifted control one below it.
        fingerCanvas->SetOverrideSorting(true);
        engine::GameObject* finger = fingerCanvas->gameObject();
        engine::Image* fingerImage = engine::UiFactory::CreateImage("FingerImage", finger->transform());
        // The finger lies over the control it points at, so its image must not catch the tap meant
        // for that control.
        fingerImage->raycastTarget = false;
        fingerImage->rectTransform()->SetSizeDelta(engine::Vector2(160.0f, 160.0f));
        engine::GameObject* particle = engine::UiFactory::CreateRect("_particle", finger->transform())->gameObject();
        auto* view = finger->AddComponent<TutorialFingerView>();
        view->_particle = particle;
        screen->_finger = view;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(TemplateName);
    info.LoadOnDemand = true;
    return info;
}

void TutorialFingerScreen::OnOpening() {
    // The fade starts from whatever alpha the image has, so a leftover 0.3 would leave nothing to
    // fade.
    if (_bg) {
        engine::Color color = _bg->color();
        color.a = 0.0f;
        _bg->SetColor(color);
    }
    if (_finger) {
        _finger->gameObject()->SetActive(false);
    }
}

void TutorialFingerScreen::OnOpened() {
    if (!_bg) {
        OnBgFaded();
        return;
    }
    // Missing properties count as no dimming. The fade is started either way, so even then the
    // finger appears only after BgFadeSeconds.
    _bg->gameObject()->SetActive(Properties != nullptr && Properties->UseBg);
    _state->bgFade.Kill();
    _state->bgFade = engine::UiTweens::DOFade(_bg.Get(), _bgAlpha, BgFadeSeconds)
                           // The finger also points while the mission is paused.
                           .SetUpdate(true)
                           .SetTarget(this)
                           .OnComplete([this] {
        OnBgFaded();
    });
}

void TutorialFingerScreen::OnBgFaded() {
    // A control takes precedence over a position. Without one the finger goes to TargetPosition,
    // and without properties to the origin.
    if (Properties != nullptr && Properties->Target) {
        SetTarget(Properties->Target.Get());
        return;
    }
    ShowFingerAt(Properties != nullptr ? Properties->TargetPosition : engine::Vector3(0.0f));
}

void TutorialFingerScreen::SetTarget(engine::RectTransform* target) {
    if (target == nullptr || !_finger) {
        return;
    }
    engine::GameObject* control = target->gameObject();
    int fingerOrder = FingerSortingOrder;
    // The constant is only the fallback for a finger without a canvas. With an order of 1000 the
    // control lands on 999.
    if (const auto* fingerCanvas = _finger->gameObject()->GetComponent<engine::Canvas>()) {
        fingerOrder = fingerCanvas->sortingOrder();
    }
    auto* canvas = control->GetComponent<engine::Canvas>();
    if (canvas == nullptr) {
        canvas = control->AddComponent<engine::Canvas>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(fingerOrder - 1);
    auto* raycaster = control->AddComponent<engine::GraphicRaycaster>();
    // The ray-caster first: a canvas is not removed while one needs it.
    _state->toDelete.push_back(engine::Ref<engine::Component>(raycaster));
    _state->toDelete.push_back(engine::Ref<engine::Component>(canvas));
    _state->target = target;
    _finger->SetTarget(target);
    ShowFingerAt(target->position());
}

void TutorialFingerScreen::ShowFingerAt(engine::Vector3 position) {
    if (!_finger) {
        return;
    }
    // Placed before it is activated, so the finger never shows at its previous position.
    _finger->transform()->SetPosition(position);
    _finger->gameObject()->SetActive(true);
}

void TutorialFingerScreen::CleanTarget() {
    // Each reference is resolved first, since the control may have been destroyed together with
    // its components. Destruction is immediate and follows the list order, so the ray-caster is
    // gone when the canvas has its turn.
    for (engine::Ref<engine::Component>& added : _state->toDelete) {
        if (engine::Component* component = added.Get()) {
            engine::Object::DestroyImmediate(component);
        }
    }
    _state->toDelete.clear();
    _state->target = nullptr;
    if (_finger) {
        _finger->gameObject()->SetActive(false);
    }
}

void TutorialFingerScreen::OnClosing() {
    // A fade left running would reach OnBgFaded after the cleaning and lift the control again.
    _state->bgFade.Kill();
    CleanTarget();
}

// After OnClosing the list is already empty and nothing more is destroyed. This pass matters when
// the screen is destroyed without having been closed.
void TutorialFingerScreen::OnDestroyed() {
    _state->bgFade.Kill();
    CleanTarget();
}

} // namespace Game::Core::UI
