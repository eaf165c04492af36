#pragma once

#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "game/core/ui/IAmmoInventoryScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"

namespace engine {
class RectTransform;
}

namespace Game::Menus {

class AmmoInventoryView;

// The ammunition section the main menu's ammunition button opens: one
// inventory of the player's premium ammunition, rebuilt on every opening; an
// opening that names a just-unlocked ammunition lights up its card.
class AmmoInventoryScreen final : public Lumarth::UIFramework::UIScreen<Core::AmmoInventoryScreenProperties>,
                                  public Core::IAmmoInventoryScreen {
public:
    static constexpr std::string_view TemplateName = "AmmoInventoryScreen";
    // The places of the screen's grid, cards and fillers together.
    static constexpr int32_t FillToAmount = 6;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
    static AmmoInventoryScreen* Build(engine::RectTransform& root);

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    bool ShowBackground() const override { return false; }

    AmmoInventoryView* Inventory() const { return _inventory.Get(); }

    engine::Ref<AmmoInventoryView> _inventory;

protected:
    void OnOpening() override;
    void OnOpened() override;
};

} // namespace Game::Menus
