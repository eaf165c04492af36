#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IAirstrikePanel.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine
namespace Game::Core {
class CooldownHandler;
}
namespace Game::Player {
class LevelCooldownHandler;
}
namespace Game::Units {
class IUnitsContainer;
}

namespace Game::Core::UI {

// The air-support booster's aiming panel. While the strike is ready the
// player turns the mission camera towards an enemy ship: the panel shows the
// camera's angles as coordinates and turns its crosshair green while a ship
// lies in a narrow horizontal cone ahead (cos 0.95, about 18 degrees each
// side, whatever the height). The fire button drops the strike's object on
// the first such ship of the units container and starts the cooldown, which
// the level keeps under this panel's key: it runs on while the panel is
// closed and is found again when it reopens. The panel hides at the level's
// end. The mission's services are taken afresh at every opening, since the
// panel outlives the missions it serves.
class AirStrikeControlPanel : public Lumarth::UIFramework::UIScreen<>, public IAirstrikePanel {
public:
    static constexpr std::string_view TemplateName = "AirStrikeControlPanel";
    // The air-strike scene object the button drops; it carries the strike.
    static constexpr std::string_view StrikeTemplateName = "AirStrikeControlPanel.Strike";
    // How far ahead of the camera a ship without a body is struck.
    static constexpr float FallbackDistance = 200.0f;
    static constexpr float DefaultAirSupportCooldown = 8.0f;

    // Editor fields.
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::Button> _airStrikeButton;
    engine::Ref<engine::Text> _fireText;
    engine::Ref<engine::Text> _cooldownText;
    engine::Ref<engine::GameObject> _blinkGlow;
    std::string sceneViewPrefab{StrikeTemplateName};
    engine::Ref<engine::RectTransform> _airStrikeSquare;
    engine::Ref<engine::Transform> _airStrikeCrosshair;
    engine::Ref<engine::Image> _airStrikeCrosshairImage;
    engine::Ref<engine::Text> _airStrikeCoordinates;
    float _infoDetectionThreshold = 0.95f;
    engine::Vector2 _squareOpenSize{500.0f, 500.0f};

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    void Inject(kit::DiContainer& container);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    engine::Transform* Transform() const override;
    engine::GameObject* SceneObject() const override;

    void OnAirStrikePressed();
    void HandleCooldown();
    void SetButtonAvailable(bool value);
    void StartLoopAnimations();
    bool CheckIfStrikeIsPossible();
    bool CheckIfPlayerLooksAtTheTarget(const engine::Transform& target) const;
    void Hide();
    void OnLevelEnded();


    bool IsStrikeAvailable() const { return _state->isStrikeAvailable; }
    bool SuitableForStrike() const { return _state->suitableForStrike; }
    engine::Vector3 StrikeTargetPosition() const { return _state->strikeTargetPos; }
    // The level's timer under this panel; none before the first opening.
    const std::shared_ptr<CooldownHandler>& Cooldown() const { return _state->cooldownHandler; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;
    void LateUpdate() override;

private:
    void DetachCooldown();

    struct State {
        kit::SignalBus* bus = nullptr;
        Units::IUnitsContainer* units = nullptr;
        Player::LevelCooldownHandler* levelCooldownHandler = nullptr;
        float airSupportCooldown = DefaultAirSupportCooldown;
        kit::Sequence loopingSeq;
        kit::Sequence seq;
        engine::Ref<engine::Transform> mainCamRotation;
        bool isStrikeAvailable = false;
        std::shared_ptr<CooldownHandler> cooldownHandler;
        bool suitableForStrike = false;
        engine::Vector3 strikeTargetPos{0.0f};
        kit::Disposable fireClick;
        kit::Disposable levelEnded;
        kit::CompositeDisposable cooldownCallbacks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
