/*
 * Settles a port's full health when it starts and swaps its models when it falls. Parts and health
 * values come in through setters; Awake injects the signal bus when a mission context exists,
 * Start turns the values into the full and current health and shows the healthy model, and
 * OnDemolished brings up the ruins. Start copies the health once, so a later SetHealth changes the
 * full health but not the current one.
 */
#include "game/battle/units/kinds/PortGameUnit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Units {

using Pellan::PellanKeltaIntegration::Load::LevelsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void PortGameUnit::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
}

void PortGameUnit::SetParts(engine::GameObject* healthyView, engine::GameObject* destroyedView,
                            engine::Collider* collider) {
    _portHealthyView = healthyView;
    _portDestroyedView = destroyedView;
    _collider = collider;
}

void PortGameUnit::SetHealth(int totalHP, int bigTotalHP) {
    _totalHP = totalHP;
    _bigTotalHP = bigTotalHP;
}

// The section's own value before the configuration has started.
bool PortGameUnit::UseBigHp() {
    if (ConfigManager* config = ConfigManager::Instance(); config && config->InitFinished()) {
        return config->Get<LevelsConfiguration>().UseLevelsConfigsWithBigHp;
    }
    return LevelsConfiguration{}.UseLevelsConfigsWithBigHp;
}

void PortGameUnit::Awake() {
    DestructibleObstacleGameUnit::Awake();
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
}

void PortGameUnit::Start() {
    DestructibleObstacleGameUnit::Start();
    // The switch is applied before the zero check, so a large value of 0 also ends at the default:
    // 800 and 0 with the switch on give 3000.
    if (UseBigHp()) {
        _totalHP = _bigTotalHP;
    }
    if (_totalHP == 0) {
        _totalHP = DefaultTotalHP;
    }
    _currentHealthPoints = _totalHP;
    if (_portDestroyedView) {
        _portDestroyedView->SetActive(false);
    }
    if (_portHealthyView) {
        _portHealthyView->SetActive(true);
    }
}

engine::Collider* PortGameUnit::BlockerCollider() const {
    return _collider.Get();
}

void PortGameUnit::OnDemolished() {
    if (_collider) {
        _collider->gameObject()->SetActive(false);
    }
    // Comes after the collider's object is switched off: should that be the port's own object, it
    // has to be active again for the ruins to show.
    gameObject()->SetActive(true);
    if (_portHealthyView) {
        _portHealthyView->SetActive(false);
    }
    if (_portDestroyedView) {
        _portDestroyedView->SetActive(true);
    }
}

} // namespace Game::Units
