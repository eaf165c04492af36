/*
 * Points an arrow to the left or right towards the nearest enemy ship while no ship is near the
 * middle of the view. Awake resolves the services and subscribes to the level start, which
 * schedules the filling of the engine's TargetIndicatorTargets and enables the component. From
 * then on Update measures each target against the mission camera and switches the two arrows. The
 * limit for "near the middle" comes from the active virtual camera's field of view, while position
 * and direction come from the mission camera.
 */
#include "game/battle/hud/indicators/TargetIndicator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/indicators/TargetIndicatorTargets.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/adapter/TargetLockStrategy.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

using Game::Core::UI::HudViews;
using Game::Weapons::TargetLockStrategy;

namespace {

// Degrees from `forward` to `direction`, negative to the left.
float SignedAngle(engine::Vector3 forward, engine::Vector3 direction) {
    // The angle itself has no sign; the vertical part of the cross product supplies it. Forward
    // (0,0,1) and direction (1,0,0) give y = 1, so +90, to the right.
    const float angle = TargetLockStrategy::Angle(forward, direction);
    return glm::cross(forward, direction).y < 0.0f ? -angle : angle;
}

// The cosine of TargetLockStrategy::Angle, without its arc cosine: 1 where
// that angle is 0 for a (nearly) zero direction.
float Cosine(engine::Vector3 from, engine::Vector3 to) {
    // Dividing by both lengths makes the result independent of distance. The clamp removes
    // rounding beyond the range of a cosine, and the early 1 avoids dividing by almost zero.
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    return denominator < 1e-15f ? 1.0f : std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
}

// An object without a Ship component is never a stopped liner.
bool IsStoppedLiner(const engine::GameObject& ship) {
    const auto* liner = ship.GetComponent<Game::Units::Ship>();
    return liner && liner->IsLinerStopped();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    // The reference yields null once its object is gone, so a missing arrow is passed over.
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

} // namespace

void TargetIndicator::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.bus = container.TryResolve<kit::SignalBus>();
    state.virtualCameraController = container.TryResolve<Game::VirtualCameraController>();
    state.missionSceneController = container.TryResolve<Game::MissionSceneController>();
    state.units = container.TryResolve<Game::Units::IUnitsContainer>();
}

void TargetIndicator::Awake() {
    // Must come before the bus is read, since Inject is what fills it.
    HudViews::InjectFromMission(*this, TemplateName);
    if (kit::SignalBus* bus = _state->bus) {
        // The handler holds `this`; OnDestroy disposes the subscription so that it cannot run on a
        // destroyed indicator.
        _state->subscriptions.Add(bus->Subscribe<Game::LevelStartedSignal>([this] {
            if (Game::Units::IUnitsContainer* units = _state->units) {
                Initialize(units->EnemyShips());
            }
            // Tells Start that the level has already begun, in case the signal arrives before
            // Start runs.
            _state->driven = true;
            SetEnabled(true);
        }));
    }
}

void TargetIndicator::Start() {
    HideArrows();
    if (Game::MissionSceneController* scene = _state->missionSceneController) {
        _state->cam = scene->MissionCamera();
    }
    // Stays disabled until the level starts, unless the signal came first; disabling it then would
    // undo the handler's work.
    if (!_state->driven) {
        SetEnabled(false);
    }
}

void TargetIndicator::OnDestroy() {
    // The delayed call does not depend on this component, so unless killed it would still fill the
    // target list after the indicator is gone.
    _state->initialize.Kill();
    _state->subscriptions.Dispose();
}

TargetIndicatorTargets& TargetIndicator::Targets(engine::Engine& engine) {
    // The list belongs to the engine's services rather than to one indicator, so whoever asks the
    // same engine gets the same list.
    return engine.Service<TargetIndicatorTargets>();
}

void TargetIndicator::Initialize(const std::vector<Game::Units::CoreGameUnit*>& enemyShips) {
    std::vector<engine::Ref<engine::GameObject>> ships;
    ships.reserve(enemyShips.size());
    for (Game::Units::CoreGameUnit* unit : enemyShips) {
        if (unit) {
            ships.emplace_back(unit->gameObject());
        }
    }
    engine::Engine* engine = &gameObject()->engine();
    _state->initialize =
        kit::Tweens::DelayedCall(InitializeDelay, [engine, ships] { Targets(*engine).Set(ships); });
}

bool TargetIndicator::IsVisibleByCamera(const engine::GameObject* shipObject) const {
    const engine::Camera* cam = _state->cam.Get();
    // Checks only the ship's middle against a fixed angle, unlike Update, which also tries bow and
    // stern and follows the field of view.
    if (!shipObject || !cam || IsStoppedLiner(*shipObject)) {
        return false;
    }
    const engine::Transform* view = cam->transform();
    const engine::Vector3 direction = shipObject->transform()->position() - view->position();
    return TargetLockStrategy::Angle(view->forward(), direction) <= VisibleByCameraAngle;
}

void TargetIndicator::HideArrows() {
    SetArrows(false, false);
}

void TargetIndicator::SetArrows(bool left, bool right) {
    SetActive(arrowL, left);
    SetActive(arrowR, right);
}

void TargetIndicator::Update() {
    State& state = *_state;
    const TargetIndicatorTargets& targets = Targets(gameObject()->engine());
    Game::VirtualCamera* active =
        state.virtualCameraController ? state.virtualCameraController->ActiveCamera() : nullptr;
    engine::RigCamera* lens = active ? active->VCam() : nullptr;
    // Without a target list or an active lens there is no limit to measure against, so both arrows
    // go off.
    if (!targets.present || !lens) {
        HideArrows();
        return;
    }
    if (targets.objects.empty()) {
        return;
    }
    const float fov = lens->lens.fieldOfView;
    // Near the middle within `inView` degrees: a cosine at least this large.
    const float inViewCosine = std::cos(fov * CentreShare / 57.29578f);
    state.targetVisible = false;
    // FarAway doubles as the mark for "no ship found": only a ship closer than that can be pointed
    // at.
    float nearest = FarAway;
    engine::Vector3 nearestDirection(0.0f);
    engine::Vector3 forward(0.0f);
    const engine::Camera* cam = state.cam.Get();
    for (const TargetIndicatorTargets::Target& target : targets.objects) {
        const engine::GameObject* ship = target.object.Get();
        if (!ship || !cam) {
            continue;
        }
        // Uses the Ship reference stored with the target, which saves a component lookup per ship
        // and frame.
        if (const Game::Units::Ship* liner = target.liner.Get(); liner && liner->IsLinerStopped()) {
            continue;
        }
        const engine::Transform* view = cam->transform();
        const engine::Vector3 p = ship->transform()->position();
        const engine::Vector3 q = view->position();
        const engine::Vector3 f = view->forward();
        const engine::Vector3 s = ship->transform()->forward();
        // Its middle, bow or stern: the one closest to the view's middle.
        const float closest =
            std::max({Cosine(f, p - q), Cosine(f, p + s * EndsOffset - q), Cosine(f, p - s * EndsOffset - q)});
        // Any ship near the middle of the view hides the arrows, wherever it
        // stands in the list.
        if (closest >= inViewCosine) {
            state.targetVisible = true;
        }
        // Distance and direction use the ship's middle only. On equal distances the earlier ship
        // in the list stays the nearest.
        const float distance = glm::length(p - q);
        if (distance < nearest) {
            nearest = distance;
            nearestDirection = p - q;
            forward = f;
        }
    }
    const float bearing = nearest < FarAway ? SignedAngle(forward, nearestDirection) : 0.0f;
    // The loop has to finish before this choice, as a later ship may be in view even if the
    // nearest is not. A nearest ship at 90 degrees lights the right arrow, one at -170 the left.
    if (state.targetVisible) {
        HideArrows();
    } else if (bearing > 0.0f) {
        SetArrows(false, true);
    } else if (bearing < 0.0f) {
        SetArrows(true, false);
    }
}

TargetIndicator* TargetIndicator::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView(TemplateName, parent);
    // Anchors from 0 to 1 with no size delta stretch the root over its whole parent, so the
    // arrows' anchors refer to the parent's edges.
    root->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    root->SetSizeDelta(engine::Vector2(0.0f));
    auto* indicator = root->gameObject()->AddComponent<TargetIndicator>();
    // Mirrored placement: each arrow is anchored to its own side at half height and moved 90 units
    // inwards, hence the opposite signs. The anchor also decides below which of the two fields
    // receives the object.
    const struct {
        const char* name;
        float anchorX;
        float x;
    } arrows[] = {{"arrowL", 0.0f, 90.0f}, {"arrowR", 1.0f, -90.0f}};
    for (const auto& arrow : arrows) {
        engine::Image* image = engine::UiFactory::CreateImage(arrow.name, root);
        image->rectTransform()->SetAnchors(engine::Vector2(arrow.anchorX, 0.5f), engine::Vector2(arrow.anchorX, 0.5f));
        HudViews::Place(image->rectTransform(), engine::Vector2(arrow.x, 0.0f), engine::Vector2(120.0f, 160.0f));
        image->SetColor(engine::Color(1.0f, 0.3f, 0.2f, 0.9f));
        // The arrows must not catch pointer input meant for what lies beneath them.
        image->raycastTarget = false;
        // Hidden from the start, so no arrow shows before Update has found a direction.
        image->gameObject()->SetActive(false);
        (arrow.anchorX == 0.0f ? indicator->arrowL : indicator->arrowR) = image->gameObject();
    }
    HudViews::EndView(root);
    return indicator;
}
