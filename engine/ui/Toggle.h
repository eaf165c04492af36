#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off switch: a click flips it while interactable; `graphic` (the
// check mark) shows while it is on. In a group, turning one on turns the
// others off, and the last one on stays on unless the group allows none.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    const char* DumpKind() const override { return "Toggle"; }
    void DescribeValue(std::string& out) const override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowMark();

    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

} // namespace engine
