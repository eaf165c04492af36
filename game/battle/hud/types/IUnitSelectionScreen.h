#pragma once

#include <vector>

#include "game/battle/hud/types/UnitSelectionScreenProperties.h"
#include "game/core/ui/types/IScreen.h"

namespace Game::Units {
class CoreGameUnit;
}

namespace Game::Core::UI {

// Lets the player pick units of the level on screen, opened with
// UnitSelectionScreenProperties: it shows the units its display test lets
// through, selects those its selection test lets through and reports each
// change of the selection.
class IUnitSelectionScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    // The units are shown and can be picked.
    virtual bool IsInitialized() const = 0;
    // The opening's tests and switches.
    virtual const UnitSelectionScreenProperties::UnitPredicate& UnitSelectionPredicate() const = 0;
    virtual bool IsMultipleSelectionAllowed() const = 0;
    virtual bool IsSelectionEnabled() const = 0;
    // In the order they were picked.
    virtual std::vector<Units::CoreGameUnit*> SelectedUnits() const = 0;
    // Selects or lets go of the unit's marker as a tap would, once the screen
    // is ready (the call returns at once; the change comes when it is).
    virtual void SetSelectionState(Units::CoreGameUnit* unit, bool isSelected) = 0;

protected:
    IUnitSelectionScreen() = default;
};

} // namespace Game::Core::UI
