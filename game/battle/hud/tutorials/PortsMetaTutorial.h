#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/battle/hud/tutorials/AbstractMetaTutorial.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace Game::Data {
class PortData;
}
namespace Game::Leagues {
class ILeaguesManager;
}
namespace Game::Meta {
class IPortsManager;
}

namespace Game::Core::UI {

// The ports' menu tutorial: the first time the port screen reports its
// state, a tap-to-continue hint about the ports; its tap finishes it. The
// menu's check for the ports button and the build step are kept for a
// longer tutorial, but it owns only the hint.
class PortsMetaTutorial final : public AbstractMetaTutorial {
public:
    struct Rules {
        bool portsTutorial = false;
        int32_t portsStartLevel = 3;
    };

    ~PortsMetaTutorial() override;

    void Inject(kit::DiContainer& container);
    // For a tutorial outside a running game; else the configuration's at each test.
    void UseRules(std::optional<Rules> rules) { _givenRules = rules; }

    // On, at or past the ports' level, no league popup due, still on the
    // first port, and, while building is a step of its own, hammers enough
    // for the whole diorama.
    bool CanStartPortsTutorial() const;

    kit::CallbackList<> OnTutorialChecked;

protected:
    std::vector<EMetaTutorialStep> requiredSteps() const override { return {EMetaTutorialStep::PortInfo}; }
    void InitTutorial() override;

private:
    Rules ReadRules() const;
    void OnPortsUiState(bool isOpen);
    void OnStepTapped(EMetaTutorialStep step);
    void OnDioramaSwitched();
    void OnMenuOpened();
    kit::Task<> TryOpenTutorial(kit::CancellationToken token);
    void FinishTutorial();
    void UnsubscribeAll();

    Leagues::ILeaguesManager* _leaguesManager = nullptr;
    Meta::IPortsManager* _portsManager = nullptr;
    Data::PortData* _portData = nullptr;
    std::optional<Rules> _givenRules;
    kit::CompositeDisposable _subscriptions;
    // The queued check holds it weakly: a check whose tutorial has gone ends.
    std::shared_ptr<PortsMetaTutorial*> _self = std::make_shared<PortsMetaTutorial*>(this);
};

} // namespace Game::Core::UI
