#include "app/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "app/BattleStory.h"
#include "app/BattleView.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiAutomation.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hud/abilities/AbilityButton.h"
#include "game/battle/hud/abilities/PlayerAbilityButtonPanel.h"
#include "game/battle/hud/abilities/TopViewUnitSelectionPanel.h"
#include "game/battle/hud/results/UnitSelectionHandle.h"
#include "game/battle/hud/results/UnitSelectionScreen.h"
#include "game/battle/hud/types/IAimSelectionScreen.h"
#include "game/battle/hud/types/ISkipBombingPanel.h"
#include "game/battle/hud/types/IUnitSelectionScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/device/InputDevice.h"
#include "engine/device/ScreenService.h"
#include "game/core/util/ui/UIExtensions.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IPlayerAbilityButtonPanel.h"
#include "game/battle/player/guidance/ProjectileGuidanceController.h"
#include "game/battle/player/types/AbilityType.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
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
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/time/CooldownHandler.h"
#include "game/menus/common/ButtonBase.h"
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

// The fire button of the open fire panel, whichever gun panel answers it.
Game::Menus::ButtonBase* FireButton() {
    Game::Core::UIManager* ui = nullptr;
    Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, ui);
    Game::Core::UI::IGunFirePanel* panel = nullptr;
    if (!ui || !ui->IsOpen<Game::Core::UI::IGunFirePanel>() || !ui->TryGetScreen(panel)) {
        return nullptr;
    }
    return &panel->FireButton();
}

Game::Core::UI::IJoystickPanel* Joystick() {
    Game::Core::UIManager* ui = nullptr;
    Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, ui);
    Game::Core::UI::IJoystickPanel* panel = nullptr;
    if (!ui || !ui->IsOpen<Game::Core::UI::IJoystickPanel>() || !ui->TryGetScreen(panel)) {
        return nullptr;
    }
    return panel;
}

} // namespace

ScriptedPlayer::ScriptedPlayer(BattleView& view) : _view(view) {}

float ScriptedPlayer::Elevation(engine::Vector3 direction) {
    const float level = glm::length(Flat(direction));
    return std::atan2(direction.y, level) * 57.29577951308232f;
}

bool ScriptedPlayer::PitchSettled(float elevation, double now) {
    // The pitch that stopped moving under a pushed stick is at its end.
    const bool pushed = std::fabs(_stick.y) >= 0.1f;
    if (!pushed || std::fabs(elevation - _pitchSeen) > 0.05f) {
        _pitchSeen = elevation;
        _pitchSeenAt = now;
        return false;
    }
    return now - _pitchSeenAt >= PitchSettleTime;
}

ScriptedPlayer::~ScriptedPlayer() {
    // The panel and the bus may be gone with the game; the subscriptions
    // know that, the stick is left to them.
    _subscriptions.Clear();
}

namespace {

// The first time after now at which a shot of `speed` meets a target at
// offset `d` moving at `v`: |d + v t| = speed t, so a t^2 + b t + c = 0.
std::optional<float> InterceptTime(engine::Vector3 d, engine::Vector3 v, float speed) {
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
    return t;
}

} // namespace

std::optional<engine::Vector3> ScriptedPlayer::Intercept(engine::Vector3 from, engine::Vector3 target,
                                                         engine::Vector3 velocity, float speed, float& time) {
    const engine::Vector3 v = Flat(velocity);
    const std::optional<float> t = InterceptTime(Flat(target - from), v, speed);
    if (!t) {
        return std::nullopt;
    }
    time = *t;
    return target + v * *t;
}

std::optional<engine::Vector3> ScriptedPlayer::Intercept3D(engine::Vector3 from, engine::Vector3 target,
                                                           engine::Vector3 velocity, float speed, float& time) {
    // As over the water, but with the height kept.
    const std::optional<float> t = InterceptTime(target - from, velocity, speed);
    if (!t) {
        return std::nullopt;
    }
    time = *t;
    return target + velocity * *t;
}

std::string ScriptedPlayer::WantedGun(const std::vector<BattleView::UnitState>& units,
                                      const std::vector<std::string>& guns, const std::string& current) {
    const bool flying = std::any_of(units.begin(), units.end(), [](const BattleView::UnitState& u) {
        return u.Enemy && u.Alive && u.Aerial;
    });
    const bool afloat = std::any_of(units.begin(), units.end(), [](const BattleView::UnitState& u) {
        return u.Enemy && u.Alive && (u.Ship || u.Static);
    });
    const auto has = [&guns](const std::string& id) { return std::find(guns.begin(), guns.end(), id) != guns.end(); };
    if (flying) {
        if (current != TorpedoLauncherId && has(current)) {
            return {};
        }
        for (const std::string& id : guns) {
            if (id != TorpedoLauncherId) {
                return id == current ? std::string() : id;
            }
        }
        return {};
    }
    if (afloat && current != TorpedoLauncherId && has(TorpedoLauncherId)) {
        return TorpedoLauncherId;
    }
    return {};
}

float ScriptedPlayer::Motion::SpeedAfter(float seconds) const {
    if (TimeConstant <= 0.0f) {
        return Speed;
    }
    return TopSpeed - (TopSpeed - Speed) * std::exp(-seconds / TimeConstant);
}

float ScriptedPlayer::Motion::DistanceAfter(float seconds) const {
    if (TimeConstant <= 0.0f) {
        return Speed * seconds;
    }
    return TopSpeed * seconds - (TopSpeed - Speed) * TimeConstant * (1.0f - std::exp(-seconds / TimeConstant));
}

engine::Vector3 ScriptedPlayer::Motion::Offset(float distance) const {
    if (Path.size() < 2) {
        return Flat(Direction) * distance;
    }
    float left = distance;
    for (size_t i = 0; i + 1 < Path.size(); ++i) {
        const engine::Vector3 leg = Path[i + 1] - Path[i];
        const float length = glm::length(leg);
        if (length < 1e-3f) {
            continue;
        }
        if (left <= length || i + 2 == Path.size()) {
            return Path[i] - Path.front() + leg / length * left;
        }
        left -= length;
    }
    return Flat(Direction) * distance;
}

float ScriptedPlayer::Motion::PathLength() const {
    float length = 0.0f;
    for (size_t i = 0; i + 1 < Path.size(); ++i) {
        length += glm::length(Path[i + 1] - Path[i]);
    }
    return length;
}

std::vector<engine::Vector3> ScriptedPlayer::PathAhead(engine::Vector3 position,
                                                       const std::vector<engine::Vector3>& path) {
    std::vector<engine::Vector3> ahead;
    if (path.size() < 2) {
        return ahead;
    }
    const engine::Vector3 at = Flat(position);
    size_t nearest = 0;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const engine::Vector3 a = Flat(path[i]);
        const engine::Vector3 leg = Flat(path[i + 1]) - a;
        const float length2 = glm::dot(leg, leg);
        const float along = length2 > 0.0f ? std::clamp(glm::dot(at - a, leg) / length2, 0.0f, 1.0f) : 0.0f;
        const float distance = glm::length(at - (a + leg * along));
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = i;
        }
    }
    ahead.push_back(at);
    for (size_t i = nearest + 1; i < path.size(); ++i) {
        ahead.push_back(Flat(path[i]));
    }
    return ahead;
}

float ScriptedPlayer::PathRunLeft(const Motion& motion, const std::vector<engine::Vector3>* route) {
    if (motion.Path.size() < 2) {
        return std::numeric_limits<float>::infinity();
    }
    float distance = motion.PathLength();
    // The path ends at the route point the ship heads for.
    const engine::Vector3 end = motion.Path.back();
    const engine::Vector3 last = motion.Path[motion.Path.size() - 1] - motion.Path[motion.Path.size() - 2];
    size_t heading = route ? route->size() : 0;
    for (size_t i = 0; route && i < route->size(); ++i) {
        if (glm::length(Flat((*route)[i]) - end) < RoutePointReach / 2.0f) {
            heading = i;
            break;
        }
    }
    if (heading < (route ? route->size() : 0) && glm::length(last) > 1e-3f) {
        const float bendCosine = std::cos(glm::radians(SlightBend));
        engine::Vector3 course = last / glm::length(last);
        engine::Vector3 at = end;
        for (size_t step = 1; step < route->size(); ++step) {
            const engine::Vector3 next = Flat((*route)[(heading + 1) % route->size()]);
            const engine::Vector3 leg = next - at;
            const float length = glm::length(leg);
            if (length < 1e-3f || glm::dot(course, leg / length) < bendCosine) {
                break;
            }
            course = leg / length;
            distance += length;
            at = next;
            heading = (heading + 1) % route->size();
        }
    }
    return std::max(0.0f, distance - RoutePointReach);
}

std::optional<engine::Vector3> ScriptedPlayer::Intercept(engine::Vector3 from, engine::Vector3 target,
                                                         const Motion& motion, float speed, float maxTime,
                                                         float& time) {
    if (!(speed > 0.0f)) {
        return std::nullopt;
    }
    const engine::Vector3 start = Flat(target - from);
    // How far the torpedo is short of the ship after t: positive until it
    // gets there.
    auto shortfall = [&](float t) { return glm::length(start + motion.Offset(motion.DistanceAfter(t))) - speed * t; };
    constexpr float Step = 0.1f;
    float low = 0.0f;
    float high = -1.0f;
    for (float t = Step; t <= maxTime + Step; t += Step) {
        if (shortfall(t) <= 0.0f) {
            high = t;
            break;
        }
        low = t;
    }
    if (high < 0.0f) {
        return std::nullopt;
    }
    for (int i = 0; i < 30; ++i) {
        const float middle = (low + high) / 2.0f;
        (shortfall(middle) <= 0.0f ? high : low) = middle;
    }
    time = high;
    return target + motion.Offset(motion.DistanceAfter(high));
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
    size_t heading = route.size();
    for (size_t i = 0; i < route.size(); ++i) {
        const engine::Vector3 to = Flat(route[i] - position);
        const float length = glm::length(to);
        if (length < 1e-3f) {
            continue;
        }
        const float alignment = glm::dot(to, v) / (length * speed);
        if (alignment > bestAlignment) {
            bestAlignment = alignment;
            distance = length;
            heading = i;
        }
    }
    // Heading for none of its points, it is between legs: no straight run.
    constexpr float Aligned = 0.97f;
    if (bestAlignment < Aligned) {
        return 0.0f;
    }
    // The ships take their points in order, round and round. A point where
    // the course bends by little is sailed through as if straight on.
    const float bendCosine = std::cos(glm::radians(SlightBend));
    engine::Vector3 course = Flat(route[heading] - position) / distance;
    for (size_t step = 1; step < route.size(); ++step) {
        const engine::Vector3& at = route[heading];
        const engine::Vector3 leg = Flat(route[(heading + 1) % route.size()] - at);
        const float length = glm::length(leg);
        if (length < 1e-3f || glm::dot(course, leg / length) < bendCosine) {
            break;
        }
        course = leg / length;
        distance += length;
        heading = (heading + 1) % route.size();
    }
    return std::max(0.0f, distance - RoutePointReach);
}

bool ScriptedPlayer::Obstructed(engine::Vector3 from, engine::Vector3 meet, float speed, float run,
                                const std::vector<BattleView::UnitState>& units, const CoreGameUnit* target,
                                const std::vector<Sinking>& sinking) {
    const engine::Vector3 toMeet = Flat(meet - from);
    const float distance = glm::length(toMeet);
    if (distance < 1e-3f || speed <= 0.0f) {
        return false;
    }
    const engine::Vector3 direction = toMeet / distance;
    constexpr float Step = 0.2f;
    for (const BattleView::UnitState& unit : units) {
        if (unit.Static) {
            if (unit.Unit == target || unit.Radius <= 0.0f) {
                continue;
            }
            for (float t = 0.0f; t <= run + Step; t += Step) {
                const engine::Vector3 torpedo = Flat(from) + direction * std::min(speed * t, distance);
                if (glm::length(torpedo - Flat(unit.Position + unit.Velocity * t)) < unit.Radius + Clearance) {
                    return true;
                }
            }
            continue;
        }
        // A live enemy is fair game until it sinks, if it is to.
        float sinksAfter = 0.0f;
        if (unit.Alive && unit.Enemy) {
            const auto sinks = std::find_if(sinking.begin(), sinking.end(),
                                            [&unit](const Sinking& s) { return s.Unit == unit.Unit; });
            if (sinks == sinking.end()) {
                continue;
            }
            sinksAfter = std::max(0.0f, sinks->After);
        }
        if (unit.Unit == target || !unit.Ship) {
            continue;
        }
        // A wreck that has dived under the torpedoes' water line, however it
        // is tilted, is out of their way.
        if (!unit.Alive && unit.Position.y + unit.Length / 2.0f + HullAboveWater < -DeepestRun) {
            continue;
        }
        const float heading = unit.Heading / 57.29577951308232f;
        const engine::Vector3 axis(std::sin(heading), 0.0f, std::cos(heading));
        // The hull as a capsule along its heading.
        const float beam = unit.Beam > 0.0f ? unit.Beam : 20.0f;
        const float half = std::max(0.0f, (unit.Length - beam) / 2.0f);
        const float reach = beam / 2.0f + Clearance;
        for (float t = sinksAfter; t <= run + Step; t += Step) {
            const engine::Vector3 torpedo = Flat(from) + direction * std::min(speed * t, distance);
            // A ship to sink stops where it is struck.
            const float sailing = unit.Alive && unit.Enemy ? sinksAfter : t;
            const engine::Vector3 centre = Flat(unit.Position + unit.Velocity * sailing);
            const float along = std::clamp(glm::dot(torpedo - centre, axis), -half, half);
            if (glm::length(torpedo - (centre + axis * along)) < reach) {
                return true;
            }
        }
    }
    return false;
}

void ScriptedPlayer::Subscribe() {
    kit::SignalBus* bus = _view.MissionBus();
    if (bus == _subscribedBus) {
        return;
    }
    _subscriptions.Clear();
    _subscribedBus = bus;
    if (!_heldPath.empty()) {
        engine::UiAutomation::Release(_heldPath);
        _heldPath.clear();
    }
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
    // The skip bombing's top view takes the screen: nothing else to do
    // until a ship is picked for the planes.
    if (AnswerSkipBombing(now)) {
        LetGo();
        return;
    }
    if (!_playing) {
        _playing = true;
        _lastShotAt = now;
        _lastRoundAt = now;
        _spendTorpedoes = _view.TorpedoesEndTheLevel();
        _oneShipAtATime = _view.IsTutorial();
    }
    std::erase_if(_engagements, [now](const Engagement& e) { return !e.Target || now >= e.Until; });
    Game::Player::PlayerVehicle* vehicle = _view.Vehicle();
    IGunController* gun = _view.CurrentGun();
    engine::Vector3 muzzle{0.0f};
    engine::Vector3 pointing{0.0f};
    if (!vehicle || !gun || !Muzzle(*gun, muzzle, pointing)) {
        LetGo();
        return;
    }
    if (Guide()) {
        return;
    }
    const std::string current = gun->ControlledGun()->Identifier();
    {
        const std::vector<BattleView::UnitState> seen = _view.Units();
        PickGun(seen, current, now);
        UseAbilities(seen, muzzle, pointing, now);
    }
    // Switched while the launcher reloads, the reload would load the old
    // ammunition again: the switch waits for the launcher to be ready.
    if (_nextAmmunition && current == TorpedoLauncherId && Ready(*gun)) {
        _nextAmmunition = false;
        if (kit::SignalBus* bus = _view.MissionBus()) {
            // The ammunition switch's own request, as its button sends it.
            bus->Fire(Game::Weapons::AmmunitionSwitchRequestSignal{true});
        }
    }
    if (current != TorpedoLauncherId) {
        _aim.reset();
        PlayGun(*gun, muzzle, pointing, now);
        return;
    }
    EndBurst();
    // The press lasts one frame: a single-shot launcher fires once per pull.
    if (_pressed) {
        PressFire(false);
    }
    float speed = 0.0f;
    float lifeTime = 0.0f;
    const bool loaded = Torpedo(*gun, speed, lifeTime);
    if (_oneShipAtATime && !TakeLessonTarget(muzzle, pointing)) {
        Steer(0.0f, 0.0f);
        _aim.reset();
        return;
    }
    const std::optional<Option> found = ChooseTarget(muzzle, loaded, speed, lifeTime);
    if (!found) {
        Steer(0.0f, 0.0f);
        _aim.reset();
        return;
    }
    const BattleView::UnitState& ship = found->State;
    // A ship the torpedo cannot catch is aimed at where it is now.
    const engine::Vector3 aimPoint = found->Meet ? *found->Meet : ship.Position;
    const float bearing = BattleView::HeadingOf(Flat(aimPoint - muzzle));
    const float error = engine::Mathf::DeltaAngle(BattleView::HeadingOf(Flat(pointing)), bearing);
    // The launcher is pitched at the ship's water line: under water the
    // torpedo climbs from the boat's depth to its running depth on the way;
    // at sea it runs on the surface whatever the small pitch.
    const float elevation = Elevation(pointing);
    const float wanted = Elevation(aimPoint - muzzle);
    const float pitchError = wanted - elevation;
    const bool pitchHeld = PitchSettled(elevation, now);
    // The stick pushed up looks down, as through a periscope.
    if (_raiseSight) {
        // An ability that strikes the ship in the sight is ready: the view
        // turns onto the ship itself and sweeps its pitch until a ship is in
        // the sight, and no torpedo goes meanwhile.
        const float onShip = engine::Mathf::DeltaAngle(BattleView::HeadingOf(Flat(pointing)),
                                                       BattleView::HeadingOf(Flat(ship.Position - muzzle)));
        // The pitch sweeps from one end of its travel to the other.
        if (pitchHeld && now >= _sweptAt + SweepTurnaround) {
            _sweepUp = !_sweepUp;
            _sweptAt = now;
        }
        Steer(std::clamp(onShip / FullStickError, -1.0f, 1.0f), _sweepUp ? 1.0f : -1.0f);
        _aim.reset();
        return;
    }
    Steer(std::clamp(error / FullStickError, -1.0f, 1.0f), std::clamp(-pitchError / FullStickError, -1.0f, 1.0f));
    _aim = Aim{ship.Unit, ship.Name, bearing, glm::length(Flat(ship.Position - muzzle)),
               found->Meet ? static_cast<double>(found->Run) : 0.0};
    // A player kept waiting by ships out of reach tries a long shot in the
    // end, so a level that cannot be won still runs out of torpedoes.
    const bool impatient = now >= _lastShotAt + (_spendTorpedoes ? SpendPatience : Patience);
    // A launcher at the end of its pitch fires from there.
    const bool pitched = std::fabs(pitchError) <= PitchTolerance || pitchHeld;
    // Where the last torpedo fired ends the level, a torpedo kept is worth
    // nothing: one that may not reach is fired all the same.
    const bool spend = _spendTorpedoes && impatient && found->Meet.has_value();
    if ((found->Good || (found->InReach && found->Foreseen && impatient) || spend) &&
        std::fabs(error) <= FireTolerance &&
        pitched && Ready(*gun)) {
        _pressedFor = _aim;
        PressFire(true);
    }
}

void ScriptedPlayer::PickGun(const std::vector<BattleView::UnitState>& units, const std::string& current,
                             double now) {
    const std::string wanted = WantedGun(units, _view.ActiveGuns(), current);
    kit::SignalBus* bus = _view.MissionBus();
    if (wanted.empty() || !bus || (wanted == _askedGun && now < _askedAt + SwitchRetry)) {
        return;
    }
    _askedGun = wanted;
    _askedAt = now;
    EndBurst();
    if (_pressed) {
        PressFire(false);
    }
    kit::Log::Info("[Runner] The scripted player switches from " + current + " to " + wanted);
    // The gun switch's own request, as its button sends it.
    bus->Fire(Game::Weapons::GunSwitchRequestSignal(wanted));
}

engine::Vector3 ScriptedPlayer::Flying(const BattleView::UnitState& state, double now) {
    auto flight =
        std::find_if(_flights.begin(), _flights.end(), [&](const Drift& d) { return d.Unit == state.Unit; });
    if (flight == _flights.end()) {
        _flights.push_back({state.Unit, {{now, state.Position}}});
        return engine::Vector3(0.0f);
    }
    auto& seen = flight->Seen;
    if (now > seen.back().first) {
        seen.emplace_back(now, state.Position);
    }
    size_t oldest = seen.size();
    for (size_t i = seen.size(); i-- > 0;) {
        if (now - seen[i].first >= FlightWindow) {
            oldest = i;
            break;
        }
    }
    if (oldest == seen.size()) {
        return engine::Vector3(0.0f);
    }
    seen.erase(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(oldest));
    const double elapsed = now - seen.front().first;
    return elapsed > 0.0 ? (state.Position - seen.front().second) / static_cast<float>(elapsed)
                         : engine::Vector3(0.0f);
}

void ScriptedPlayer::PlayGun(IGunController& gun, engine::Vector3 muzzle, engine::Vector3 pointing, double now) {
    const std::vector<BattleView::UnitState> units = _view.Units();
    std::erase_if(_flights, [&units](const Drift& d) {
        return std::none_of(units.begin(), units.end(),
                            [&d](const BattleView::UnitState& u) { return u.Unit == d.Unit && u.Alive; });
    });
    float speed = 0.0f;
    float lifeTime = 0.0f;
    const bool loaded = Torpedo(gun, speed, lifeTime);
    // The nearest aircraft; ties to the earlier spawn.
    const BattleView::UnitState* target = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    engine::Vector3 velocity{0.0f};
    for (const BattleView::UnitState& state : units) {
        if (!(state.Enemy && state.Alive && state.Aerial)) {
            continue;
        }
        const engine::Vector3 flying = Flying(state, now);
        const float distance = glm::length(state.Position - muzzle);
        if (distance < nearest) {
            nearest = distance;
            target = &state;
            velocity = flying;
        }
    }
    if (!target) {
        EndBurst();
        if (_pressed) {
            PressFire(false);
        }
        Steer(0.0f, 0.0f);
        return;
    }
    float run = 0.0f;
    std::optional<engine::Vector3> lead =
        loaded ? Intercept3D(muzzle, target->Position, velocity, speed, run) : std::nullopt;
    const bool inReach = lead && (lifeTime <= 0.0f || run <= lifeTime);
    const engine::Vector3 aimPoint = lead ? *lead : target->Position;
    const float bearing = BattleView::HeadingOf(Flat(aimPoint - muzzle));
    const float error = engine::Mathf::DeltaAngle(BattleView::HeadingOf(Flat(pointing)), bearing);
    const float elevation = Elevation(pointing);
    const float wanted = Elevation(aimPoint - muzzle);
    const float pitchError = wanted - elevation;
    const bool pitchHeld = PitchSettled(elevation, now);
    // A gun's camera pitches by the stick: pushed up, it looks up. The lead
    // moves across the sky, so the stick also keeps up with its rate (the
    // stick's full throw turns GunTurnRate and GunPitchRate degrees a second).
    float bearingRate = 0.0f;
    float pitchRate = 0.0f;
    if (_lead && _lead->Target == target->Unit && now > _lead->At) {
        const auto elapsed = static_cast<float>(now - _lead->At);
        bearingRate = engine::Mathf::DeltaAngle(_lead->Bearing, bearing) / elapsed;
        pitchRate = (wanted - _lead->Elevation) / elapsed;
    }
    _lead = Lead{target->Unit, now, bearing, wanted};
    Steer(std::clamp(error / FullStickError + bearingRate / GunTurnRate, -1.0f, 1.0f),
          std::clamp(pitchError / FullStickError + pitchRate / GunPitchRate, -1.0f, 1.0f));
    const bool onIt = std::fabs(error) <= GunTolerance && (std::fabs(pitchError) <= GunTolerance || pitchHeld);
    // Held, the trigger keeps firing at the gun's own rate.
    const bool canFire = _pressed ? !gun.IsReloading() : Ready(gun);
    // Aircraft that circle out of reach until they are shot at come in on
    // their attack passes: after a while without a round, a burst at them.
    const bool waitedLong = now >= _lastRoundAt + GunPatience;
    if (!(onIt && (inReach || waitedLong) && canFire)) {
        EndBurst();
        if (_pressed) {
            PressFire(false);
        }
        return;
    }
    if (!_burst || _burst->TargetName != target->Name) {
        EndBurst();
        _burst = Burst{target->Name, "", 0, bearing, wanted, glm::length(target->Position - muzzle)};
    }
    // A gun fires while its trigger is held: the finger stays on the button.
    if (!_pressed) {
        PressFire(true);
    }
}

float ScriptedPlayer::GuidanceTurn(engine::Vector3 position, engine::Vector3 forward, engine::Vector3 target,
                                   engine::Vector3 velocity, float speed) {
    float run = 0.0f;
    const std::optional<engine::Vector3> meet = Intercept(position, target, velocity, speed, run);
    const engine::Vector3 aim = meet ? *meet : target;
    if (glm::length(Flat(aim - position)) < 1e-3f || glm::length(Flat(forward)) < 1e-6f) {
        return 0.0f;
    }
    const float error =
        engine::Mathf::DeltaAngle(BattleView::HeadingOf(Flat(forward)), BattleView::HeadingOf(Flat(aim - position)));
    return std::clamp(error / FullStickError, -1.0f, 1.0f);
}

bool ScriptedPlayer::Guide() {
    kit::DiContainer* mission = _view.MissionContainer();
    auto* guidance = mission ? mission->TryResolve<Game::Player::ProjectileGuidanceController>() : nullptr;
    if (!guidance || !guidance->IsGuiding()) {
        _guidingSaid = false;
        return false;
    }
    if (_pressed) {
        PressFire(false);
    }
    const std::vector<Game::Weapons::IProjectile*> shots = guidance->ControlledProjectiles();
    const CoreGameUnit* target = _guidedTarget.Get();
    BattleView::UnitState ship;
    for (const BattleView::UnitState& state : _view.Units()) {
        if (state.Unit == target) {
            ship = state;
        }
    }
    auto* shot = shots.empty() ? nullptr : dynamic_cast<Game::Weapons::ProjectileBase*>(shots.front());
    if (!shot || !ship.Unit || !ship.Alive) {
        Steer(0.0f, 0.0f);
        return true;
    }
    if (!_guidingSaid) {
        _guidingSaid = true;
        BattleStory::Line("guidance: steering the guided shot onto " + ship.Name);
    }
    const engine::Rigidbody* body = shot->Rigidbody();
    const engine::Vector3 velocity = body ? body->velocity() : engine::Vector3(0.0f);
    const float speed = glm::length(Flat(velocity));
    const engine::Vector3 heading = speed > 1e-3f ? velocity : shot->transform()->forward();
    Steer(GuidanceTurn(shot->transform()->position(), heading, ship.Position, ship.Velocity, std::max(speed, 1.0f)),
          0.0f);
    return true;
}

void ScriptedPlayer::UseAbilities(const std::vector<BattleView::UnitState>& units, engine::Vector3 muzzle,
                                  engine::Vector3 pointing, double now) {
    _raiseSight = false;
    const bool enemyLeft = std::any_of(units.begin(), units.end(),
                                       [](const BattleView::UnitState& u) { return u.Enemy && u.Alive && !u.Static; });
    if (!enemyLeft || now < _abilityTappedAt + AbilityRetry) {
        return;
    }
    Game::Core::UIManager* ui = nullptr;
    Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, ui);
    Game::Core::UI::IPlayerAbilityButtonPanel* panel = nullptr;
    if (!ui || !ui->IsOpen<Game::Core::UI::IPlayerAbilityButtonPanel>() || !ui->TryGetScreen(panel)) {
        return;
    }
    auto* row = dynamic_cast<Game::Core::UI::PlayerAbilityButtonPanel*>(panel);
    if (!row) {
        return;
    }
    // The dive takes the boat down to its launcher: a player keeps the
    // gun up while planes fly, and dives once only ships are left.
    const bool planeFlies = std::any_of(units.begin(), units.end(),
                                        [](const BattleView::UnitState& u) { return u.Enemy && u.Alive && u.Aerial; });
    for (Game::Core::UI::AbilityButton* button : row->Buttons()) {
        // The skip bombing asks for a ship on its own selection screen,
        // answered by AnswerSkipBombing: only while a ship is left for it.
        const bool shipLeft = std::any_of(units.begin(), units.end(), [](const BattleView::UnitState& u) {
            return u.Enemy && u.Alive && u.Ship;
        });
        // A strike falls on the ship in the abilities' sight: it waits for
        // a ship in it. The charm wave flies straight ahead: it waits for
        // the launcher to be on a ship.
        const Game::AbilityType type = button ? button->Type() : Game::AbilityType::Unidentified;
        const bool aimed = type == Game::AbilityType::Ram || type == Game::AbilityType::RocketBarrage ||
                           type == Game::AbilityType::Zeppelin;
        if (!button || !button->IsInteractable() || !button->button ||
            (type == Game::AbilityType::SkipBombPlanes && !shipLeft) ||
            (type == Game::AbilityType::Diving && planeFlies)) {
            continue;
        }
        if (type == Game::AbilityType::Charm && !ShipAhead(units, muzzle, pointing)) {
            continue;
        }
        if (aimed && !ShipInSight(*ui)) {
            // The view is raised for a while; a sight that finds no ship
            // gives the torpedoes their turn before it is tried again.
            if (shipLeft && now >= _sightRestUntil) {
                if (_sightRaisedSince < 0.0) {
                    _sightRaisedSince = now;
                }
                if (now < _sightRaisedSince + SightPatience) {
                    _raiseSight = true;
                } else {
                    _sightRaisedSince = -1.0;
                    _sightRestUntil = now + SightRest;
                }
            }
            continue;
        }
        _sightRaisedSince = -1.0;
        _abilityTappedAt = now;
        const std::string name = Game::AbilityTypeName(button->Type());
        const engine::UiTapResult tap = engine::UiAutomation::Tap(button->button->gameObject());
        if (tap) {
            kit::Log::Info("[Runner] The scripted player taps the " + name + " ability's button");
        } else {
            kit::Log::Info("[Runner] The " + name + " ability's button took no tap: " + tap.reason);
        }
        return;
    }
}

bool ScriptedPlayer::ShipAhead(const std::vector<BattleView::UnitState>& units, engine::Vector3 from,
                               engine::Vector3 pointing) {
    const float heading = BattleView::HeadingOf(Flat(pointing));
    return std::any_of(units.begin(), units.end(), [&](const BattleView::UnitState& u) {
        return u.Enemy && u.Alive && u.Ship &&
               std::fabs(engine::Mathf::DeltaAngle(heading, BattleView::HeadingOf(Flat(u.Position - from)))) <=
                   AheadTolerance;
    });
}

bool ScriptedPlayer::ShipInSight(Game::Core::UIManager& ui) {
    Game::Core::UI::IAimSelectionScreen* sight = nullptr;
    return ui.IsOpen<Game::Core::UI::IAimSelectionScreen>() && ui.TryGetScreen(sight) &&
           sight->SelectedTarget() != nullptr;
}

bool ScriptedPlayer::AnswerSkipBombing(double now) {
    Game::Core::UIManager* ui = nullptr;
    Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, ui);
    Game::Core::UI::ISkipBombingPanel* open = nullptr;
    if (!ui || !ui->IsOpen<Game::Core::UI::ISkipBombingPanel>() || !ui->TryGetScreen(open)) {
        _skipBombTarget = nullptr;
        _skipBombFired = false;
        _panFinger.reset();
        _panEngine = nullptr;
        return false;
    }
    auto* panel = dynamic_cast<Game::Core::UI::TopViewUnitSelectionPanel*>(open);
    Game::Core::UI::IUnitSelectionScreen* chooser = nullptr;
    auto* selection = ui->IsOpen<Game::Core::UI::IUnitSelectionScreen>() && ui->TryGetScreen(chooser)
                          ? dynamic_cast<Game::Core::UI::UnitSelectionScreen*>(chooser)
                          : nullptr;
    if (!panel || !open->IsInitialized() || !selection || !selection->IsInitialized() || _skipBombFired ||
        now < _skipBombTappedAt + AbilityRetry) {
        return true;
    }
    const std::vector<Game::Units::CoreGameUnit*> selected = selection->SelectedUnits();
    if (_skipBombTarget && std::find(selected.begin(), selected.end(), _skipBombTarget) != selected.end()) {
        // The ship is marked: the planes go on the fire button.
        engine::Button* fire = panel->fireButton.Get();
        if (fire && engine::UiAutomation::Check(fire->gameObject())) {
            _skipBombTappedAt = now;
            const engine::UiTapResult tap = engine::UiAutomation::Tap(fire->gameObject());
            if (tap) {
                _skipBombFired = true;
                kit::Log::Info("[Runner] The scripted player sends the skip-bombing planes at " +
                               _view.NameOf(_skipBombTarget));
            } else {
                kit::Log::Info("[Runner] The skip bombing's fire button took no tap: " + tap.reason);
            }
        }
        return true;
    }
    // The ship a player sends the planes at: the enemy ship with the most
    // health left that the top view marks.
    Game::Units::CoreGameUnit* best = nullptr;
    int bestHealth = -1;
    for (const BattleView::UnitState& unit : _view.Units()) {
        if (unit.Enemy && unit.Alive && unit.Ship && unit.Health > bestHealth && selection->HandleOf(unit.Unit)) {
            best = unit.Unit;
            bestHealth = unit.Health;
        }
    }
    if (!best) {
        LiftPanFinger();
        return true;
    }
    engine::GameObject* marker = selection->HandleOf(best)->gameObject();
    const engine::UiTapResult check = engine::UiAutomation::Check(marker);
    if (check) {
        if (LiftPanFinger()) {
            return true; // the view comes to rest before the tap
        }
        _skipBombTarget = best;
        _skipBombTappedAt = now;
        const engine::UiTapResult tap = engine::UiAutomation::Tap(marker);
        if (tap) {
            kit::Log::Info("[Runner] The scripted player picks " + _view.NameOf(best) +
                           " on the skip bombing's top view");
        } else {
            kit::Log::Info("[Runner] The marker of " + _view.NameOf(best) + " took no tap: " + tap.reason);
        }
        return true;
    }
    if (check.status == engine::UiTapStatus::OffScreen || check.status == engine::UiTapStatus::Covered) {
        PanTowards(*marker);
    }
    return true;
}

void ScriptedPlayer::PanTowards(engine::GameObject& marker) {
    auto* rect = dynamic_cast<engine::RectTransform*>(marker.transform());
    if (!rect) {
        return;
    }
    auto& screen = marker.engine().Service<engine::ScreenService>();
    auto& input = marker.engine().Service<engine::InputDevice>();
    const engine::Vector2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    const engine::Vector3 at = rect->WorldCenter();
    // The sea under the finger follows it: the marker is dragged toward the
    // middle of the screen, a little at a time.
    const engine::Vector2 wanted = size * 0.5f - engine::Vector2(at.x, at.y);
    const float length = glm::length(wanted);
    if (length < 1.0f) {
        return;
    }
    const engine::Vector2 step = wanted * (std::min(length, PanStep) / length);
    if (_panFinger) {
        const engine::Vector2 next = *_panFinger + step;
        if (next.x >= 0.0f && next.y >= 0.0f && next.x <= size.x && next.y <= size.y) {
            input.TouchMove(PanFingerId, next);
            _panFinger = next;
            return;
        }
        // At the screen's edge: the finger is lifted and put down again.
        LiftPanFinger();
        return;
    }
    // A pan starts only on the sea, off every control: the finger goes down
    // on the side the drag moves away from.
    for (int row = 1; row < PanGrid; ++row) {
        for (int column = 1; column < PanGrid; ++column) {
            const engine::Vector2 cell(size.x * static_cast<float>(column) / PanGrid,
                                       size.y * static_cast<float>(row) / PanGrid);
            const engine::Vector2 start(step.x > 0.0f ? cell.x * 0.5f : size.x - cell.x * 0.5f,
                                        step.y > 0.0f ? cell.y * 0.5f : size.y - cell.y * 0.5f);
            if (!Game::Core::UIExtensions::IsOverUI(start)) {
                input.TouchDown(PanFingerId, start);
                _panFinger = start;
                _panEngine = &marker.engine();
                return;
            }
        }
    }
}

bool ScriptedPlayer::LiftPanFinger() {
    if (!_panFinger) {
        return false;
    }
    if (_panEngine) {
        _panEngine->Service<engine::InputDevice>().TouchUp(PanFingerId);
    }
    _panFinger.reset();
    _panEngine = nullptr;
    return true;
}

void ScriptedPlayer::EndBurst() {
    if (!_burst) {
        return;
    }
    const Burst burst = *_burst;
    _burst.reset();
    if (burst.Rounds == 0) {
        return;
    }
    ++_bursts;
    char line[256];
    std::snprintf(line, sizeof line, "burst %d, %d rounds of %s at %s, bearing %.1f, elevation %.1f, range %.0f m",
                  _bursts, burst.Rounds, burst.Ammunition.c_str(), burst.TargetName.c_str(),
                  static_cast<double>(burst.Bearing), static_cast<double>(burst.Elevation),
                  static_cast<double>(burst.Range));
    BattleStory::Line(line);
}

void ScriptedPlayer::LetGo() {
    EndBurst();
    if (_pressed) {
        PressFire(false);
    }
    Steer(0.0f, 0.0f);
    _aim.reset();
}

void ScriptedPlayer::Stop() {
    _playing = false;
    LetGo();
    _pressedFor.reset();
    _engagements.clear();
}

void ScriptedPlayer::OnFired(const Game::Weapons::PlayerFiredSignal& signal) {
    std::string ammunition = "an unknown ammunition";
    if (signal.AmmoFiredSignal && signal.AmmoFiredSignal->Ammo()) {
        ammunition = signal.AmmoFiredSignal->Ammo()->Identifier();
    }
    // A gun's rounds are told by the burst, not one line each.
    if (_burst) {
        _lastRoundAt = engine::Time::time();
        ++_burst->Rounds;
        _burst->Ammunition = ammunition;
        return;
    }
    ++_shots;
    _lastShotAt = engine::Time::time();
    const std::optional<Aim> aim = _pressedFor ? _pressedFor : _aim;
    _pressedFor.reset();
    char line[256];
    if (aim) {
        std::snprintf(line, sizeof line, "shot %d, %s at %s, bearing %.1f, range %.0f m", _shots, ammunition.c_str(),
                      aim->TargetName.c_str(), static_cast<double>(aim->Bearing), static_cast<double>(aim->Range));
        // Where the level's own torpedoes are its clock, the stock's premium
        // ones would only make it longer: those are kept for other levels.
        if (_tryEachAmmunition && !_spendTorpedoes) {
            _nextAmmunition = true;
        }
        for (const auto& unit : _view.Units()) {
            if (unit.Unit == aim->Target) {
                _guidedTarget = engine::Ref<CoreGameUnit>(unit.Unit);
                const double now = engine::Time::time();
                _engagements.push_back({engine::Ref<CoreGameUnit>(unit.Unit), now + aim->Run, now + aim->Run + MissMargin});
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

bool ScriptedPlayer::Judge(const BattleView::UnitState& state, double now, Motion& motion, engine::Vector3& seen) {
    seen = Flat(state.Velocity);
    const Sample sample{now, BattleView::HeadingOf(Flat(state.Velocity)), glm::length(Flat(state.Velocity)),
                        Flat(state.Position)};
    auto track = std::find_if(_tracks.begin(), _tracks.end(), [&](const Track& t) { return t.Unit == state.Unit; });
    if (track == _tracks.end()) {
        // Seen once, its turn is not known yet: taken as turning.
        _tracks.push_back({state.Unit, {sample}});
        return false;
    }
    std::vector<Sample>& samples = track->Samples;
    if (now > samples.back().At) {
        samples.push_back(sample);
    }
    // The newest samples at least one and two windows old are compared with
    // this one; the ones before those are no longer needed.
    auto newestAtLeast = [&](double age) {
        for (size_t i = samples.size(); i-- > 0;) {
            if (now - samples[i].At >= age) {
                return i;
            }
        }
        return samples.size();
    };
    const size_t oldest = newestAtLeast(2.0 * SteadyWindow);
    if (oldest == samples.size()) {
        return false;
    }
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(oldest));
    const size_t middle = newestAtLeast(SteadyWindow);
    const Sample& first = samples.front();
    const Sample& half = samples[middle];
    const double elapsed = now - first.At;
    seen = (sample.Position - first.Position) / static_cast<float>(elapsed);
    const float averageSpeed = (first.Speed + half.Speed + sample.Speed) / 3.0f;
    if (std::fabs(glm::length(seen) - averageSpeed) > std::max(SeenSpeedSlack, SeenSpeedShare * averageSpeed)) {
        return false;
    }
    const float turnRate =
        static_cast<float>(std::fabs(engine::Mathf::DeltaAngle(first.Course, sample.Course)) / elapsed);
    if (half.At <= first.At || now <= half.At) {
        return false;
    }
    if (sample.Speed < 1e-3f) {
        motion.Direction = engine::Vector3(0.0f, 0.0f, 1.0f);
    } else {
        motion.Direction = Flat(state.Velocity) / sample.Speed;
    }
    // Along its path, if it heads along it; a ship that turns off it, or
    // without one, is foreseen only while it sails straight.
    motion.Path = state.Path ? PathAhead(state.Position, *state.Path) : std::vector<engine::Vector3>();
    if (motion.Path.size() >= 2) {
        const engine::Vector3 leg = motion.Path[1] - motion.Path[0];
        const float length = glm::length(leg);
        if (length < 1e-3f || glm::dot(leg / length, motion.Direction) < std::cos(glm::radians(PathHeading))) {
            motion.Path.clear();
        }
    }
    if (turnRate > SteadyTurnRate && motion.Path.size() < 2) {
        return false;
    }
    motion.Speed = sample.Speed;
    motion.TopSpeed = sample.Speed;
    motion.TimeConstant = 0.0f;
    const float early = static_cast<float>((half.Speed - first.Speed) / (half.At - first.At));
    const float late = static_cast<float>((sample.Speed - half.Speed) / (now - half.At));
    if (std::fabs(early) <= SteadyAcceleration && std::fabs(late) <= SteadyAcceleration) {
        return true;
    }
    // Closing on a speed: the change of speed eases off in step with the
    // speed still to gain, a = (top - v) / T.
    const bool easing = (early > late && late > 0.0f) || (early < late && late < 0.0f);
    if (!easing) {
        return false;
    }
    const float earlySpeed = (half.Speed + first.Speed) / 2.0f;
    const float lateSpeed = (sample.Speed + half.Speed) / 2.0f;
    const float timeConstant = (lateSpeed - earlySpeed) / (early - late);
    if (!(timeConstant > 0.2f && timeConstant < 60.0f)) {
        return false;
    }
    motion.TimeConstant = timeConstant;
    motion.TopSpeed = lateSpeed + late * timeConstant;
    return motion.TopSpeed > 0.0f;
}

engine::Vector3 ScriptedPlayer::Drifting(const BattleView::UnitState& state, double now) {
    auto drift = std::find_if(_drifts.begin(), _drifts.end(), [&](const Drift& d) { return d.Unit == state.Unit; });
    if (drift == _drifts.end()) {
        _drifts.push_back({state.Unit, {{now, state.Position}}});
        return engine::Vector3(0.0f);
    }
    auto& seen = drift->Seen;
    if (now > seen.back().first) {
        seen.emplace_back(now, state.Position);
    }
    // The newest sight at least a second old, and none before it.
    size_t oldest = seen.size();
    for (size_t i = seen.size(); i-- > 0;) {
        if (now - seen[i].first >= 2.0 * SteadyWindow) {
            oldest = i;
            break;
        }
    }
    if (oldest == seen.size()) {
        return engine::Vector3(0.0f);
    }
    seen.erase(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(oldest));
    const double elapsed = now - seen.front().first;
    return elapsed > 0.0 ? Flat(state.Position - seen.front().second) / static_cast<float>(elapsed)
                         : engine::Vector3(0.0f);
}

bool ScriptedPlayer::ClosesOn(const BattleView::UnitState& state, engine::Vector3 from, float& arrives) {
    const engine::Vector3 toVehicle = Flat(from - state.Position);
    const float distance = glm::length(toVehicle);
    const float drift = glm::length(Flat(state.Velocity));
    const float radius = state.Static ? state.Radius : state.Length / 2.0f;
    if (!(state.Static || state.Ship) || radius <= 0.0f || drift < DriftSpeed || distance < 1e-3f) {
        return false;
    }
    if (glm::dot(toVehicle / distance, Flat(state.Velocity) / drift) < std::cos(glm::radians(DriftAim))) {
        return false;
    }
    arrives = std::max(0.0f, distance - radius) / drift;
    return true;
}

bool ScriptedPlayer::TakeLessonTarget(engine::Vector3 from, engine::Vector3 pointing) {
    if (!_engagements.empty()) {
        return false;
    }
    const std::vector<BattleView::UnitState> units = _view.Units();
    const bool afloat = std::any_of(units.begin(), units.end(), [this](const BattleView::UnitState& u) {
        return u.Unit == _lessonTarget.Get() && u.Alive;
    });
    if (afloat) {
        return true;
    }
    _lessonTarget = nullptr;
    const float view = BattleView::HeadingOf(Flat(pointing));
    float nearest = std::numeric_limits<float>::infinity();
    for (const BattleView::UnitState& state : units) {
        if (!state.Enemy || !state.Alive || !state.Ship) {
            continue;
        }
        const float off = std::fabs(engine::Mathf::DeltaAngle(view, BattleView::HeadingOf(Flat(state.Position - from))));
        if (off < nearest) {
            nearest = off;
            _lessonTarget = state.Unit;
        }
    }
    return true;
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
    std::erase_if(_drifts, [&units](const Drift& d) {
        return std::none_of(units.begin(), units.end(),
                            [&d](const BattleView::UnitState& u) { return u.Unit == d.Unit; });
    });
    for (BattleView::UnitState& state : units) {
        if (state.Static) {
            state.Velocity = Drifting(state, now);
        }
    }
    std::vector<Sinking> sinking;
    for (const Engagement& engagement : _engagements) {
        if (const CoreGameUnit* unit = engagement.Target.Get()) {
            sinking.push_back({unit, static_cast<float>(engagement.Hits - now)});
        }
    }
    std::optional<Option> best;
    float bestDistance = 0.0f;
    for (const BattleView::UnitState& state : units) {
        const bool target = state.Enemy && state.Alive && (state.Ship || state.Static);
        if (!target) {
            continue;
        }
        Motion motion;
        engine::Vector3 seen = state.Velocity;
        const bool judged = state.Ship && Judge(state, now, motion, seen);
        // What sails or drifts straight at the vehicle (a ramming ship, an
        // iceberg) is met on its way in, however it changes its speed: the
        // sooner it arrives, the sooner it is taken, and once it is near, a
        // torpedo after every reload until one strikes it.
        BattleView::UnitState closing = state;
        closing.Velocity = seen;
        float arrives = 0.0f;
        const bool threat = ClosesOn(closing, from, arrives);
        if (Engaged(state.Unit) && !(threat && arrives <= SalvoWithin)) {
            continue;
        }
        if (_lessonTarget && state.Unit != _lessonTarget.Get()) {
            continue;
        }
        if (!state.Ship && !threat) {
            continue;
        }
        Option option;
        float run = 0.0f;
        if (loaded) {
            // A ship whose sailing cannot be foreseen is led as if it kept
            // moving as it was seen to.
            option.Meet = judged && !threat ? Intercept(from, state.Position, motion, speed, lifeTime, run)
                                            : Intercept(from, state.Position, seen, speed, run);
        }
        option.Run = option.Meet ? run : 0.0f;
        option.Foreseen = judged || threat;
        // A torpedo that would die on its way is not fired: the ship may
        // come closer. Nor one that a wreck or a ship of another side
        // stands in the way of.
        option.InReach = option.Meet && run <= lifeTime * ReachShare &&
                         !Obstructed(from, *option.Meet, speed, run, units, state.Unit, sinking);
        if (threat) {
            option.Good = option.InReach;
        } else if (option.InReach && judged) {
            const float sailed = motion.DistanceAfter(run);
            const float straight = motion.Path.size() >= 2 ? PathRunLeft(motion, state.Route)
                                   : state.Route ? StraightRunLeft(state.Position, state.Velocity, *state.Route)
                                                 : std::numeric_limits<float>::infinity();
            // Led along its path, it is not led off it where the path bends.
            option.Good = sailed + (motion.Path.size() >= 2 ? 0.0f : TurnMargin) <= straight;
        }
        if (threat) {
            option.WindowLeft = arrives;
        } else if (option.Good) {
            // How long a torpedo could still catch it from here: the ship
            // whose chance goes first is fired at first.
            option.WindowLeft = std::numeric_limits<float>::infinity();
            for (float later : {2.0f, 4.0f, 6.0f, 8.0f, 12.0f, 16.0f, 20.0f}) {
                Motion then = motion;
                then.Speed = motion.SpeedAfter(later);
                const float sailed = motion.DistanceAfter(later);
                const engine::Vector3 ahead = state.Position + motion.Offset(sailed);
                then.Path = PathAhead(ahead, then.Path);
                float laterRun = 0.0f;
                if (!Intercept(from, ahead, then, speed, lifeTime * ReachShare, laterRun)) {
                    option.WindowLeft = later;
                    break;
                }
            }
        }
        const float distance = glm::length(Flat(state.Position - from));
        option.State = state;
        // Ties go to the earlier spawn: the same choice every run.
        bool better = false;
        if (!best) {
            better = true;
        } else if (option.Good != best->Good) {
            better = option.Good;
        } else if (option.Good && option.WindowLeft != best->WindowLeft) {
            better = option.WindowLeft < best->WindowLeft;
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

// The thumb on the HUD's joystick: the stick moves as the finger does.
void ScriptedPlayer::Steer(float turn, float pitch) {
    const engine::Vector2 input(turn, pitch);
    if (!_thumb.Hold(Joystick(), input)) {
        if (input != engine::Vector2(0.0f) && !_noStickSaid) {
            _noStickSaid = true;
            kit::Log::Warning("[Runner] No joystick is open: the scripted player cannot turn the launcher");
        }
        return;
    }
    _stick = _thumb.Held();
}

void ScriptedPlayer::PressFire(bool pressed) {
    // As a player does: a finger on the open fire panel's button, and off it
    // again. The button turns the touch into the trigger's state.
    if (!pressed) {
        _pressed = false;
        if (!_heldPath.empty()) {
            engine::UiAutomation::Release(_heldPath);
            _heldPath.clear();
        }
        return;
    }
    Game::Menus::ButtonBase* button = FireButton();
    if (!button) {
        if (!_noFireButtonSaid) {
            _noFireButtonSaid = true;
            kit::Log::Warning("[Runner] No gun fire panel is open: the scripted player cannot fire");
        }
        return;
    }
    const std::string path = engine::UiAutomation::PathOf(button->gameObject());
    const engine::UiTapResult held = engine::UiAutomation::Press(path);
    if (!held) {
        if (held.reason != _lastRefusal) {
            _lastRefusal = held.reason;
            kit::Log::Warning("[Runner] The fire button took no finger: " + held.reason);
        }
        return;
    }
    if (path != _saidFireButton) {
        _saidFireButton = path;
        kit::Log::Info("[Runner] The scripted player fires by holding the fire button at " + path);
    }
    _heldPath = path;
    _pressed = true;
}

} // namespace app
