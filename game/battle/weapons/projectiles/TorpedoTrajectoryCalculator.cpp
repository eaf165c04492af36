/*
 * Tracks which enemy ships are left, finds a live ship near a torpedo's course and reports when
 * the last torpedo has missed. Setup fills the set of ships and destruction signals shrink it.
 * Calculate starts a repeating check and listens for the torpedo's end; both routes lead to
 * CheckTargetMissed, which waits a second and reports if ships remain. Delayed calls and the
 * repeating check carry this object as their tween target, so Dispose can end them together.
 */
#include "game/battle/weapons/projectiles/TorpedoTrajectoryCalculator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Rotations.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Weapons {
namespace {

// Without a running main loop the time is 0.
double Now() {
    const kit::MainLoop* loop = kit::MainLoop::Current();
    return loop != nullptr ? loop->GetTime().time : 0.0;
}

std::string NameOf(const engine::Object* object) { return object != nullptr ? object->name() : "null"; }

// An owner may be a bare name, a component or another object; a component is logged under its game
// object's name.
std::string NameOf(const OwnerRef& owner) {
    if (owner.IsNamed()) {
        return owner.Name();
    }
    if (auto* component = owner.As<engine::Component>()) {
        return NameOf(component->gameObject());
    }
    return NameOf(owner.As<engine::Object>());
}

} // namespace

float TorpedoTrajectoryCalculator::RayAngle(int index) {
    // 0, then pairs (-n, +n) for n = 1, 2, ...: odd indices turn left.
    const int magnitude = (index + 1) / 2;
    // Index 5 gives magnitude 3 and, being odd, -3; index 6 also gives 3 but stays positive. Index
    // 19 ends the fan at -10.
    return static_cast<float>(index % 2 == 1 ? -magnitude : magnitude);
}

TorpedoTrajectoryCalculator::TorpedoTrajectoryCalculator(kit::DiContainer& container)
    : _signalBus(&container.Resolve<kit::SignalBus>()) {}

TorpedoTrajectoryCalculator::TorpedoTrajectoryCalculator(kit::SignalBus& signalBus) : _signalBus(&signalBus) {}

// Repeats the clean-up even if the owner has already called Dispose, so the calls above and below
// must bear running twice.
TorpedoTrajectoryCalculator::~TorpedoTrajectoryCalculator() { Dispose(); }

void TorpedoTrajectoryCalculator::Initialize() {
    _subscriptions.Add(_signalBus->Subscribe<UnitDestroyedSignal>(this, &TorpedoTrajectoryCalculator::OnUnitDestroyed));
    _subscriptions.Add(_signalBus->Subscribe<Core::LevelEndedSignal>(this, &TorpedoTrajectoryCalculator::OnLevelEnded));
}

void TorpedoTrajectoryCalculator::Dispose() {
    _subscriptions.Clear();
    DetachMissHandler();
    // The watch and any pending miss check call back into this object.
    kit::Tweens::Kill(this);
    _checkActiveShipsInFront = {};
}

// Replaces the whole set, dropping null entries and repeats and keeping the order of arrival.
void TorpedoTrajectoryCalculator::Setup(std::span<Units::CoreGameUnit* const> enemyUnits) {
    _activeShips.clear();
    for (Units::CoreGameUnit* unit : enemyUnits) {
        const bool known = std::any_of(_activeShips.begin(), _activeShips.end(),
                                       [unit](const auto& active) { return active.Get() == unit; });
        if (unit != nullptr && !known) {
            _activeShips.emplace_back(unit);
        }
    }
}

std::vector<Units::CoreGameUnit*> TorpedoTrajectoryCalculator::ActiveShips() const {
    std::vector<Units::CoreGameUnit*> ships;
    for (const auto& ship : _activeShips) {
        if (Units::CoreGameUnit* unit = ship.Get()) {
            ships.push_back(unit);
        }
    }
    return ships;
}

bool TorpedoTrajectoryCalculator::HasActiveShips() const {
    return std::any_of(_activeShips.begin(), _activeShips.end(), [](const auto& ship) { return ship.Get() != nullptr; });
}

void TorpedoTrajectoryCalculator::OnUnitDestroyed(const UnitDestroyedSignal& signal) {
    // The receiver must be a ship; other destroyed units leave the set and the log alone.
    auto* ship = dynamic_cast<Units::Ship*>(signal.Receiver());
    if (ship == nullptr) {
        return;
    }
    Units::CoreGameUnit* unit = ship->CoreGameUnit();
    kit::Log::Info(kit::StringFormat::Format("{0} got hit by torpedo {1}", NameOf(unit != nullptr ? unit->gameObject()
                                                                                                   : nullptr),
                                             NameOf(signal.Operator())));
    // Tested after the log line, so a charmed ship's loss is logged although it stays in the set.
    if (unit == nullptr || unit->GetUnitBehaviour() == Units::UnitBehaviour::Friendly) {
        return;
    }
    // Entries whose unit no longer exists are swept out along with the destroyed one.
    std::erase_if(_activeShips, [unit](const auto& active) { return active.Get() == unit || !active.Get(); });
    if (!HasActiveShips()) {
        StopCheckingActiveShips();
    }
}

// The set decides whether to search at all; a ship found by a ray is judged by its health and not
// looked up in the set. On failure the ship is null.
bool TorpedoTrajectoryCalculator::TryGetShipOnTorpedoTrajectory(const Torpedo& torpedo, Units::Ship*& ship) {
    ship = nullptr;
    if (!HasActiveShips()) {
        return false;
    }
    const engine::Transform* body = torpedo.transform();
    const engine::Vector3 origin = body->position();
    const engine::Vector3 forward = body->forward();
    const int layerMask = engine::LayerMask::GetMask({"Ship"});
    for (int i = 0; i < RayCount; ++i) {
        const engine::Vector3 direction =
            engine::Rotations::AngleAxis(RayAngle(i), engine::Vector3(0.0f, 1.0f, 0.0f)) * forward;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin, direction, hit, engine::Mathf::Infinity, layerMask)) {
            continue;
        }
        engine::Transform* hitTransform = hit.transform;
        // The collider may sit below the ship in the hierarchy, so the search climbs the parents;
        // true lets it accept inactive objects.
        auto* found = hitTransform != nullptr ? hitTransform->gameObject()->GetComponentInParent<Units::Ship>(true)
                                              : nullptr;
        if (found != nullptr && found->CurrentHealthPoints() > 0) {
            ship = found;
            return true;
        }
    }
    return false;
}

void TorpedoTrajectoryCalculator::Calculate(Torpedo& torpedo, std::function<void()> onTargetMissed) {
    // The previous torpedo's listener goes first, or its end would be taken for a miss of the new
    // one.
    DetachMissHandler();
    _lastTorpedo = &torpedo;
    _startTime = Now();
    _onTargetMissed = std::move(onTargetMissed);
    _missHandler = torpedo.OnTorpedoDestroyed().Subscribe([this] { OnTargetMissed(); });

    StopCheckingActiveShips();
    _checkActiveShipsInFront = kit::Tweens::Sequence();
    // The callback stands before the interval, so the first check comes as the sequence starts and
    // the next ones a second apart, without end until killed.
    _checkActiveShipsInFront.AppendCallback([this] { CheckActiveShipsInFront(); })
        .AppendInterval(1.0f)
        .SetLoops(-1)
        .SetTarget(this);
}

void TorpedoTrajectoryCalculator::CheckActiveShipsInFront() {
    // The limit is noticed at the first check later than 20 seconds, not at the moment it passes.
    if (Now() - _startTime > AbortTime) {
        kit::Log::Info(kit::StringFormat::Format("XX XX XX Its been more than {0} seconds. Aborting!", AbortTime));
        CheckTargetMissed();
        StopCheckingActiveShips();
    }
    Torpedo* torpedo = _lastTorpedo.Get();
    if (torpedo == nullptr) {
        // The level ended (or the torpedo was destroyed) under a running
        // watch: nothing is left to look ahead of, and no one to tell.
        StopCheckingActiveShips();
        return;
    }
    const std::string torpedoName = NameOf(torpedo->gameObject());
    Units::CoreGameUnit* inFront = nullptr;
    const engine::Transform* body = torpedo->transform();
    for (const auto& active : _activeShips) {
        Units::CoreGameUnit* unit = active.Get();
        // The position is taken in the torpedo's own space, where z points along its course. In
        // front means the whole half-space ahead: a ship at 80 degrees to the side counts, one at
        // 95 degrees has a negative z and does not.
        if (unit != nullptr && body->InverseTransformPoint(unit->transform()->position()).z >= 0.0f) {
            inFront = unit;
            break;
        }
    }
    if (inFront != nullptr) {
        kit::Log::Info(kit::StringFormat::Format(">> >> >> Last Active torpedo {0} moving towards -> {1} is in front. "
                                                 "Continue!",
                                                 torpedoName, NameOf(inFront->gameObject())));
        return;
    }
    kit::Log::Info("XX XX XX There is no ship in front! " + torpedoName + " missed all the ships.");
    CheckTargetMissed();
    // Kills the repeating check alone; the miss check just scheduled is a separate tween and still
    // runs.
    StopCheckingActiveShips();
}

void TorpedoTrajectoryCalculator::OnTargetMissed() { CheckTargetMissed(); }

void TorpedoTrajectoryCalculator::CheckTargetMissed() {
    // The set is examined after the delay, not now, so a ship reported destroyed within that
    // second can still cancel the miss.
    kit::Tweens::DelayedCall(1.0f, [this] {
        if (!HasActiveShips()) {
            return;
        }
        kit::Log::Info("Last torpedo is destroyed, but there are active targets. Target Missed");
        DetachMissHandler();
        // The callback is moved out and cleared before it runs. It is thus called at most once per
        // Calculate, and it may start a new watch without its new callback being wiped afterwards.
        std::function<void()> onTargetMissed = std::move(_onTargetMissed);
        _onTargetMissed = nullptr;
        if (onTargetMissed) {
            onTargetMissed();
        }
    }).SetTarget(this);
}

void TorpedoTrajectoryCalculator::StopCheckingActiveShips() {
    _checkActiveShipsInFront.Kill();
    // An empty sequence makes IsWatching false at once.
    _checkActiveShipsInFront = {};
}

void TorpedoTrajectoryCalculator::DetachMissHandler() { _missHandler.Dispose(); }

// The repeating check is left to find the torpedo gone at its next turn and stop itself. A miss
// check already pending finds no callback to run.
void TorpedoTrajectoryCalculator::OnLevelEnded(const Core::LevelEndedSignal& signal) {
    static_cast<void>(signal);
    DetachMissHandler();
    _lastTorpedo = nullptr;
    _onTargetMissed = nullptr;
}

} // namespace Game::Weapons
