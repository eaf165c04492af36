#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/menus/doobers/RewardReceiver.h"

namespace Pellan::PellanKeltaIntegration::Load {
class AmmoConfigData;
}

namespace Game::Menus {

enum class AmmoInventoryViewState : int32_t { Enabled = 0, UnlockRequired = 1, ComingSoon = 2 };

// One ammunition of the armory's list: its name and, while it is locked, what
// unlocks it; its reward receiver takes that ammunition's icons.
class AmmoInventoryItemViewBase : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _stateText;
    engine::Ref<RewardReceiver> _rewardReceiver;

    virtual void Initialize(const Pellan::PellanKeltaIntegration::Load::AmmoConfigData& ammo,
                            AmmoInventoryViewState state,
                            const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlock);

    const std::string& AmmoId() const { return _ammoId; }
    AmmoInventoryViewState State() const { return _state; }

protected:
    std::string _ammoId;
    AmmoInventoryViewState _state = AmmoInventoryViewState::Enabled;
};

} // namespace Game::Menus
