#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace Game::Core::UI {

class HintBox;

// The one-time hint that introduces gun switching: shown at the start of
// the first level outside bonus missions that has more than one usable
// gun, until the next gun switch. Whether it was shown lives in the
// device's preferences, never reset by the game.
class WeaponVisualsHandler final : public engine::MonoBehaviour {
public:
    static constexpr const char* IntroducedKey = "is_gun_switching_introduced";

    // Editor field; its text is set with the layout.
    engine::Ref<HintBox> hintBox;

    void Inject(kit::DiContainer& container);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        GunPanelSources sources;
        bool injected = false;
        kit::Disposable subscription;
    };
    void OnGunSwitched();

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
