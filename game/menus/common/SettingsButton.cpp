/*
 * Each click flips the open flag, finishes the running sequence and builds a new one for the other
 * direction. Opening unfolds the panel and then grows the entries in order; closing shrinks them
 * in reverse, folds the panel and deactivates it at the end. The sequence is kept in the state so
 * that the next click or OnDestroy can stop it.
 */
#include "game/menus/common/SettingsButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/util/scene/EngineExtensions.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

namespace {

void SetScaleX(engine::Transform* transform, float x) {
    engine::Vector3 scale = transform->localScale();
    scale.x = x;
    transform->SetLocalScale(scale);
}

kit::Tweener ScaleX(engine::Transform* transform, float x, float duration) {
    engine::Vector3 end = transform->localScale();
    end.x = x;
    return engine::TransformTweens::DOScale(transform, end, duration);
}

} // namespace

void SettingsButton::Start() {
    if (engine::Button* button = _settingsButton.Get()) {
        _state->click = button->onClick.Subscribe([this] { OnClick(); });
    }
    if (engine::Image* panel = _panel.Get()) {
        panel->gameObject()->SetActive(false);
        SetScaleX(panel->transform(), 0.0f);
    }
}

void SettingsButton::OnDestroy() {
    _state->seq.Kill();
    // The click handler captures this, so it must not outlive the component.
    _state->click.Dispose();
}

void SettingsButton::OnClick() {
    State& state = *_state;
    state.openPanel = !state.openPanel;
    // Must come before the new sequence is built: completing a closing deactivates the panel,
    // which would hide it again if BuildOpening had already activated it.
    state.seq.Kill(true);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    if (state.openPanel) {
        BuildOpening(seq);
    } else {
        BuildClosing(seq);
    }
    state.seq = seq;
}

void SettingsButton::BuildOpening(kit::Sequence& seq) {
    if (engine::Image* panel = _panel.Get()) {
        panel->gameObject()->SetActive(true);
        Core::EngineExtensions::SetAlpha(panel, 0.0f);
        SetScaleX(panel->transform(), 0.0f);
        seq.Append(engine::UiTweens::DOFade(panel, _maxAlpha, PanelFadeInSeconds));
        // Joined to the fade, so both start together; entries follow after the longer one, at 0.15
        // s, and three of them end at 0.30 s.
        seq.Join(ScaleX(panel->transform(), 1.0f, PanelSeconds));
    }
    for (const engine::Ref<engine::GameObject>& entry : _buttons) {
        if (engine::GameObject* live = entry.Get()) {
            // Set at once rather than when its tween starts, or a later entry would be seen at
            // full size while waiting.
            live->transform()->SetLocalScale(engine::Vector3(0.0f));
            seq.Append(engine::TransformTweens::DOScale(live->transform(), 1.0f, EntrySeconds)
                           .SetEase(kit::Ease::OutQuad));
        }
    }
}

void SettingsButton::BuildClosing(kit::Sequence& seq) {
    for (auto it = _buttons.rbegin(); it != _buttons.rend(); ++it) {
        if (engine::GameObject* live = it->Get()) {
            live->transform()->SetLocalScale(engine::Vector3(1.0f));
            seq.Append(
                engine::TransformTweens::DOScale(live->transform(), 0.0f, EntrySeconds).SetEase(kit::Ease::InQuad));
        }
    }
    engine::Image* panel = _panel.Get();
    if (!panel) {
        return;
    }
    // The callbacks run later, when the panel may be gone; the Ref can tell, a captured raw
    // pointer could not.
    engine::Ref<engine::Image> ref = panel;
    const float maxAlpha = _maxAlpha;
    seq.AppendCallback([ref, maxAlpha] { Core::EngineExtensions::SetAlpha(ref.Get(), maxAlpha); });
    seq.Append(engine::UiTweens::DOFade(panel, 0.0f, PanelSeconds));
    seq.Join(ScaleX(panel->transform(), 0.0f, PanelSeconds));
    seq.OnComplete([ref] {
        if (engine::Image* live = ref.Get()) {
            live->gameObject()->SetActive(false);
        }
    });
}

} // namespace Game::Menus
