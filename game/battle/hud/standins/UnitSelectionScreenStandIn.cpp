/*
 * Keeps a unit selection that code changes through Select and Deselect, under the rules in the
 * properties of the latest opening. Both update the stored list first and then call Report, so the
 * opener's handler already sees the new selection. Units are held by engine refs, and those that
 * no longer resolve are skipped when the list is read.
 */
#include "game/battle/hud/standins/UnitSelectionScreenStandIn.h"

#include <algorithm>

#include "game/battle/hud/types/UnitSelectionScreenProperties.h"
#include "game/battle/units/world/CoreGameUnit.h"

namespace Game::Core::UI {

using Lumarth::UIFramework::ScreenState;

void UnitSelectionScreenStandIn::OnOpening() {
    StandInScreen<IUnitSelectionScreen>::OnOpening();
    _state->selected.clear();
    // Null when the properties are of another type; IsInitialized then stays false and Select
    // refuses.
    _state->properties = std::dynamic_pointer_cast<UnitSelectionScreenProperties>(PropertiesBase());
}

void UnitSelectionScreenStandIn::OnClosed() {
    _state->selected.clear();
}

// The properties outlive a close, so the state is checked as well.
bool UnitSelectionScreenStandIn::IsInitialized() const {
    const ScreenState state = GetState();
    return _state->properties && (state == ScreenState::Opening || state == ScreenState::Opened);
}

std::vector<Units::CoreGameUnit*> UnitSelectionScreenStandIn::SelectedUnits() const {
    std::vector<Units::CoreGameUnit*> units;
    for (const engine::Ref<Units::CoreGameUnit>& unit : _state->selected) {
        if (Units::CoreGameUnit* live = unit.Get()) {
            units.push_back(live);
        }
    }
    return units;
}

const UnitSelectionScreenProperties* UnitSelectionScreenStandIn::Opened() const {
    return _state->properties.get();
}

bool UnitSelectionScreenStandIn::Select(Units::CoreGameUnit* unit) {
    const UnitSelectionScreenProperties* properties = _state->properties.get();
    // IsInitialized comes before the read of properties, which may be null.
    if (!unit || !IsInitialized() || !properties->IsSelectionEnabled) {
        return false;
    }
    // A predicate that is not set lets the unit through.
    if ((properties->UnitDisplayPredicate && !properties->UnitDisplayPredicate(unit)) ||
        (properties->UnitSelectionPredicate && !properties->UnitSelectionPredicate(unit))) {
        return false;
    }
    std::vector<Units::CoreGameUnit*> selected = SelectedUnits();
    if (std::find(selected.begin(), selected.end(), unit) != selected.end()) {
        // Already selected counts as success, with no second report.
        return true;
    }
    if (!properties->IsMultipleSelectionAllowed) {
        // Walks the copy, since Deselect erases from the stored list. With A selected, picking B
        // reports A false, then B true.
        for (Units::CoreGameUnit* previous : selected) {
            Deselect(previous);
        }
    }
    _state->selected.emplace_back(unit);
    Report(unit, true);
    return true;
}

bool UnitSelectionScreenStandIn::Deselect(Units::CoreGameUnit* unit) {
    auto& selected = _state->selected;
    const auto found = std::find_if(selected.begin(), selected.end(),
                                    [unit](const engine::Ref<Units::CoreGameUnit>& ref) { return ref.Get() == unit; });
    // A dead ref also gives null, so a null unit could match one; it is refused here.
    if (!unit || found == selected.end()) {
        return false;
    }
    selected.erase(found);
    Report(unit, false);
    return true;
}

void UnitSelectionScreenStandIn::Report(Units::CoreGameUnit* unit, bool isSelected) const {
    // A copy: the opener may close this screen from inside its handler.
    const std::shared_ptr<UnitSelectionScreenProperties> properties = _state->properties;
    if (properties && properties->OnUnitSelectionChanged) {
        properties->OnUnitSelectionChanged(unit, isSelected);
    }
}

} // namespace Game::Core::UI
