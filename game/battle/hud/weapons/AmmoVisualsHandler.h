#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/weapons/AmmoDisplayRules.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace engine {
class GameObject;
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

// The ammunition display of the gun panels built from components: the
// shared display rules while the panel is shown, with one indicator of
// either style; when it is switched on it points the bubble at the switch
// if any ammunition of the level is new to the player. A new animation
// stops the running one where it stands.
class AmmoVisualsHandler final : public engine::MonoBehaviour {
public:
    enum class NewAmmoIndicatorType : int32_t { ToggleGo = 0, SpriteChange = 1 };

    // Editor fields.
    engine::Ref<engine::Text> ammoNameTmp;
    engine::Ref<engine::RectTransform> ammoNameTmpRect;
    bool playWeaponSwitchTextAnim = true;
    bool useMinimalisticSprites = false;
    engine::Color activeColor = engine::Color::white();
    engine::Color warningColor{1.0f, 0.35f, 0.2f, 1.0f};
    engine::Ref<Panels::NumberView> ammoCountView;
    engine::Ref<engine::Image> ammoImage;
    engine::Ref<HintBox> hintBox;
    engine::Ref<engine::Image> newIndicatorImage;
    NewAmmoIndicatorType newAmmoIndicatorType = NewAmmoIndicatorType::ToggleGo;
    engine::Ref<engine::GameObject> newAmmoIndicatorGo;
    engine::Ref<engine::Sprite> activeSprite;
    engine::Ref<engine::Sprite> inactiveSprite;
    engine::Ref<engine::Text> floaterText;

    void Inject(kit::DiContainer& container);

    // Shows or hides the indicator by its style. A style outside the two
    // throws std::out_of_range.
    void SetIndicator(bool active);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct State {
        GunPanelSources sources;
        std::unique_ptr<AmmoDisplayRules> display;
        kit::CompositeDisposable subscriptions;
        bool injected = false;
    };
    void Display(const Weapons::AmmoBlueprint* ammo);

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
