#pragma once

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/meta/progression/ProgressHandler.h"
#include "game/meta/progression/types/RankSignals.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/tasks/Task.h"

namespace Game::Meta {

class BonusProgressView;

// Decides when the next mission is a bonus mission: at every mission's end
// (a bonus mission played is remembered at the player's level first) and at
// every opening of the main menu, while the bonus levels are switched on at
// start-up. A forced bonus level of the player's level comes once; up to
// level 19 with the trophy road on nothing else comes; otherwise the bonus
// progress of the stored totals at 1 or more sets the bonus state on
// (LocalData's flag and level, which the mission choice reads) and fires
// BonusMissionUnlockedSignal. It only ever sets the state on: the mission
// flow turns it off.
class BonusProgressHandler final : public ProgressHandler<BonusProgressView>,
                                   public Core::IInitializableAfterData,
                                   public kit::IDisposable {
public:
    BonusProgressHandler();
    ~BonusProgressHandler() override;
    BonusProgressHandler(const BonusProgressHandler&) = delete;
    BonusProgressHandler& operator=(const BonusProgressHandler&) = delete;

    void Inject(kit::DiContainer& container);
    // Starts listening when the bonus levels are on.
    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    void Dispose() override;

    // Hands the record to the registered view and waits for it.
    kit::Task<> OnRankUpdated(RankUpdateData data);
    void DecideBonusState();

private:
    void OnMissionEnded(const MissionEndedSignal& signal);
    void SetBonusStateOn(int32_t level);

    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Meta
