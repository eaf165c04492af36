/*
 * Runs the air strike panel: aiming, firing and the cooldown between strikes. OnOpening picks up
 * the mission's services and the state of the cooldown, and SetButtonAvailable switches the whole
 * panel between ready and waiting. While ready, LateUpdate looks for an enemy ship near the view
 * direction and stores whether a strike is possible and where. A press uses that stored result,
 * drops the strike, locks the button and starts the timer, whose end makes the panel ready again.
 */
#include "game/battle/hud/results/AirStrikeControlPanel.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/player/cooldowns/LevelCooldownHandler.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/util/time/CooldownHandler.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

void SetActive(engine::Component* component, bool active) {
    if (component) {
        component->gameObject()->SetActive(active);
    }
}

// Flattened to the sea's plane and of unit length; a direction too short to
// have one counts as none.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    // For example (3, 7, 4) becomes (3, 0, 4) with length 5, and so (0.6, 0, 0.8). The limit keeps
    // a target straight above or below from being divided by zero.
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vector3(0.0f);
}

} // namespace

// Any of these may come out null, and the users test for that. The camera's transform is held as a
// Ref and looked up at each use.
void AirStrikeControlPanel::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.bus = container.TryResolve<kit::SignalBus>();
    state.units = container.TryResolve<Units::IUnitsContainer>();
    state.levelCooldownHandler = container.TryResolve<Player::LevelCooldownHandler>();
    auto* scene = container.TryResolve<MissionSceneController>();
    engine::Camera* camera = scene ? scene->MissionCamera() : nullptr;
    state.mainCamRotation = camera ? camera->transform() : nullptr;
}

engine::Transform* AirStrikeControlPanel::Transform() const {
    return transform();
}

engine::GameObject* AirStrikeControlPanel::SceneObject() const {
    return gameObject();
}

void AirStrikeControlPanel::OnCreated() {
    if (engine::Button* fire = _airStrikeButton.Get()) {
        _state->fireClick = fire->onClick.Subscribe([this] { OnAirStrikePressed(); });
    }
}

void AirStrikeControlPanel::OnOpening() {
    State& state = *_state;
    HudViews::InjectFromMission(*this, TemplateName);
    // The former subscription goes first, so opening the panel again doesn't leave two of them.
    state.levelEnded.Dispose();
    if (kit::SignalBus* bus = state.bus) {
        state.levelEnded = bus->Subscribe<Core::LevelEndedSignal>([this] { OnLevelEnded(); });
    }
    SetActive(_container, true);
    SetActive(_airStrikeButton.Get(), true);
    HandleCooldown();
}

// Brings the button in line with the cooldown kept by the level handler, so a panel opened in the
// middle of a cooldown shows as waiting. Without a level handler there is nothing to wait for and
// the button is ready at once.
void AirStrikeControlPanel::HandleCooldown() {
    State& state = *_state;
    // The timer may be the same one as at the last opening; without this, its callbacks would pile
    // up.
    DetachCooldown();
    Player::LevelCooldownHandler* level = state.levelCooldownHandler;
    if (!level) {
        state.cooldownHandler.reset();
        SetButtonAvailable(true);
        return;
    }
    const Player::LevelCooldownHandler::Key key = Player::LevelCooldownHandler::Key::Of(this);
    Player::LevelCooldownHandler::Timer running;
    // Asked before GetOrCreateCooldownHandler, so a key without a timer is seen as such and counts
    // as available. A timer with 12.5 s left blocks the button, one at 0 does not.
    const bool available = !(level->TryGetCooldownHandler(key, running) && running && running->RemainingTime > 0.0);
    state.cooldownHandler = level->GetOrCreateCooldownHandler(key);
    if (CooldownHandler* timer = state.cooldownHandler.get()) {
        state.cooldownCallbacks.Add(timer->OnFinished.Subscribe([this](CooldownHandler&) { SetButtonAvailable(true); }));
        state.cooldownCallbacks.Add(timer->OnUpdate.Subscribe([this](double remaining) {
            if (engine::Text* text = _cooldownText.Get()) {
                // One decimal place: 12.34 shows as 12.3.
                text->SetText(kit::NumberFormat::Format(remaining, "F1"));
            }
        }));
    }
    SetButtonAvailable(available);
}

// Lets go of the callbacks only; the timer itself is not stopped here.
void AirStrikeControlPanel::DetachCooldown() {
    _state->cooldownCallbacks.Clear();
}

// The flag, the button and the two texts change at once, and the animation follows. Ready: the
// square opens from 1.0 to 1.25 s, the crosshair from 1.2 to 1.45 s, then the loops start.
// Waiting: the crosshair shrinks from 0 to 0.25 s, the square from 0.2 to 0.45 s, then the loops
// stop.
void AirStrikeControlPanel::SetButtonAvailable(bool value) {
    State& state = *_state;
    state.isStrikeAvailable = value;
    if (engine::Button* fire = _airStrikeButton.Get()) {
        fire->SetInteractable(value);
    }
    SetActive(_cooldownText.Get(), !value);
    SetActive(_fireText.Get(), value);

    // The earlier animation has to end before a new one is built, as both write the same size and
    // scale.
    state.seq.Kill(true);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    engine::RectTransform* square = _airStrikeSquare.Get();
    engine::Transform* crosshair = _airStrikeCrosshair.Get();
    if (value) {
        if (square) {
            // Set to nothing here, so the square opens from zero whatever size it was left at.
            square->SetSizeDelta(engine::Vector2(0.0f));
            seq.Insert(1.0f, engine::UiTweens::DOSizeDelta(square, _squareOpenSize, 0.25f).SetEase(kit::Ease::OutQuad));
        }
        if (crosshair) {
            crosshair->SetLocalScale(engine::Vector3(0.0f));
            seq.Insert(1.2f, engine::TransformTweens::DOScale(crosshair, 1.0f, 0.25f).SetEase(kit::Ease::OutQuad));
        }
        seq.OnComplete([this] { StartLoopAnimations(); });
    } else {
        if (crosshair) {
            seq.Insert(0.0f, engine::TransformTweens::DOScale(crosshair, 0.0f, 0.25f).SetEase(kit::Ease::InQuad));
        }
        if (square) {
            seq.Insert(0.2f,
                       engine::UiTweens::DOSizeDelta(square, engine::Vector2(0.0f), 0.25f).SetEase(kit::Ease::InQuad));
        }
        // The blinking ends only after the square has closed; the glow is the square's child and
        // shrinks along with it.
        seq.OnComplete([this] {
            _state->loopingSeq.Kill();
            SetActive(_blinkGlow, false);
            SetActive(_airStrikeCoordinates.Get(), false);
        });
    }
    state.seq = seq;
}

void AirStrikeControlPanel::StartLoopAnimations() {
    State& state = *_state;
    SetActive(_airStrikeCoordinates.Get(), true);
    // A second loop beside the first would toggle the same glow and spoil the rhythm.
    state.loopingSeq.Kill();
    SetActive(_blinkGlow, true);
    kit::Sequence blink = kit::Tweens::Sequence();
    blink.SetTarget(this);
    blink.AppendInterval(0.5f);
    blink.SetLoops(-1, kit::LoopType::Restart);
    // Each step of 0.5 s flips the glow. It starts lit, goes dark at 0.5 s and is lit again at 1.0
    // s.
    blink.OnStepComplete([this] {
        if (engine::GameObject* glow = _blinkGlow.Get()) {
            glow->SetActive(!glow->activeSelf());
        }
    });
    state.loopingSeq = blink;
}

void AirStrikeControlPanel::LateUpdate() {
    State& state = *_state;
    engine::Transform* camera = state.mainCamRotation.Get();
    // While the button waits, neither the coordinates nor the target are worked out.
    if (!state.isStrikeAvailable || !camera) {
        return;
    }
    if (engine::Text* coordinates = _airStrikeCoordinates.Get()) {
        const engine::Vector3 angles = camera->eulerAngles();
        // Angles of 12.5 and 270 read "X-12.500-Y-270.000".
        coordinates->SetText("X-" + kit::NumberFormat::Format(angles.x, "F3") + "-Y-" +
                             kit::NumberFormat::Format(angles.y, "F3"));
    }
    // Kept for OnAirStrikePressed, which doesn't search again, so the strike goes where the
    // crosshair last showed green.
    state.suitableForStrike = CheckIfStrikeIsPossible();
    if (engine::Image* image = _airStrikeCrosshairImage.Get()) {
        image->SetColor(state.suitableForStrike ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f)
                                                : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

// Besides its answer, it writes strikeTargetPos when it returns true. The first ship in the
// container's order that lies in view wins, not the nearest. On false the old position stays, but
// the press handler won't use it.
bool AirStrikeControlPanel::CheckIfStrikeIsPossible() {
    State& state = *_state;
    engine::Transform* camera = state.mainCamRotation.Get();
    if (!state.units || !camera) {
        return false;
    }
    for (Units::CoreGameUnit* unit : state.units->EnemyShips()) {
        if (!unit || !CheckIfPlayerLooksAtTheTarget(*unit->transform())) {
            continue;
        }
        if (const auto* ship = unit->GetComponent<Units::Ship>()) {
            state.strikeTargetPos = ship->transform()->position();
        } else {
            // Ahead of the camera itself: a point measured from the world's
            // origin lands wherever the level happens to be built.
            state.strikeTargetPos = camera->position() + camera->forward() * FallbackDistance;
        }
        return true;
    }
    return false;
}

// Both directions are flat and of unit length, so the dot product is the cosine of the angle
// between them, whatever the height: 1 for a ship dead ahead, 0 for one at right angles. A
// threshold of 0.9, for instance, would admit about 26 degrees to either side. Distance plays no
// part.
bool AirStrikeControlPanel::CheckIfPlayerLooksAtTheTarget(const engine::Transform& target) const {
    const engine::Transform* camera = _state->mainCamRotation.Get();
    if (!camera) {
        return false;
    }
    const engine::Vector3 toTarget = Flat(target.position() - camera->position());
    const engine::Vector3 forward = Flat(camera->forward());
    return glm::dot(toTarget, forward) > _infoDetectionThreshold;
}

void AirStrikeControlPanel::OnAirStrikePressed() {
    State& state = *_state;
    if (!state.suitableForStrike) {
        return;
    }
    engine::InstantiateParams at;
    at.position = state.strikeTargetPos;
    at.rotation = engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    gameObject()->engine().Prefabs().Instantiate(sceneViewPrefab, at);
    // Locks the button before the timer starts; the timer's OnFinished callback opens it again.
    SetButtonAvailable(false);
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    const float cooldown =
        config && config->InitFinished()
            ? config->Get<Pellan::PellanKeltaIntegration::Load::BoostersConfiguration>().AirSupportCooldown
            : DefaultAirSupportCooldown;
    if (state.levelCooldownHandler) {
        // The same key as in HandleCooldown, so this runs the timer that the callbacks were
        // attached to.
        state.levelCooldownHandler->RunTimer(Player::LevelCooldownHandler::Key::Of(this), cooldown);
    }
}

// Two calls, because the button sits beside the container under the root and hiding one leaves the
// other.
void AirStrikeControlPanel::Hide() {
    SetActive(_container, false);
    SetActive(_airStrikeButton.Get(), false);
}

void AirStrikeControlPanel::OnLevelEnded() {
    Hide();
}

// The click, signal, timer and tween callbacks all capture this panel, so each must be released
// before it goes.
void AirStrikeControlPanel::OnDestroyed() {
    State& state = *_state;
    state.fireClick.Dispose();
    state.levelEnded.Dispose();
    DetachCooldown();
    state.seq.Kill();
    state.loopingSeq.Kill();
}

Lumarth::UIFramework::ScreenInfo AirStrikeControlPanel::RegisterTemplate(engine::Engine& engine) {
    // The strike's own object: dropped where the ship is.
    engine.Prefabs().Register(std::string(StrikeTemplateName), [](engine::GameObject&) {});
    const std::string name(TemplateName);
    // The function builds the panel's object tree whenever the template is instantiated, and wires
    // each part into the field that the methods above test before use.
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<AirStrikeControlPanel>();

        engine::RectTransform* container = engine::UiFactory::CreateStretched("_container", rect);
        panel->_container = container->gameObject();
        engine::Image* square = engine::UiFactory::CreateImage("_airStrikeSquare", container);
        square->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 0.15f));
        square->raycastTarget = false;
        square->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
        panel->_airStrikeSquare = square->rectTransform();
        engine::Image* glow = engine::UiFactory::CreateImage("_blinkGlow", square->rectTransform());
        // Anchored to the square's corners with no extra size, so the glow follows the square as
        // it opens and closes.
        glow->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        glow->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
        glow->SetColor(engine::Color(1.0f, 0.2f, 0.2f, 0.3f));
        glow->raycastTarget = false;
        glow->gameObject()->SetActive(false);
        panel->_blinkGlow = glow->gameObject();
        engine::Image* crosshair = engine::UiFactory::CreateImage("_airStrikeCrosshair", container);
        HudViews::Place(crosshair->rectTransform(), engine::Vector2(0.0f), engine::Vector2(96.0f));
        crosshair->raycastTarget = false;
        panel->_airStrikeCrosshair = crosshair->transform();
        panel->_airStrikeCrosshairImage = crosshair;
        engine::Text* coordinates = engine::UiFactory::CreateText("_airStrikeCoordinates", container, "");
        HudViews::Place(coordinates->rectTransform(), engine::Vector2(0.0f, -300.0f), engine::Vector2(600.0f, 60.0f));
        // Stays hidden until StartLoopAnimations, after the opening animation.
        coordinates->gameObject()->SetActive(false);
        panel->_airStrikeCoordinates = coordinates;

        // Bottom left, where the left thumb rests while the right aims.
        engine::Button* fire = engine::UiFactory::CreateButton("_airStrikeButton", rect);
        auto* fireRect = fire->GetComponent<engine::RectTransform>();
        fireRect->SetAnchors(engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f));
        fireRect->SetAnchoredPosition(engine::Vector2(160.0f, 0.0f));
        fireRect->SetSizeDelta(engine::Vector2(220.0f));
        engine::Text* fireText = engine::UiFactory::CreateText("_fireText", fireRect, "Strike");
        HudViews::Place(fireText->rectTransform(), engine::Vector2(0.0f), engine::Vector2(200.0f, 80.0f));
        engine::Text* cooldownText = engine::UiFactory::CreateText("_cooldownText", fireRect, "");
        // Takes the same place as the fire text. SetButtonAvailable shows one and hides the other.
        HudViews::Place(cooldownText->rectTransform(), engine::Vector2(0.0f), engine::Vector2(200.0f, 80.0f));
        cooldownText->gameObject()->SetActive(false);
        panel->_airStrikeButton = fire;
        panel->_fireText = fireText;
        panel->_cooldownText = cooldownText;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only the air-support booster opens it.
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
