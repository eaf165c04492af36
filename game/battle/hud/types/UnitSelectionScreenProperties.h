/*
 * Carries the opener's callbacks and two switches to the unit selection screen: the constructor
 * moves the callbacks into the fields, and nothing here calls or checks them.
 */
#pragma once

#include <functional>
#include <utility>

#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Units {
// A forward declaration is enough, since the callbacks only take pointers to the unit.
class CoreGameUnit;
}

namespace Game::Core::UI {

// Opens the unit selection over the tests its opener gives.
class UnitSelectionScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    using UnitPredicate = std::function<bool(Units::CoreGameUnit*)>;
    using SelectionChanged = std::function<void(Units::CoreGameUnit* unit, bool isSelected)>;

    UnitSelectionScreenProperties(UnitPredicate unitSelectionPredicate, UnitPredicate unitDisplayPredicate,
                                  SelectionChanged onUnitSelectionChanged, bool isMultipleSelectionAllowed,
                                  bool isSelectionEnabled)
        : UnitSelectionPredicate(std::move(unitSelectionPredicate)),
          UnitDisplayPredicate(std::move(unitDisplayPredicate)),
          OnUnitSelectionChanged(std::move(onUnitSelectionChanged)),
          IsMultipleSelectionAllowed(isMultipleSelectionAllowed), IsSelectionEnabled(isSelectionEnabled) {}

    // Which shown units may be picked.
    UnitPredicate UnitSelectionPredicate;
    // Which units are shown.
    UnitPredicate UnitDisplayPredicate;
    // Gets the unit and whether it is now selected. Like the predicates it may be empty, and
    // calling an empty std::function throws std::bad_function_call.
    SelectionChanged OnUnitSelectionChanged;
    bool IsMultipleSelectionAllowed = false;
    // The constructor sets both flags, so the defaults written here do not take effect.
    bool IsSelectionEnabled = true;
};

} // namespace Game::Core::UI
