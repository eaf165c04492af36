#pragma once

#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Game::Core::UI {

// The gun switch alone, for the alternative of three separate panels: the
// current gun's picture and a button that moves to the next gun.
class WeaponPanel final
    : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::SeparateButtonSwitch, IWeaponPanel> {
public:
    static constexpr const char* TemplateName = "WeaponPanel";

    // Editor field (the button is the screen's own `gunSwitchButton`).
    engine::Ref<engine::Image> _weaponImage;

    engine::Button* GunSwitchButton() override { return gunSwitchButton.Get(); }

    void Inject(kit::DiContainer& container);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;

private:
    struct State {
        GunPanelSources sources;
        const Weapons::IGunController* currentlyDisplayedGun = nullptr;
        bool hasDisplayedSystem = false;
        kit::Disposable click;
        kit::Disposable subscription;
        std::map<std::string, engine::Ref<engine::Sprite>> sprites;
    };
    void Show(const Weapons::IGunController* gun);

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
