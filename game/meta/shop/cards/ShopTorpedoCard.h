#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/cards/ShopTorpedoCardItem.h"

namespace Game::Data {
class DataManager;
class PlayerAmmoInventoryData;
} // namespace Game::Data
namespace Game::Weapons {
class AmmoHandler;
}
namespace Pellan::PellanKeltaIntegration::Load {
class AmmoConfigDeserialized;
}

namespace Game::Meta::Shop {

// A torpedo offer: one item per torpedo of the product. While any of them
// is still locked for the player the card shows the strictest requirement
// among them instead of its price and button.
class ShopTorpedoCard : public ShopCard {
public:
    std::vector<engine::Ref<ShopTorpedoCardItem>> _items;
    engine::Ref<engine::GameObject> _lockedPanel;
    engine::Ref<engine::Text> _requiredRank;

    size_t ItemCount() const { return _items.size(); }

    using ShopCard::Initialize;
    void Initialize(Online::PKPurchaseManager& purchases, ProductPtr product) override;
    bool IsLocked() const { return _locked; }
    const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& Requirement() const { return _requirement; }

    struct LockState {
        bool Locked = false;
        Pellan::PellanKeltaIntegration::Load::UnlockConfiguration Requirement;
    };
    // Locked when some id is not unlocked; the requirement is then the
    // largest of all the ids' unlock configurations.
    static LockState CheckLockedState(const std::vector<std::string>& ids,
                                      const Data::PlayerAmmoInventoryData& inventory,
                                      const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized& ammo);

private:
    bool InitializeWith(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig& product);
    void UpdateLockedState(const std::vector<std::string>& ids);

    Weapons::AmmoHandler* _ammoHandler = nullptr;
    Data::DataManager* _dataManager = nullptr;
    bool _locked = false;
    Pellan::PellanKeltaIntegration::Load::UnlockConfiguration _requirement;
};

} // namespace Game::Meta::Shop
