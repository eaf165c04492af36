#include "app/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/BattleStory.h"
#include "app/BattleView.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "game/battle/hud/standins/JoystickPanelStandIn.h"
#include "game/battle/hud/types/IJoystickPanel.h"
#include "game/battle/player/cooldowns/PlayerWeaponCooldownHandler.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/PlayerVehicle.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/StatNames.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/time/CooldownHandler.h"
#include "game/core/ui/UIManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace app {
namespace {

using Game::Units::CoreGameUnit;
using Game::Weapons::IGunController;

engine::Vector3 Flat(engine::Vector3 v) {
    return {v.x, 0.0f, v.z};
}

// Where the shot leaves from and which way the launcher points.
bool Muzzle(IGunController& gun, engine::Vector3& position, engine::Vector3& forward) {
    Game::Weapons::IGun* body = gun.ControlledGun();
    if (!body) {
        return false;
    }
    const auto barrels = body->Barrels();
    engine::Transform* muzzle = !barrels.empty() && barrels.front() ? barrels.front().Get() : body->Transform();
    if (!muzzle) {
        return false;
    }
    position = muzzle->position();
    forward = muzzle->forward();
    return true;
}

Game::Core::UI::JoystickPanelStandIn* Joystick() {
    Game::Core::UIManager* ui = nullptr;
    Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, ui);
    Game::Core::UI::IJoystickPanel* panel = nullptr;
    if (!ui || !ui->IsOpen<Game::Core::UI::IJoystickPanel>() || !ui->TryGetScreen(panel)) {
        return nullptr;
    }
    return dynamic_cast<Game::Core::UI::JoystickPanelStandIn*>(panel);
}

} // namespace

ScriptedPlayer::ScriptedPlayer(BattleView& view) : _view(view) {}

ScriptedPlayer::~ScriptedPlayer() {
    // The panel and the bus may be gone with the game; the subscriptions
    // know that, the stick is left to them.
    _subscriptions.Clear();
}

std::optional<engine::Vector3> ScriptedPlayer::Intercept(engine::Vector3 from, engine::Vector3 target,
                                                         engine::Vector3 velocity, float speed, float& time) {
    const engine::Vector3 d = Flat(target - from);
    const engine::Vector3 v = Flat(velocity);
    // |d + v t| = speed t: a t^2 + b t + c = 0.
    const float a = glm::dot(v, v) - speed * speed;
    const float b = 2.0f * glm::dot(d, v);
    const float c = glm::dot(d, d);
    float t = -1.0f;
    if (std::fabs(a) < 1e-6f) {
        if (std::fabs(b) > 1e-6f) {
            t = -c / b;
        }
    } else {
        const float discriminant = b * b - 4.0f * a * c;
        if (discriminant >= 0.0f) {
            const float root = std::sqrt(discriminant);
            const float t1 = (-b - root) / (2.0f * a);
            const float t2 = (-b + root) / (2.0f * a);
            const float low = std::min(t1, t2);
            const float high = std::max(t1, t2);
            t = low > 0.0f ? low : high;
        }
    }
    if (!(t > 0.0f) || !std::isfinite(t)) {
        return std::nullopt;
    }
    time = t;
    return target + v * t;
}

void ScriptedPlayer::Subscribe() {
    kit::SignalBus* bus = _view.MissionBus();
    if (bus == _subscribedBus) {
        return;
    }
    _subscriptions.Clear();
    _subscribedBus = bus;
    _pressed = false;
    _pressedFor.reset();
    if (!bus) {
        return;
    }
    _subscriptions.Add(bus->Subscribe<Game::Weapons::PlayerFiredSignal>(
        [this](const Game::Weapons::PlayerFiredSignal& signal) { OnFired(signal); }));
    _subscriptions.Add(bus->Subscribe<Game::Weapons::IUnitHealthDamagedSignal>(
        [this](const Game::Weapons::IUnitHealthDamagedSignal& signal) { OnHit(signal); }));
}

void ScriptedPlayer::Play() {
    Subscribe();
    const double now = engine::Time::time();
    if (!_playing) {
        _playing = true;
        _lastShotAt = now;
    }
    std::erase_if(_engagements, [now](const Engagement& e) { return !e.Target || now >= e.Until; });
    // The press lasts one frame: a single-shot launcher fires once per pull.
    if (_pressed) {
        PressFire(false);
    }
    Game::Player::PlayerVehicle* vehicle = _view.Vehicle();
    IGunController* gun = _view.CurrentGun();
    engine::Vector3 muzzle{0.0f};
    engine::Vector3 pointing{0.0f};
    if (!vehicle || !gun || !Muzzle(*gun, muzzle, pointing)) {
        Steer(0.0f);
        _aim.reset();
        return;
    }
    const std::optional<BattleView::UnitState> found = ChooseTarget(muzzle);
    if (!found) {
        Steer(0.0f);
        _aim.reset();
        return;
    }
    float speed = 0.0f;
    float lifeTime = 0.0f;
    const bool loaded = Torpedo(*gun, speed, lifeTime);
    float run = 0.0f;
    std::optional<engine::Vector3> meet =
        loaded ? Intercept(muzzle, found->Position, found->Velocity, speed, run) : std::nullopt;
    // A torpedo that would die on its way is not fired: the ship may come
    // closer.
    const bool inReach = meet && run <= lifeTime * ReachShare;
    // A ship the torpedo cannot catch is aimed at where it is now.
    const engine::Vector3 aimPoint = meet ? *meet : found->Position;
    const float bearing = BattleView::HeadingOf(Flat(aimPoint - muzzle));
    const float error = engine::Mathf::DeltaAngle(BattleView::HeadingOf(Flat(pointing)), bearing);
    Steer(std::clamp(error / FullStickError, -1.0f, 1.0f));
    _aim = Aim{found->Unit, found->Name, bearing, glm::length(Flat(found->Position - muzzle)), meet ? run : 0.0};
    // A player kept waiting by ships out of reach tries a long shot in the
    // end, so a level that cannot be won still runs out of torpedoes.
    const bool impatient = now >= _lastShotAt + Patience;
    if ((inReach || (meet && impatient)) && std::fabs(error) <= FireTolerance && Ready(*gun)) {
        _pressedFor = _aim;
        PressFire(true);
    }
}

void ScriptedPlayer::Stop() {
    _playing = false;
    if (_pressed) {
        PressFire(false);
    }
    Steer(0.0f);
    _aim.reset();
    _pressedFor.reset();
    _engagements.clear();
}

void ScriptedPlayer::OnFired(const Game::Weapons::PlayerFiredSignal& signal) {
    ++_shots;
    _lastShotAt = engine::Time::time();
    std::string ammunition = "an unknown ammunition";
    if (signal.AmmoFiredSignal && signal.AmmoFiredSignal->Ammo()) {
        ammunition = signal.AmmoFiredSignal->Ammo()->Identifier();
    }
    const std::optional<Aim> aim = _pressedFor ? _pressedFor : _aim;
    _pressedFor.reset();
    char line[256];
    if (aim) {
        std::snprintf(line, sizeof line, "shot %d, %s at %s, bearing %.1f, range %.0f m", _shots, ammunition.c_str(),
                      aim->TargetName.c_str(), static_cast<double>(aim->Bearing), static_cast<double>(aim->Range));
        for (const auto& unit : _view.Units()) {
            if (unit.Unit == aim->Target) {
                _engagements.push_back({engine::Ref<CoreGameUnit>(unit.Unit), engine::Time::time() + aim->Run +
                                                                                  MissMargin});
            }
        }
    } else {
        std::snprintf(line, sizeof line, "shot %d, %s at no target", _shots, ammunition.c_str());
    }
    BattleStory::Line(line);
}

void ScriptedPlayer::OnHit(const Game::Weapons::IUnitHealthDamagedSignal& signal) {
    Game::Units::IGameUnit* receiver = signal.Receiver();
    CoreGameUnit* unit = receiver ? receiver->CoreGameUnit() : nullptr;
    // A ship that was hit is free for the next shot, should it still float.
    std::erase_if(_engagements, [unit](const Engagement& e) { return e.Target.Get() == unit; });
}

bool ScriptedPlayer::Engaged(const CoreGameUnit* unit) const {
    return std::any_of(_engagements.begin(), _engagements.end(),
                       [unit](const Engagement& e) { return e.Target.Get() == unit; });
}

std::optional<BattleView::UnitState> ScriptedPlayer::ChooseTarget(engine::Vector3 from) const {
    std::optional<BattleView::UnitState> nearest;
    float best = 0.0f;
    for (BattleView::UnitState& state : _view.Units()) {
        if (!state.Enemy || !state.Ship || !state.Alive || Engaged(state.Unit)) {
            continue;
        }
        const float distance = glm::length(Flat(state.Position - from));
        // Ties go to the earlier spawn: the same choice every run.
        if (!nearest || distance < best) {
            best = distance;
            nearest = std::move(state);
        }
    }
    return nearest;
}

bool ScriptedPlayer::Ready(IGunController& gun) const {
    if (gun.IsReloading() || !gun.CanFire()) {
        return false;
    }
    // The fire button does not press while the gun or its ammunition cools
    // down.
    kit::DiContainer* mission = _view.MissionContainer();
    auto* cooldowns = mission ? mission->TryResolve<Game::Player::PlayerWeaponCooldownHandler>() : nullptr;
    if (!cooldowns) {
        return true;
    }
    Game::Player::PlayerWeaponCooldownHandler::Timer timer;
    if (Game::Weapons::IGun* body = gun.ControlledGun();
        body && cooldowns->TryGetCooldownHandler(*body, timer) && timer && timer->IsTimerActive) {
        return false;
    }
    const Game::Weapons::MagazineInfo magazine = gun.ControlledGun()->CurrentMagazine();
    if (magazine.AmmoBlueprint() && cooldowns->TryGetCooldownHandler(*magazine.AmmoBlueprint(), timer) && timer &&
        timer->IsTimerActive) {
        return false;
    }
    return true;
}

bool ScriptedPlayer::Torpedo(IGunController& gun, float& speed, float& lifeTime) const {
    Game::Weapons::IGun* body = gun.ControlledGun();
    const Game::Weapons::MagazineInfo magazine = body ? body->CurrentMagazine() : Game::Weapons::MagazineInfo();
    Game::Weapons::AmmoBlueprint* ammo = magazine.AmmoBlueprint();
    if (!ammo || ammo->Projectiles().empty() || !ammo->Projectiles().front()) {
        return false;
    }
    const Game::Weapons::ProjectileBlueprint& projectile = *ammo->Projectiles().front();
    kit::DiContainer* mission = _view.MissionContainer();
    auto* stats = mission ? mission->TryResolve<Game::Weapons::StatHandler>() : nullptr;
    // With the player's upgrades on it, as the projectile will read it.
    speed = stats ? stats->GetValueFor(Game::Player::PlayerConstants::PlayerOwnershipKey, projectile,
                                       Game::Weapons::StatNames::Of(Game::Weapons::ProjectileStatType::MuzzleVelocity))
                  : projectile.StatData().MuzzleVelocity();
    lifeTime = projectile.ObjectData().LifeTime();
    return speed > 0.0f;
}

void ScriptedPlayer::Steer(float input) {
    Game::Core::UI::JoystickPanelStandIn* stick = Joystick();
    if (!stick) {
        if (input != 0.0f && !_noStickSaid) {
            _noStickSaid = true;
            kit::Log::Warning("[Runner] No joystick is open: the scripted player cannot turn the launcher");
        }
        return;
    }
    if (input != _stick || stick->Input().x != input) {
        stick->SetInput(engine::Vector2(input, 0.0f));
        _stick = input;
    }
}

void ScriptedPlayer::PressFire(bool pressed) {
    kit::SignalBus* bus = _view.MissionBus();
    if (!bus) {
        return;
    }
    _pressed = pressed;
    bus->Fire(Game::Weapons::FireButtonStateChangedSignal{pressed});
}

} // namespace app
