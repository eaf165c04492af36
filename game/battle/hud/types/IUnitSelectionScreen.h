#pragma once

#include <vector>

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
    // In the order they were picked.
    virtual std::vector<Units::CoreGameUnit*> SelectedUnits() const = 0;

protected:
    IUnitSelectionScreen() = default;
};

} // namespace Game::Core::UI
