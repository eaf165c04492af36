#pragma once

#include "game/battle/mission/bonus/BonusLevelControllerBase.h"
#include "game/data/config/sections/levels/PlaneHuntConfiguration.h"
#include "kit/core/Disposable.h"

namespace Game {

// The older plane hunt (airplane bonus levels): the bonus reward panel for
// the level, and a reward fly-out from every unit destroyed. Its levels keep
// the ordinary end rules, so the level is won when its targets are gone.
class LegacyPlaneHuntLevelController final
    : public BonusLevelControllerBase<Pellan::PellanKeltaIntegration::Load::PlaneHuntConfiguration> {
public:
    LegacyPlaneHuntLevelController();
    ~LegacyPlaneHuntLevelController() override;

    Pellan::PellanKeltaIntegration::Load::BonusLevelType BonusLevelType() const override {
        return Pellan::PellanKeltaIntegration::Load::BonusLevelType::LegacyPlaneHunt;
    }

protected:
    void OnInitFinished() override {}
    void OnLevelStarted() override {}
    void OnLevelLoadRequested() override;
    void OnLevelEnded() override;
    void OnDisposed() override;

private:
    kit::Disposable _unitDestroyedHandle;
};

} // namespace Game
