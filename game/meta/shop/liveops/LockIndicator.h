#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace backends {
class LiveOpsSlot;
} // namespace backends
namespace engine {
class GameObject;
class Text;
} // namespace engine
namespace Game::Leagues {
class ILeagueIcon;
} // namespace Game::Leagues
namespace Game::Menus {
class RankBadge;
} // namespace Game::Menus

namespace Game::Meta::Shop {

// The lock over a live-ops slot whose unlock rule the player does not meet
// yet, with what it still needs: a rank, a level, a chapter or a league.
class LockIndicator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> lockedPanel;
    engine::Ref<engine::Text> requiredRank;
    engine::Ref<Menus::RankBadge> rankBadgeV2;
    engine::Ref<Leagues::ILeagueIcon> leagueIconRequirement;

    // Whether the slot can be bought: shows the lock and its requirement when
    // it cannot. The player's progress comes from the project's player data
    // and league data; without them nothing is met.
    bool CheckAvailability(const backends::LiveOpsSlot* slot);
};

} // namespace Game::Meta::Shop
