/*
 * Answers each chunk transition request by raising its departure and arrival events one frame
 * later. Initialize subscribes on the bus that Inject resolved, so Inject has to come first. Each
 * request runs as its own task in the group, and Dispose ends the subscription and the tasks that
 * still wait.
 */
#include "game/battle/flow/ChunkTransitionController.h"

#include <utility>

#include "game/battle/flow/types/LevelSignals.h"
#include "game/core/util/StandInLog.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game {
namespace {

// Holds both events by shared pointer, so they live through the frame even if the requester has
// dropped its signal. Departure is raised before arrival.
kit::Task<> CompleteNextFrame(std::shared_ptr<Core::ObservableEvent<>> departure,
                              std::shared_ptr<Core::ObservableEvent<>> arrival) {
    co_await kit::NextFrame();
    departure->SafeInvoke();
    arrival->SafeInvoke();
}

} // namespace

ChunkTransitionController::ChunkTransitionController() : _transitions(std::make_unique<kit::TaskGroup>()) {}

ChunkTransitionController::~ChunkTransitionController() = default;

void ChunkTransitionController::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
}

void ChunkTransitionController::Initialize() {
    _subscription = _bus->Subscribe<ChunkTransitionRequestSignal>(
        [this](const ChunkTransitionRequestSignal& request) { OnTransitionRequest(request); });
}

void ChunkTransitionController::Dispose() {
    // Unsubscribing comes first, so no request can start a task after the group was stopped.
    _subscription.Dispose();
    _transitions->KillAll();
}

void ChunkTransitionController::OnTransitionRequest(const ChunkTransitionRequestSignal& request) {
    Core::StandInLog::Once("ChunkTransitionController",
                           "ChunkTransitionController is a stand-in: chunks change without their cinematic");
    _transitions->Run(CompleteNextFrame(request.DepartureCompleted, request.ArrivalCompleted),
                      "ChunkTransitionController.Transition");
}

} // namespace Game
