#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
class Transform;
} // namespace engine

namespace Game {
class MissionSceneController;
class VirtualCameraController;
} // namespace Game
namespace Game::Units {
class CoreGameUnit;
class IUnitsContainer;
} // namespace Game::Units

class TargetIndicatorTargets;

// Arrows at the screen's left and right edges that point the way to the
// nearest enemy ship while no ship is near the middle of the view. Every
// level start hands it the level's enemy ships (a second later) and switches
// it on; until then it stays off.
class TargetIndicator : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "TargetIndicator";
    static constexpr float InitializeDelay = 1.0f;
    static constexpr float VisibleByCameraAngle = 50.0f;
    // A ship counts as in view within this share of the lens's field of view
    // either side of the middle.
    static constexpr float CentreShare = 12.0f / 20.0f * 0.5f;
    // The bow and stern points looked at, as a share of the ship's forward.
    static constexpr float EndsOffset = 0.6f;
    static constexpr float FarAway = 10000.0f;

    engine::Ref<engine::GameObject> arrowL;
    engine::Ref<engine::GameObject> arrowR;

    void Inject(kit::DiContainer& container);

    // The ships the arrows point among, a second from now.
    void Initialize(const std::vector<Game::Units::CoreGameUnit*>& enemyShips);
    // Within 50 degrees of the view's direction; a stopped liner never is.
    bool IsVisibleByCamera(const engine::GameObject* shipObject) const;
    bool TargetVisible() const { return _state->targetVisible; }

    // The list every arrow of the engine points among; the HUD empties it
    // once no target is left.
    static TargetIndicatorTargets& Targets(engine::Engine& engine);

    // The two arrows under `parent`, on the screen's edges.
    static TargetIndicator* Create(engine::Transform* parent);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HideArrows();
    void SetArrows(bool left, bool right);

    struct State {
        kit::SignalBus* bus = nullptr;
        Game::VirtualCameraController* virtualCameraController = nullptr;
        Game::MissionSceneController* missionSceneController = nullptr;
        Game::Units::IUnitsContainer* units = nullptr;
        engine::Ref<engine::Camera> cam;
        bool targetVisible = false;
        // A level start switched it on before its own start could switch it off.
        bool driven = false;
        kit::Sequence initialize;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};
