/*
 * Registers a unit with the battle world through a coroutine that Start launches and OnDestroy
 * cancels. The coroutine resolves the mission's GameBootstrap, polls it once a frame for a world,
 * and hands it to the virtual InjectToEcs, which does nothing in this base class.
 */
#include "game/battle/units/world/UnitToEcs.h"

#include <exception>

#include "engine/scene/GameObject.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

// A copy is a new unit: it waits for its own world.
UnitToEcs::UnitToEcs(const UnitToEcs& other) : engine::MonoBehaviour(other), _gameBootstrap(nullptr) {}

UnitToEcs::~UnitToEcs() = default;

void UnitToEcs::InjectToEcs(GameBootstrap&) {}

void UnitToEcs::Start() {
    *_cts = kit::CancellationTokenSource();
    *_registration = RegisterWhenWorldExists(_cts->Token());
}

void UnitToEcs::OnDestroy() {
    _cts->Cancel();
}

kit::Task<> UnitToEcs::RegisterWhenWorldExists(kit::CancellationToken token) {
    GameBootstrap* bootstrap = nullptr;
    try {
        bootstrap = &Core::PKSceneContext::ResolveUsingDi<GameBootstrap>(Core::SceneContextType::Mission);
    } catch (const std::exception& error) {
        kit::Log::Error("Unit " + gameObject()->name() + " cannot enter the battle world: " + error.what());
        co_return;
    }
    _gameBootstrap = bootstrap;
    // Three things end the wait: the bootstrap is gone, the unit is destroyed, or the world
    // exists. Only the last leads on to the registration.
    while (true) {
        if (!_gameBootstrap || token.IsCancellationRequested() || _gameBootstrap->World() != nullptr) {
            break;
        }
        co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow();
    }
    if (token.IsCancellationRequested() || !_gameBootstrap) {
        co_return;
    }
    *_registered = true;
    // The registered flag is already set, so an override that asks sees true.
    InjectToEcs(*_gameBootstrap);
}

} // namespace Game::Units
