/*
 * Replaces the shared list in the order given; an object already gone keeps its slot, with a null
 * ship beside it.
 */
#include "game/battle/hud/indicators/TargetIndicatorTargets.h"

#include "game/battle/units/kinds/Ship.h"

void TargetIndicatorTargets::Set(const std::vector<engine::Ref<engine::GameObject>>& ships) {
    objects.clear();
    objects.reserve(ships.size());
    for (const engine::Ref<engine::GameObject>& ship : ships) {
        engine::GameObject* live = ship.Get();
        objects.push_back({ship, live ? live->GetComponent<Game::Units::Ship>() : nullptr});
    }
    present = true;
}
