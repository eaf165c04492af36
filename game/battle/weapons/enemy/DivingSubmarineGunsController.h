#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/enemy/EnemyGunsController.h"
#include "kit/core/Disposable.h"

namespace Game::Units {
class SubmarineUnit;
}

namespace Game::Weapons {

// The guns of a submarine that dives and surfaces: they stop while it is
// under water and start again when it comes up.
class DivingSubmarineGunsController : public EnemyGunsController {
public:
    engine::Ref<Units::SubmarineUnit> submarineUnit;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Transient<kit::Disposable> _subMerged;
};

} // namespace Game::Weapons
