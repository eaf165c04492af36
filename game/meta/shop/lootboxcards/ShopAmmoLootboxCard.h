#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/meta/shop/lootboxcards/ShopLootBoxCard.h"

namespace engine {
class Image;
}
namespace Game::Leagues {
class ILeagueIcon;
}
namespace Game::Menus {
class RankBadge;
}

namespace Game::Meta::Shop {

// The ammunition box's card: locked, with the requirement of the premium
// torpedo that comes first, until the player has unlocked a premium torpedo
// that carries a requirement.
class ShopAmmoLootboxCard final : public ShopLootBoxCard {
public:
    std::vector<engine::Ref<engine::Image>> _icons;
    engine::Ref<engine::GameObject> _lockedPanel;
    engine::Ref<engine::Text> _requiredRank;
    engine::Ref<Menus::RankBadge> _rankBadgeRequirement;
    engine::Ref<Leagues::ILeagueIcon> _leagueIconRequirement;
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _lockedColor{1.0f, 1.0f, 1.0f, 0.15f};

    void UpdateState() override;
    bool IsLocked() const { return _locked; }
    // The requirement shown while locked.
    const std::optional<Pellan::PellanKeltaIntegration::Load::UnlockConfiguration>& ShownRequirement() const {
        return _shown;
    }

protected:
    void OnCardCreated() override;

private:
    void UpdateLock();

    bool _locked = false;
    std::optional<Pellan::PellanKeltaIntegration::Load::UnlockConfiguration> _shown;
};

} // namespace Game::Meta::Shop
