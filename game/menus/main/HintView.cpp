/*
 * Shows and hides one text bubble and lets hints on a shared signal bus take turns. Each show
 * activates the object, announces itself when a bus is found and, for a positive duration, starts
 * a timer that ends in Hide. The subscription is made on the first show that has a bus and lasts
 * through later hides, until OnDestroy.
 */
#include "game/menus/main/HintView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

void HintView::SetLabel(const std::optional<std::string>& addition) {
    engine::Text* label = _label.Get();
    if (!label) {
        return;
    }
    if (!_labelFormat.empty()) {
        const std::string filled = addition.value_or("");
        // Null and an empty string both take the call without an argument.
        label->SetText(filled.empty() ? Core::LocaHelper::GetText(_labelFormat)
                                      : Core::LocaHelper::GetText(_labelFormat, filled));
        return;
    }
    if (addition) {
        label->SetText(*addition);
    }
}

void HintView::Show() {
    ShowWithDuration(_duration);
}

void HintView::ShowWithDuration(float duration) {
    State& state = *_state;
    state.isShown = true;
    gameObject()->SetActive(true);
    if (!state.bus) {
        Core::PKSceneContext::TryResolveUsingDi<kit::SignalBus>(Core::SceneContextType::Project, state.bus);
    }
    if (state.bus && !state.subscription.Active()) {
        state.subscription = state.bus->Subscribe<Core::HintShownSignal>(this, &HintView::OnOtherHintShown);
    }
    if (state.bus) {
        state.bus->Fire(Core::HintShownSignal(this));
    }
    if (duration > 0.0f) {
        // Dropping the earlier timer restarts the countdown: shown for 3 seconds and again after
        // 2, the hint hides at 5.
        state.pendingHide.Dispose();
        state.pendingHide = kit::Observables::Timer(duration).Subscribe([this](int64_t) { Hide(); });
    }
}

void HintView::Hide() {
    _state->isShown = false;
    gameObject()->SetActive(false);
}

void HintView::OnOtherHintShown(const Core::HintShownSignal& signal) {
    // The bus brings a hint its own signal too; without the sender check a show would lead to its
    // own hide.
    if (signal.HintView != this && _hideOnOtherHintShown) {
        Hide();
    }
}

void HintView::Start() {
    if (_hideOnStart) {
        Hide();
    }
}

void HintView::OnDestroy() {
    // The timer's callback holds a bare this, so it must not outlive the hint.
    _state->pendingHide.Dispose();
    _state->subscription.Dispose();
}

} // namespace Game::Menus
