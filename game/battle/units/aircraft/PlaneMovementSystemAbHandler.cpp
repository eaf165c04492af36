/*
 * Settles which of two movers a plane keeps, at once in Start when the engine's answer is already
 * known, else in a task that polls each frame until the configuration has finished starting. The
 * answer lives in a main-loop service shared by the planes of that loop. Destroying the component
 * cancels the waiting task, so the decision is not made for a plane that has gone.
 */
#include "game/battle/units/aircraft/PlaneMovementSystemAbHandler.h"

#include "engine/scene/GameObject.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/kinds/BezierMover.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "kit/core/MainLoop.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {
namespace {

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// The A/B answer, read once by this engine's first plane and kept for the
// rest of its planes.
struct PlaneMovementAbChoice : kit::LoopService {
    explicit PlaneMovementAbChoice(kit::MainLoop&) {}

    // Guards the answer below: while this is false, ShouldUseNewMovementSystem is just its default
    // and no decision has been taken from it.
    bool IsRemoteDataReceived = false;
    bool ShouldUseNewMovementSystem = false;
};

PlaneMovementAbChoice& Choice() {
    return kit::MainLoop::Require().Service<PlaneMovementAbChoice>();
}

} // namespace

PlaneMovementSystemAbHandler::PlaneMovementSystemAbHandler(const PlaneMovementSystemAbHandler& other) = default;
PlaneMovementSystemAbHandler::~PlaneMovementSystemAbHandler() = default;

void PlaneMovementSystemAbHandler::Start() {
    if (Choice().IsRemoteDataReceived) {
        HandleAb();
        return;
    }
    *_cts = kit::CancellationTokenSource();
    *_waiting = HandleAbOnceConfigured(_cts->Token());
}

void PlaneMovementSystemAbHandler::OnDestroy() {
    _cts->Cancel();
}

kit::Task<> PlaneMovementSystemAbHandler::HandleAbOnceConfigured(kit::CancellationToken token) {
    while (!token.IsCancellationRequested() && ConfigManager::Instance() == nullptr) {
        // The suppressed throw makes a cancelled wait resume normally, so the loop conditions and
        // the check after them end the task.
        co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow();
    }
    // The instance is fetched anew each turn because it may disappear between frames; the loop
    // then stops and the null check below ends the task without a decision.
    while (!token.IsCancellationRequested() && ConfigManager::Instance() != nullptr &&
           !ConfigManager::Instance()->InitFinished()) {
        co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow();
    }
    ConfigManager* config = ConfigManager::Instance();
    if (token.IsCancellationRequested() || config == nullptr) {
        co_return;
    }
    PlaneMovementAbChoice& choice = Choice();
    // Another plane may have read it while this one waited.
    if (!choice.IsRemoteDataReceived) {
        choice.ShouldUseNewMovementSystem = config->Get<CoreGameConfiguration>().UseNewPlaneMovementSystem;
        choice.IsRemoteDataReceived = true;
    }
    HandleAb();
}

void PlaneMovementSystemAbHandler::HandleAb() {
    auto* plane = gameObject()->GetComponentInParent<PlaneGameUnit>(true);
    if (plane == nullptr) {
        engine::Object::Destroy(this);
        return;
    }
    // The level record can switch the newer movement on but not off: variable off and record on
    // gives the newer one, and so does variable on with record off.
    const bool useNewSystem = Choice().ShouldUseNewMovementSystem || plane->UseNewMovementSystem;
    engine::Object* loser = nullptr;
    if (useNewSystem) {
        loser = plane->gameObject()->GetComponentInChildren<BezierMover>(true);
    } else {
        loser = plane->gameObject()->GetComponentInChildren<PlaneMovementHandler>(true);
    }
    // A plane that lacks the losing mover is left as it is, so a second call finds nothing more to
    // remove.
    if (loser != nullptr) {
        engine::Object::Destroy(loser);
    }
}

} // namespace Game::Units
