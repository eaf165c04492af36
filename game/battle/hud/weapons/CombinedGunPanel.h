#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/weapons/AmmoDisplayRules.h"
#include "game/battle/hud/weapons/AmmoSwitchRules.h"
#include "game/battle/hud/weapons/FireButtonRules.h"
#include "game/battle/hud/weapons/FireButtonWiring.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "game/core/util/scene/INeedEditorInitialization.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine
namespace Game::Core::Panels {
class NumberView;
}

namespace Game::Core::UI {

class HintBox;

// The gun panel of one vertical column: the hold-to-fire button with its
// cooldown countdown, the current ammunition (name, picture, count and the
// floater of rewarded rounds), and one switch button that steps through the
// current gun's ammunition and then on to the next gun. The button is also
// its gun switch and its only ammunition switch. Premium ammunition is
// introduced in the bubble, each type once per player.
class CombinedGunPanel final : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::VerticalOneButtonSwitch,
                                                     IWeaponPanel, IAmmunitionPanel, IGunFirePanel>,
                               public INeedEditorInitialization {
public:
    static constexpr const char* TemplateName = "CombinedGunPanel";

    // Editor fields (the buttons are the screen's own: the switch is
    // `gunSwitchButton`, also the one ammunition switch).
    engine::Ref<engine::Image> _newIndicatorImage;
    engine::Ref<engine::Sprite> _activeSprite;
    engine::Ref<engine::Sprite> _inactiveSprite;
    engine::Ref<HintBox> hintBox;
    engine::Ref<engine::Text> ammoNameTmp;
    engine::Ref<engine::RectTransform> _ammoNameTmpRect;
    engine::Ref<engine::Image> ammoImage;
    engine::Ref<engine::Text> floaterText;
    engine::Color activeColor = engine::Color::white();
    engine::Color warningColor{1.0f, 0.35f, 0.2f, 1.0f};
    engine::Ref<Panels::NumberView> ammoCountTmp;
    engine::Ref<engine::Text> fireButtonTmp;

    Menus::ButtonBase& FireButton() override { return *fireButton.Get(); }
    engine::Button* GunSwitchButton() override { return gunSwitchButton.Get(); }
    std::vector<engine::Button*> AmmoSwitchButtons() override { return LiveAmmoSwitchButtons(); }
    void EditorInitialization() override {}

    void Inject(kit::DiContainer& container);
    // The ammunition section, for a test without a started configuration.
    void UseAmmoConfiguration(const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* configuration) {
        _state->sources.UseAmmoConfiguration(configuration);
    }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    struct State {
        GunPanelSources sources;
        std::unique_ptr<FireButtonRules> fire;
        std::unique_ptr<AmmoDisplayRules> display;
        AmmoSwitchRules switching;
        kit::CompositeDisposable compositeDisposable;
        FireButtonWiring wiring;
        kit::Disposable click;
    };

    void OnSwitchClicked();
    void OnGunSwitched(const Weapons::IGunController* gun);
    void DecideSwitchVisibility();
    void DisplayCurrent(const Weapons::AmmoBlueprint* ammo);

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
