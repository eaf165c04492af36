/*
 * Keeps an on/off value in step with its check mark and its group. Clicks and setters meet in Set,
 * which lets the group turn the others off or refuse the change before the mark and listeners are
 * updated. The toggle is registered with its group only while active.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group.Get() == group) {
        return;
    }
    // An inactive toggle is not registered; OnEnable registers it with whichever group it has by
    // then.
    if (_group && IsActive()) {
        _group->UnregisterToggle(this);
    }
    _group = group;
    if (group && IsActive()) {
        group->RegisterToggle(this);
        if (_isOn) {
            group->NotifyToggleOn(this, true);
        }
    }
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) {
        return;
    }
    const bool before = _isOn;
    // Stored before the group is asked, so AnyTogglesOn sees the new value. When A goes on and B
    // is told to go off, B finds A on and stays off.
    _isOn = value;
    if (_group && _group->IsActive() && IsActive()) {
        // The group keeps one toggle on unless it may have none.
        if (_isOn || (!_group->AnyTogglesOn() && !_group->allowSwitchOff)) {
            // Turning off the last toggle lands here: it goes back on, equals `before`, and no
            // event is sent.
            _isOn = true;
            _group->NotifyToggleOn(this, notify);
        }
    }
    ShowMark();
    // A group that keeps this toggle on has changed nothing to report.
    if (notify && _isOn != before) {
        onValueChanged.Invoke(_isOn);
    }
}

void Toggle::ShowMark() {
    if (graphic) {
        graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0.0f, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    if (_group) {
        _group->RegisterToggle(this);
        if (_isOn) {
            _group->NotifyToggleOn(this, true);
        }
    }
    ShowMark();
}

void Toggle::OnDisable() {
    // The value is kept while disabled; a toggle that is on turns the others off again when it
    // returns.
    Selectable::OnDisable();
    if (_group) {
        _group->UnregisterToggle(this);
    }
}

void Toggle::DescribeValue(std::string& out) const { out += _isOn ? " on" : " off"; }

} // namespace engine
