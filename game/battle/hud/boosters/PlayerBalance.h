#pragma once

#include "game/core/ui/PurchaseButtonCurrency.h"

namespace Game::Core::UI {

// The booster screens' purchases spend from the player's own balance: the
// currency container of the project's player data, looked up at each spend.
class PlayerBalance {
public:
    // Refuses (buys nothing) while no player data is loaded.
    static PurchaseButtonCurrency::Spender Spender();
};

} // namespace Game::Core::UI
