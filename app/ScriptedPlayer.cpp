#include "app/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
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
#include "game/battle/player/vehicle/PlayerVehicle.h"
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
#include "game/core/ui/UIManager.h"
#include "game/core/util/time/CooldownHandler.h"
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

float ScriptedPlayer::StraightRunLeft(engine::Vector3 position, engine::Vector3 velocity,
                                      const std::vector<engine::Vector3>& route) {
    constexpr float None = std::numeric_limits<float>::infinity();
    const engine::Vector3 v = Flat(velocity);
    const float speed = glm::length(v);
    if (route.size() < 2 || speed < 1e-3f) {
        return None;
    }
    // The point it heads for is the one most nearly straight ahead.
    float bestAlignment = 0.0f;
    float distance = None;
    for (const engine::Vector3& point : route) {
        const engine::Vector3 to = Flat(point - position);
        const float length = glm::length(to);
        if (length < 1e-3f) {
            continue;
        }
        const float alignment = glm::dot(to, v) / (length * speed);
        if (alignment > bestAlignment) {
            bestAlignment = alignment;
            distance = length;
        }
    }
    // Heading for none of its points, it is between legs: no straight run.
    constexpr float Aligned = 0.97f;
    if (bestAlignment < Aligned) {
        return 0.0f;
    }
    return std::max(0.0f, distance - RoutePointReach);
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
    float speed = 0.0f;
    float lifeTime = 0.0f;
    const bool loaded = Torpedo(*gun, speed, lifeTime);
    const std::optional<Option> found = ChooseTarget(muzzle, loaded, speed, lifeTime);
    if (!found) {
        Steer(0.0f);
        _aim.reset();
        return;
    }
    const BattleView::UnitState& ship = found->State;
    // A ship the torpedo cannot catch is aimed at where it is now.
    const engine::Vector3 aimPoint = found->Meet ? *found->Meet : ship.Position;
    const float bearing = BattleView::HeadingOf(Flat(aimPoint - muzzle));
    const float error = engine::Mathf::DeltaAngle(BattleView::HeadingOf(Flat(pointing)), bearing);
    Steer(std::clamp(error / FullStickError, -1.0f, 1.0f));
    _aim = Aim{ship.Unit, ship.Name, bearing, glm::length(Flat(ship.Position - muzzle)),
               found->Meet ? static_cast<double>(found->Run) : 0.0};
    // A player kept waiting by ships out of reach tries a long shot in the
    // end, so a level that cannot be won still runs out of torpedoes.
    const bool impatient = now >= _lastShotAt + Patience;
    if ((found->Good || (found->InReach && impatient)) && std::fabs(error) <= FireTolerance && Ready(*gun)) {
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

bool ScriptedPlayer::Steady(const BattleView::UnitState& state, double now) {
    const float course = BattleView::HeadingOf(Flat(state.Velocity));
    const float speed = glm::length(Flat(state.Velocity));
    auto track = std::find_if(_tracks.begin(), _tracks.end(), [&](const Track& t) { return t.Unit == state.Unit; });
    if (track == _tracks.end()) {
        // Seen once, its turn is not known yet: taken as turning.
        _tracks.push_back({state.Unit, course, now, 0.0f, speed, 0.0f, false});
        return false;
    }
    const double elapsed = now - track->At;
    if (elapsed > 0.0) {
        track->TurnRate =
            static_cast<float>(std::fabs(engine::Mathf::DeltaAngle(track->Course, course)) / elapsed);
        track->Acceleration = static_cast<float>(std::fabs(speed - track->Speed) / elapsed);
        track->Course = course;
        track->Speed = speed;
        track->At = now;
        track->Seen = true;
    }
    return track->Seen && track->TurnRate <= SteadyTurnRate && track->Acceleration <= SteadyAcceleration;
}

std::optional<ScriptedPlayer::Option> ScriptedPlayer::ChooseTarget(engine::Vector3 from, bool loaded, float speed,
                                                                   float lifeTime) {
    const double now = engine::Time::time();
    std::vector<BattleView::UnitState> units = _view.Units();
    // Tracks of ships gone are forgotten; the pointers are only compared.
    std::erase_if(_tracks, [&units](const Track& t) {
        return std::none_of(units.begin(), units.end(),
                            [&t](const BattleView::UnitState& u) { return u.Unit == t.Unit && u.Alive; });
    });
    std::optional<Option> best;
    float bestDistance = 0.0f;
    for (BattleView::UnitState& state : units) {
        if (!state.Enemy || !state.Ship || !state.Alive) {
            continue;
        }
        const bool steady = Steady(state, now);
        if (Engaged(state.Unit)) {
            continue;
        }
        Option option;
        float run = 0.0f;
        option.Meet = loaded ? Intercept(from, state.Position, state.Velocity, speed, run) : std::nullopt;
        option.Run = option.Meet ? run : 0.0f;
        // A torpedo that would die on its way is not fired: the ship may
        // come closer.
        option.InReach = option.Meet && run <= lifeTime * ReachShare;
        if (option.InReach && steady) {
            const float sailed = glm::length(Flat(state.Velocity)) * run;
            const float straight = state.Route ? StraightRunLeft(state.Position, state.Velocity, *state.Route)
                                               : std::numeric_limits<float>::infinity();
            option.Good = sailed + TurnMargin <= straight;
        }
        const float distance = glm::length(Flat(state.Position - from));
        option.State = std::move(state);
        // Ties go to the earlier spawn: the same choice every run.
        bool better = false;
        if (!best) {
            better = true;
        } else if (option.Good != best->Good) {
            better = option.Good;
        } else if (option.Meet.has_value() != best->Meet.has_value()) {
            better = option.Meet.has_value();
        } else if (option.Meet) {
            better = option.Run < best->Run;
        } else {
            better = distance < bestDistance;
        }
        if (better) {
            best = std::move(option);
            bestDistance = distance;
        }
    }
    return best;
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
