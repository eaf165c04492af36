#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/hud/boosters/BoosterViewProvider.h"
#include "game/battle/player/types/BoosterOptionData.h"
#include "game/online/neighbours/LevelIdentifier.h"

namespace Game::Core::UI {

// What the choice screen hands one slot: the booster's look and option, the
// chunk, the slot's place, and the icons the reel spins through.
struct BoosterUIProperties {
    BoosterViewConfig ViewConfig;
    std::shared_ptr<Player::BoosterOptionData> BoosterOption;
    std::shared_ptr<MissionChunkData> MissionChunk;
    int Index = 0;
    bool UseSlotAnim = false;
    std::vector<engine::Sprite*> PossibleBoosters;
    bool Accented = false;
    bool Locked = false;

    // The chunk's level; the default identifier without a chunk.
    Game::LevelIdentifier LevelIdentifier() const;
    const Pellan::PellanKeltaIntegration::Load::BoosterConfig* BoosterConfig() const;
    Game::BoosterType BoosterType() const;
    // A booster without a points price is taken by a rewarded video.
    bool RvEnabled() const;
};

// One slot of the booster choice: shows an option and reports its
// activation through OnActivated.
class BoosterUIBase : public engine::MonoBehaviour {
public:
    using Activated = std::function<void(const std::shared_ptr<Player::BoosterOptionData>&)>;

    // Set by the screen; one listener.
    Activated OnActivated;

    Game::BoosterType BoosterType() const;
    Pellan::PellanKeltaIntegration::EAdsPlacementType PlacementType() const { return _viewConfig.rvPlacement; }
    const std::shared_ptr<Player::BoosterOptionData>& BoosterOption() const { return _boosterOption; }

    virtual void ShowBooster(const BoosterUIProperties& properties);
    // Takes the booster as if bought.
    virtual void SetActivated() = 0;

protected:
    BoosterViewConfig _viewConfig;
    std::shared_ptr<Player::BoosterOptionData> _boosterOption;
};

} // namespace Game::Core::UI
