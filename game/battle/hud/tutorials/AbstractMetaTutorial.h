#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/battle/hud/types/EMetaTutorialStep.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace engine {
class RectTransform;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Meta::Tutorial {
class MetaTutorialData;
}

namespace Game::Core {
class UIManager;
}

namespace Game::Core::UI {

// What every menu tutorial shares: a step is shown on the tutorial screen
// through the global action queue, in its priority's turn among the menus'
// other queued actions, and is saved as finished when the screen closes or
// its hint is tapped away. A finished step is never required again.
class AbstractMetaTutorial : public IInitializableAfterAll {
public:
    AbstractMetaTutorial();
    ~AbstractMetaTutorial() override;
    AbstractMetaTutorial(const AbstractMetaTutorial&) = delete;
    AbstractMetaTutorial& operator=(const AbstractMetaTutorial&) = delete;

    void Inject(kit::DiContainer& container);
    void OnAllInitFinished() override;

    // A step is shown or waits in the queue.
    bool InProgress() const { return _stepInProgress != EMetaTutorialStep::Undefined; }
    EMetaTutorialStep StepInProgress() const { return _stepInProgress; }
    // Not finished, and one of this tutorial's steps.
    bool IsStepRequired(EMetaTutorialStep step) const;
    void HideTutorialScreen();
    // Queues the step with the control it points at (none for a tap-to-
    // continue step). The queued action shows whichever step is in progress
    // when its turn comes. It does not ask whether the step is finished.
    void ShowStep(EMetaTutorialStep step, engine::RectTransform* target, int32_t priority);
    // Saves the step as finished (once: a finished step changes nothing),
    // ending the tracking of the step in progress, and closes the screen.
    void FinishStep(EMetaTutorialStep step);

protected:
    // The steps this tutorial owns.
    virtual std::vector<EMetaTutorialStep> requiredSteps() const { return {}; }
    virtual void InitTutorial() = 0;
    virtual void TrackStepStart(EMetaTutorialStep step) { static_cast<void>(step); }
    virtual void TrackStepEnd(EMetaTutorialStep step) { static_cast<void>(step); }

    kit::SignalBus* _signalBus = nullptr;
    Data::DataManager* _dataManager = nullptr;
    UIManager* _uiManager = nullptr;
    Meta::Tutorial::MetaTutorialData* _metaTutorialData = nullptr;

private:
    kit::Task<> DisplayStep(kit::CancellationToken token, EMetaTutorialStep step,
                            engine::Ref<engine::RectTransform> target);

    EMetaTutorialStep _stepInProgress = EMetaTutorialStep::Undefined;
    engine::Ref<engine::RectTransform> _target;
    // The queued actions hold it weakly: an action whose tutorial has gone
    // ends without touching it.
    std::shared_ptr<AbstractMetaTutorial*> _self;
};

} // namespace Game::Core::UI
