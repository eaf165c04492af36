/*
 * Scatters crew figures around the spawner, shows a random share of them and pushes those away
 * from an explosion point. Start reads the configuration, collects the figures' animations and
 * draws the chance; a success starts the simulation coroutine, which places the figures and
 * applies the force after a delay. The figure list and the animation list are filled beforehand
 * and shared by the later steps, so SetCrew has to come before Start. Both lists hold references
 * that can become empty, for instance when a figure is destroyed, so each walk over them tests
 * every entry first.
 */
#include "game/battle/units/behaviours/CrewSpawnerView.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {
namespace {

using Pellan::PellanKeltaIntegration::Load::UIAndVisualsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Before the configuration has started (a bare test, a tool), the section's
// own default answers.
bool UseCrewMembers() {
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        return UIAndVisualsConfiguration{}.UseCrewMembers;
    }
    return config->Get<UIAndVisualsConfiguration>().UseCrewMembers;
}

} // namespace

// A copy is a new ship's crew: it acts on its own first frame.
CrewSpawnerView::CrewSpawnerView(const CrewSpawnerView& other) = default;
CrewSpawnerView::~CrewSpawnerView() = default;

void CrewSpawnerView::SetCrew(const std::vector<engine::Rigidbody*>& crewObjects) {
    _crewObjects.assign(crewObjects.begin(), crewObjects.end());
}

void CrewSpawnerView::SetSettings(const Settings& settings) {
    _startOnEnabled = settings.StartOnEnabled;
    _spawnChance = settings.SpawnChance;
    _spawnBounds = settings.SpawnBounds;
    _explosionForce = settings.ExplosionForce;
    _explosionSize = settings.ExplosionSize;
    _explosionPosition = settings.ExplosionPosition;
}

// Empty references are left out, so the result can be shorter than the list given to SetCrew, and
// its indexes need not match that list.
std::vector<engine::Rigidbody*> CrewSpawnerView::CrewObjects() const {
    std::vector<engine::Rigidbody*> crew;
    for (const engine::Ref<engine::Rigidbody>& figure : _crewObjects) {
        if (figure) {
            crew.push_back(figure.Get());
        }
    }
    return crew;
}

void CrewSpawnerView::Start() {
    const bool useCrew = UseCrewMembers();
    gameObject()->SetActive(useCrew);
    // Leaving here comes before any draw, so a spawner that is switched off does not advance the
    // shared random generator.
    if (!useCrew) {
        return;
    }
    _animationComponents.clear();
    for (const engine::Ref<engine::Rigidbody>& figure : _crewObjects) {
        if (!figure) {
            continue;
        }
        if (auto* animation = figure->GetComponentInChildren<engine::Animation>(true)) {
            _animationComponents.emplace_back(animation);
        }
    }
    // With a chance of 0.8 a draw of 0.75 starts the simulation and one of 0.85 does not. When
    // _startOnEnabled is false, nothing is drawn at all.
    if (_startOnEnabled && kit::EngineRandom::Shared().Value() <= _spawnChance) {
        *_simulation = TriggerCrewExplosionSimulation();
    }
}

void CrewSpawnerView::OnDestroy() {
    // Ends a pending force delay, so that the coroutine does not go on to ApplyForceToCrew on a
    // destroyed spawner.
    _cts->Cancel();
}

kit::Task<> CrewSpawnerView::TriggerCrewExplosionSimulation() {
    RandomizeCrewPositions();
    const kit::CancellationToken token = _cts->Token();
    const bool cancelled = co_await kit::Delay(ForceDelay, token).SuppressCancellationThrow();
    if (!cancelled) {
        ApplyForceToCrew();
    }
}

void CrewSpawnerView::RandomizeCrewPositions() {
    // Hides the figures and brings those with an animation back under the spawner, so that the
    // local positions set below are measured from it.
    ResetCrew();
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    for (const engine::Ref<engine::Rigidbody>& figure : _crewObjects) {
        if (!figure) {
            continue;
        }
        // Speed and spin left from before would otherwise add to the coming push.
        figure->SetVelocity(engine::Vector3(0.0f));
        figure->SetAngularVelocity(engine::Vector3(0.0f));
        engine::Transform* placed = figure->transform();
        placed->SetLocalPosition(engine::Vector3(0.0f));
        // Drawn x, then y, then z: the arguments of one call would be drawn
        // in no fixed order.
        const engine::Vector3 half = _spawnBounds / 2.0f;
        // Bounds of (4, 1, 6) give x from -2 to 2, y from -0.5 to 0.5 and z from -3 to 3, centred
        // on the spawner.
        const float x = random.Range(-half.x, half.x);
        const float y = random.Range(-half.y, half.y);
        const float z = random.Range(-half.z, half.z);
        placed->SetLocalPosition(placed->localPosition() + engine::Vector3(x, y, z));
        // From here on the figure flies on its own, whatever the ship does.
        placed->SetParent(nullptr, true);
    }
    // Called after the whole loop, so every figure is in place before it shows and all the place
    // draws come before the first show draw.
    SetCrewActiveState(true);
}

void CrewSpawnerView::ResetCrew() {
    // Hiding takes no random numbers: with active false, the test in SetCrewActiveState stops
    // before its draw.
    SetCrewActiveState(false);
    for (const engine::Ref<engine::Animation>& animation : _animationComponents) {
        if (!animation) {
            continue;
        }
        animation->Rewind();
        engine::Transform* figure = animation->transform();
        // The animation may sit on a child of the figure, so the object moved back is the one with
        // the body; without a body above it, the animation's own object is moved.
        if (auto* body = animation->GetComponentInParent<engine::Rigidbody>(true)) {
            figure = body->transform();
        }
        figure->SetParent(transform(), false);
        figure->SetLocalPosition(engine::Vector3(0.0f));
    }
}

void CrewSpawnerView::SetCrewActiveState(bool active) {
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    for (const engine::Ref<engine::Rigidbody>& figure : _crewObjects) {
        if (!figure) {
            continue;
        }
        // A fresh draw per figure being shown: about half of them are.
        figure->gameObject()->SetActive(active && random.Value() >= 0.5f);
    }
}

void CrewSpawnerView::ApplyForceToCrew() {
    // The offset is added along the world axes, so it does not turn with the ship.
    const engine::Vector3 centre = transform()->position() + _explosionPosition;
    for (const engine::Ref<engine::Rigidbody>& figure : _crewObjects) {
        if (figure && figure->gameObject()->activeSelf()) {
            figure->AddExplosionForce(_explosionForce, centre, _explosionSize);
        }
    }
    for (const engine::Ref<engine::Animation>& animation : _animationComponents) {
        // The animation can be on a child that is active itself while its figure is hidden, hence
        // the test through the whole hierarchy.
        if (animation && animation->gameObject()->activeInHierarchy()) {
            animation->Play();
        }
    }
}

} // namespace Game::Units
