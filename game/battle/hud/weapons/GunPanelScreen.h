#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/battle/hud/weapons/GunPanelChoice.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/menus/common/ButtonBase.h"

namespace Game::Core::UI {

// What every gun panel alternative is as a screen: a panel of the battle
// that answers the weapon interfaces it lists and is the active alternative
// when the battle UI configuration names `TType`. The buttons are set by the
// template that lays the panel out.
template <Pellan::PellanKeltaIntegration::Load::GunPanelType TType, class... TInterfaces>
class GunPanelScreen : public Lumarth::UIFramework::UIScreen<>, public TInterfaces... {
public:
    static constexpr Pellan::PellanKeltaIntegration::Load::GunPanelType PanelType = TType;

    // Editor fields.
    engine::Ref<Menus::ButtonBase> fireButton;
    engine::Ref<engine::Button> gunSwitchButton;
    std::vector<engine::Ref<engine::Button>> ammoSwitchButtons;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    bool TestActive() const override { return GunPanelChoice::ActiveGunPanelType(gameObject()->engine()) == TType; }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }

protected:
    std::vector<engine::Button*> LiveAmmoSwitchButtons() const {
        std::vector<engine::Button*> buttons;
        for (const engine::Ref<engine::Button>& button : ammoSwitchButtons) {
            if (engine::Button* live = button.Get()) {
                buttons.push_back(live);
            }
        }
        return buttons;
    }
};

} // namespace Game::Core::UI
