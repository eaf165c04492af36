#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IUnitSelectionScreen.h"

namespace Game::Core::UI {

class UnitSelectionScreenProperties;

// Stands in for the unit selection: nothing is drawn and nothing on screen
// picks, but a test or a script picks with Select and Deselect under the
// opener's rules (shown, selectable, one at a time unless several are
// allowed), and each change is reported as the real screen will. Ready as
// soon as it opens; a close forgets the selection without reporting it.
class UnitSelectionScreenStandIn final : public StandInScreen<IUnitSelectionScreen> {
public:
    bool IsInitialized() const override;
    std::vector<Units::CoreGameUnit*> SelectedUnits() const override;

    // False, and nothing reported, when the screen is closed, picking is off,
    // or the unit is not shown or may not be picked. In single selection the
    // unit picked before is let go first (and reported).
    bool Select(Units::CoreGameUnit* unit);
    // False when the unit was not selected.
    bool Deselect(Units::CoreGameUnit* unit);
    // The properties of the latest open; null before the first.
    const UnitSelectionScreenProperties* Opened() const;

protected:
    void OnOpening() override;
    void OnClosed() override;

private:
    struct State {
        std::shared_ptr<UnitSelectionScreenProperties> properties;
        std::vector<engine::Ref<Units::CoreGameUnit>> selected;
    };
    void Report(Units::CoreGameUnit* unit, bool isSelected) const;

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
