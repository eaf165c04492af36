/*
 * Tracks registered toggles and switches the rest off when one goes on. The work runs both ways:
 * Toggle::Set calls NotifyToggleOn, which calls Set on the others, and those consult AnyTogglesOn
 * in turn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const auto& t : *_toggles) {
        if (t.Get() == toggle) {
            return;
        }
    }
    _toggles->emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops references to toggles that no longer exist.
    std::erase_if(*_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Iterates a copy because listeners run by SetIsOn may register or unregister toggles, which
    // would invalidate iterators into the list.
    auto toggles = *_toggles;
    for (const auto& t : toggles) {
        if (!t || t.Get() == toggle) {
            continue;
        }
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles->begin(), _toggles->end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

// Results follow registration order, so a toggle disabled and enabled again moves to the end.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : *_toggles) {
        if (t && t->isOn()) {
            on.push_back(t.Get());
        }
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, since otherwise the last toggle on would put itself back on in
    // Toggle::Set.
    allowSwitchOff = true;
    auto toggles = *_toggles;
    for (const auto& t : toggles) {
        if (!t) {
            continue;
        }
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(*_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff && !AnyTogglesOn() && !_toggles->empty()) {
        _toggles->front()->SetIsOn(true);
        // Toggle::Set tells the group only when both are active, so this call covers the other
        // cases; repeating it changes nothing once the others are off.
        NotifyToggleOn(_toggles->front().Get());
    }
}

} // namespace engine
