#pragma once

#include "engine/core/CoreFwd.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/meta/shop/types/IShopScreen.h"

namespace Lumarth::UIFramework {
class UISettings;
}

namespace Game::Core::UI {

// The one home of the screens that are not built yet (now the ammunition
// inventory and the shop), each a stand-in (StandInScreen) under the
// interface the game names it by, registered in the panel layer so
// that the flows can open, close and call them, and of the tutorials'
// pointing finger, real now. A real screen replaces its line here.

// The shop's stand-in: where the armory sends a player short of shards or
// after a vehicle; it scrolls nowhere.
class ShopScreenStandIn final : public StandInScreen<Meta::Shop::IShopScreen> {
public:
    void ScrollToSection(Meta::Shop::ShopSectionType) override {}
};

class StandInScreens {
public:
    static void Register(engine::Engine& engine, Lumarth::UIFramework::UISettings& settings);
};

} // namespace Game::Core::UI
