/*
 * Holds an on/off value that clicks flip, and a view that follows it through a subscription.
 * Initialize sets up both and can be called again; the view then either shows one of two halves or
 * changes the alpha of up to two images in each.
 */
#include "game/menus/common/SettingsToggleButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/util/scene/EngineExtensions.h"
#include "kit/core/Log.h"

namespace Game::Menus {

namespace {

constexpr float FirstDimmed = 0.1f;
constexpr float SecondDimmed = 0.25f;

void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
    Core::EngineExtensions::SetAlpha(image.Get(), alpha);
}

// Depth first, without looking at the given transform itself: an image under the first child is
// found before one on the second child. Null when there is none.
engine::Image* FirstImageBelow(engine::Transform* transform) {
    for (int i = 0; i < transform->childCount(); ++i) {
        engine::Transform* child = transform->GetChild(i);
        if (auto* image = child->gameObject()->GetComponent<engine::Image>()) {
            return image;
        }
        if (engine::Image* deeper = FirstImageBelow(child)) {
            return deeper;
        }
    }
    return nullptr;
}

} // namespace

SettingsToggleButton::Pair SettingsToggleButton::ImagesOf(engine::GameObject* half) {
    if (!half) {
        return {};
    }
    // The half's own image and the first one below it: a search that
    // starts at the half itself would find its own image twice.
    return {half->GetComponent<engine::Image>(), FirstImageBelow(half->transform())};
}

void SettingsToggleButton::Initialize(bool initialState) {
    State& state = *_state;
    // Without this, a second Initialize would leave two click handlers, and one click would flip
    // the value twice, back to where it was.
    state.subscriptions.Clear();
    const bool known = style == ToggleStyle::Swap || style == ToggleStyle::ButtonAlpha;
    if (!known) {
        kit::Log::Error("SettingsToggleButton '" + gameObject()->name() + "' has no toggle style " +
                        std::to_string(static_cast<int32_t>(style)) + ": its halves stay as they are");
    }
    // Looked up here once; UpdateView reuses these, so images added later count from the next
    // Initialize.
    if (style == ToggleStyle::ButtonAlpha) {
        state.onImages = ImagesOf(onView.Get());
        state.offImages = ImagesOf(offView.Get());
    }
    state.isEnabled.SetValue(initialState);
    if (known) {
        state.subscriptions.Add(state.isEnabled.Subscribe([this](bool enabled) { UpdateView(enabled); }));
    }
    if (engine::Button* button = toggleButton.Get()) {
        // Bound for an unknown style too: the value still flips, with no view subscribed to follow
        // it.
        state.subscriptions.Add(
            button->onClick.Subscribe([this] { _state->isEnabled.SetValue(!_state->isEnabled.Value()); }));
    }
}

void SettingsToggleButton::UpdateView(bool enabled) {
    State& state = *_state;
    if (style == ToggleStyle::Swap) {
        if (engine::GameObject* on = onView.Get()) {
            on->SetActive(enabled);
        }
        if (engine::GameObject* off = offView.Get()) {
            off->SetActive(!enabled);
        }
        return;
    }
    // With enabled true the on half gets 0.1 and 0.25 and the off half 1; with false the two swap.
    SetAlpha(state.onImages[0], enabled ? FirstDimmed : 1.0f);
    SetAlpha(state.offImages[0], enabled ? 1.0f : FirstDimmed);
    SetAlpha(state.onImages[1], enabled ? SecondDimmed : 1.0f);
    SetAlpha(state.offImages[1], enabled ? 1.0f : SecondDimmed);
}

} // namespace Game::Menus
