/*
 * Writes amounts into the labels of one currency, either at once or as a count-up that may start
 * after a wait. Each method walks the whole label list and acts on the entries that match, so a
 * currency without a label changes nothing. Count-ups and waits run in one task group, which ends
 * them when the component is destroyed.
 */
#include "game/menus/common/CurrencyValuesUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/util/ui/UIExtensions.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/tasks/Waits.h"

namespace Game::Menus {

namespace {

// The label's effect and container are optional, so an empty reference is passed over.
void ShowLabelPart(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

} // namespace

void CurrencyValuesUI::OnDestroy() {
    // A waiting start holds a bare pointer to this component, so it must not outlive it.
    _state->routines->KillAll();
}

void CurrencyValuesUI::HideContainers() {
    for (const CurrencyLabel& label : _labels) {
        ShowLabelPart(label.container, false);
    }
}

CurrencyValuesUI& CurrencyValuesUI::SetValue(int value, Data::CurrencyType type) {
    for (const CurrencyLabel& label : _labels) {
        if (label.currencyType != type) {
            continue;
        }
        // A set value does not count, so an effect left on by an earlier AnimateAdd goes off.
        ShowLabelPart(label.particle, false);
        if (engine::Text* text = label.label.Get()) {
            text->SetText(kit::FormatArg(value).ToString(label.format));
        }
        ShowLabelPart(label.container, true);
    }
    return *this;
}

void CurrencyValuesUI::AnimateAdd(Data::CurrencyType type, int64_t startPoints, int64_t addPoints) {
    for (const CurrencyLabel& label : _labels) {
        if (label.currencyType != type) {
            continue;
        }
        // Two labels of one currency start two routines here, and RunningRoutines counts both. The
        // label's own format plays no part in a count-up.
        _state->routines->Run(Core::UIExtensions::AddPointsSlowly(label.label.Get(), startPoints, addPoints,
                                                                   CountUpSeconds),
                              "CurrencyValuesUI.AddPointsSlowly");
        ShowLabelPart(label.particle, true);
    }
}

void CurrencyValuesUI::AnimateAddWithDelay(Data::CurrencyType type, int64_t startPoints, int64_t addPoints,
                                           float delay) {
    // A later call starts its own wait; the earlier one still runs.
    auto delayed = [](CurrencyValuesUI* self, Data::CurrencyType currency, int64_t start, int64_t add,
                      float seconds) -> kit::Task<> {
        co_await kit::Delay(seconds);
        self->AnimateAdd(currency, start, add);
    };
    // The lambda captures nothing: a coroutine keeps its parameters in its own frame, while
    // captures would go with `delayed` when this method returns.
    _state->routines->Run(delayed(this, type, startPoints, addPoints, delay), "CurrencyValuesUI.AnimateAddWithDelay");
}

} // namespace Game::Menus
