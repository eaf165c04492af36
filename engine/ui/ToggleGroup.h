#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiFwd.h"

namespace engine {

// Keeps at most one of its toggles on (radio buttons, tabs); with
// allowSwitchOff off, also at least one once any is registered.
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff = false;

    // Every other toggle of the group goes off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With no toggle on and switching off not allowed, the first goes on.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    Transient<std::vector<Ref<Toggle>>> _toggles;
};

} // namespace engine
