#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/weapons/AmmoDisplayRules.h"
#include "game/battle/hud/weapons/GunPanelScreen.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "game/core/util/scene/INeedEditorInitialization.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
namespace Game::Core::Panels {
class NumberView;
}

namespace Game::Core::UI {

class HintBox;

// The ammunition alone, for the alternative of three separate panels: the
// current ammunition with its count, and one button that steps to the
// current gun's next ammunition (it takes touches while the gun has more
// than one type). One indicator tells of new premium ammunition on the gun,
// another goes with a description in the bubble.
class AmmunitionPanel final
    : public GunPanelScreen<Pellan::PellanKeltaIntegration::Load::GunPanelType::SeparateButtonSwitch, IAmmunitionPanel>,
      public INeedEditorInitialization {
public:
    static constexpr const char* TemplateName = "AmmunitionPanel";

    // Editor fields (the switch is the screen's first `ammoSwitchButtons`).
    engine::Ref<engine::GameObject> newAmmoTypeIndicator;
    engine::Ref<engine::GameObject> newAmmoIndicator;
    engine::Ref<HintBox> hintBox;
    engine::Ref<engine::Text> ammoNameTmp;
    engine::Ref<engine::Image> ammoImage;
    engine::Ref<engine::Text> floaterText;
    engine::Color activeColor = engine::Color::white();
    engine::Color warningColor{1.0f, 0.35f, 0.2f, 1.0f};
    engine::Ref<Panels::NumberView> ammoCountTmp;

    std::vector<engine::Button*> AmmoSwitchButtons() override { return LiveAmmoSwitchButtons(); }
    void EditorInitialization() override {}

    void Inject(kit::DiContainer& container);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    struct State {
        GunPanelSources sources;
        std::unique_ptr<AmmoDisplayRules> display;
        kit::CompositeDisposable subscriptions;
        kit::Disposable click;
    };
    engine::Button* SwitchButton() const;
    void OnGunSwitched(const Weapons::IGunController* gun);
    void Display(const Weapons::AmmoBlueprint* ammo);

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
