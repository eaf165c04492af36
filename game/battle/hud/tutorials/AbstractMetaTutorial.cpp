/*
 * Carries a menu tutorial step from its request to its completion. ShowStep records the step and
 * fires an action for the queue; when the action runs, DisplayStep opens the tutorial screen and
 * waits frame by frame, and FinishStep then marks the step completed in the player's data.
 * Concrete tutorials supply the list of required steps and their own start through InitTutorial,
 * which needs Inject to have run first.
 */
#include "game/battle/hud/tutorials/AbstractMetaTutorial.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/battle/hud/types/IMetaTutorialScreen.h"
#include "game/battle/hud/types/MetaTutorialScreenProperties.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MetaTutorialData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

// The shared pointer holds the address of this tutorial without owning it; queued actions keep
// weak pointers to it.
AbstractMetaTutorial::AbstractMetaTutorial() : _self(std::make_shared<AbstractMetaTutorial*>(this)) {}

AbstractMetaTutorial::~AbstractMetaTutorial() = default;

// Each service may be missing, so the methods below check the pointers before they use them.
void AbstractMetaTutorial::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _uiManager = container.TryResolve<UIManager>();
}

void AbstractMetaTutorial::OnAllInitFinished() {
    _metaTutorialData = _dataManager ? _dataManager->Find<Meta::Tutorial::MetaTutorialData>() : nullptr;
    if (!_metaTutorialData) {
        kit::Log::Error("A menu tutorial found no MetaTutorialData; its steps count as never finished");
    }
    // Runs even when the data is missing, and only after the lookup, so that IsStepRequired
    // already has its answer there.
    InitTutorial();
}

bool AbstractMetaTutorial::IsStepRequired(EMetaTutorialStep step) const {
    // Without data no step counts as completed, so the list of required steps alone decides.
    if (_metaTutorialData && _metaTutorialData->IsStepCompleted(step)) {
        return false;
    }
    const std::vector<EMetaTutorialStep> steps = requiredSteps();
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

void AbstractMetaTutorial::HideTutorialScreen() {
    if (_uiManager) {
        _uiManager->TryClose<IMetaTutorialScreen>();
    }
}

void AbstractMetaTutorial::ShowStep(EMetaTutorialStep step, engine::RectTransform* target, int32_t priority) {
    HideTutorialScreen();
    // The start is tracked before the bus is checked, so it is sent even if the step can't be
    // queued.
    TrackStepStart(step);
    _target = target;
    _stepInProgress = step;
    // The casts widen the sign on the way to 64 bits: a step value of -1 becomes
    // 0xFFFFFFFFFFFFFFFF, not 0x00000000FFFFFFFF.
    kit::Log::Info("Tutorial step started: " + kit::EnumOf<EMetaTutorialStep>().ToText(static_cast<uint64_t>(
                                                   static_cast<int64_t>(static_cast<int32_t>(step)))));
    if (!_signalBus) {
        kit::Log::Error("A menu tutorial has no signal bus; its step is not queued");
        return;
    }
    std::weak_ptr<AbstractMetaTutorial*> weak = _self;
    auto action = [weak](kit::CancellationToken token) -> kit::Task<> {
        const std::shared_ptr<AbstractMetaTutorial*> self = weak.lock();
        // A tutorial destroyed before the queue reaches this action makes it end without showing
        // anything. Step and target are read from the tutorial now, not when the action was
        // queued.
        if (!self) {
            co_return;
        }
        AbstractMetaTutorial* tutorial = *self;
        co_await tutorial->DisplayStep(token, tutorial->_stepInProgress, tutorial->_target);
    };
    _signalBus->Fire(
        EnqueueActionRequestSignal(std::make_shared<ActionPair>(ActionPair::AsyncAction(action), priority)));
}

kit::Task<> AbstractMetaTutorial::DisplayStep(kit::CancellationToken token, EMetaTutorialStep step,
                                              engine::Ref<engine::RectTransform> target) {
    // Shared because the callback lives in the screen's properties and may be called after this
    // coroutine has ended.
    auto finished = std::make_shared<bool>(false);
    std::vector<engine::Ref<engine::RectTransform>> targets;
    // A step without a control still opens the screen, with an empty target list.
    if (target) {
        targets.push_back(target);
    }
    auto properties = std::make_shared<MetaTutorialScreenProperties>(
        step,
        [finished, step](EMetaTutorialStep done) {
            if (done == step) {
                *finished = true;
            }
        },
        std::move(targets));
    IMetaTutorialScreen* screen = nullptr;
    if (!_uiManager || !_uiManager->TryOpen<IMetaTutorialScreen>(properties, screen) || !screen) {
        // The step is not completed here and stays in progress.
        co_return;
    }
    std::weak_ptr<AbstractMetaTutorial*> weak = _self;
    // A screen closed by other code also ends the wait and counts as finishing the step, just like
    // the callback. Cancellation is checked first afterwards, so it wins if both happen in the
    // same frame.
    while (!token.IsCancellationRequested() && !*finished && _uiManager->IsOpen<IMetaTutorialScreen>()) {
        co_await kit::NextFrame();
        if (weak.expired()) {
            co_return;
        }
    }
    if (token.IsCancellationRequested()) {
        // Left for a later showing: the step is not finished.
        HideTutorialScreen();
        co_return;
    }
    FinishStep(step);
}

void AbstractMetaTutorial::FinishStep(EMetaTutorialStep step) {
    // A step already completed changes nothing: no event is sent and the screen is left alone.
    if (_metaTutorialData && _metaTutorialData->IsStepCompleted(step)) {
        return;
    }
    // Must come before the reset below, since the event is sent for _stepInProgress.
    if (InProgress()) {
        TrackStepEnd(_stepInProgress);
    }
    // Saved before the screen is closed. Closing it ends the wait in DisplayStep, which calls
    // FinishStep again, and the saved state makes that second call return at once.
    if (_metaTutorialData) {
        _metaTutorialData->SetStepCompleted(step, true);
    }
    // Finishing some other step leaves the current one in progress.
    if (step == _stepInProgress) {
        _stepInProgress = EMetaTutorialStep::Undefined;
    }
    HideTutorialScreen();
}

} // namespace Game::Core::UI
