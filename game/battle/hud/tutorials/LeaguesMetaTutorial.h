#pragma once

#include <vector>

#include "game/battle/hud/tutorials/AbstractMetaTutorial.h"
#include "kit/core/Disposable.h"

namespace Game::Core::UI {

// The leagues' menu tutorial: when the leagues unlock, the top pane's
// leagues entry is pointed at until the leagues' screen opens.
class LeaguesMetaTutorial final : public AbstractMetaTutorial {
public:
    ~LeaguesMetaTutorial() override;

protected:
    std::vector<EMetaTutorialStep> requiredSteps() const override {
        return {EMetaTutorialStep::SelectLeaguesButton};
    }
    void InitTutorial() override;

private:
    void OnLeaguesUnlocked();
    void OnLeaguesScreenOpened();

    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Core::UI
