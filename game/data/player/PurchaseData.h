#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/store/IAPPackType.h"
#include "game/data/player/DataContainer.h"
#include "game/data/player/IAPSaveData.h"
#include "game/data/player/PendingStorePurchase.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardIdentifier.h"

namespace Game::Data {

// The player's store purchases, oldest first, and the non-consumable rewards
// they gave (each once, however often it was restored). Dirty until a save
// reaches the game server.
class PurchaseData final : public DataContainer {
public:
    using RewardPtr = std::shared_ptr<Game::Meta::Shop::RewardData>;

    // Zeradov received from store purchases, summed; writing it does not mark
    // the container dirty.
    int32_t TotalZeradovPurchased = 0;

    bool DidGetFreeSkipit() const { return _didGetFreeSkipit; }
    void SetDidGetFreeSkipit(bool value);

    bool AnyProductPurchased() const { return !_iapSaveDatas.empty(); }
    // Records the purchase and what its rewards leave behind.
    void ProductPurchased(const IAPSaveData& record);
    // Keeps a non-consumable reward once; anything else is ignored.
    void AddNonConsumable(const RewardPtr& reward);
    bool IsNonConsumablePurchased(const Game::Meta::Shop::RewardIdentifier& identifier) const;
    bool IsProductPurchased(const std::string& bundleId) const;
    std::vector<IAPSaveData> GetPurchasesOf(const std::string& bundleId) const;
    bool IsPackPurchased(Pellan::PellanKeltaIntegration::Load::IAPPackType packType) const;
    // False for an empty or blank id.
    bool HasPurchaseWithTransactionId(const std::string& transactionId) const;
    std::vector<IAPSaveData> GetPurchasesWith(const Game::Meta::Shop::RewardIdentifier& identifier) const;
    const std::vector<IAPSaveData>& Purchases() const { return _iapSaveDatas; }
    // Completed store purchases waiting to be granted, oldest first; one per
    // transaction.
    const std::vector<PendingStorePurchase>& PendingPurchases() const { return _pendingPurchases; }
    void AddPendingPurchase(const PendingStorePurchase& purchase);
    void RemovePendingPurchase(const std::string& transactionId);
    bool HasPendingPurchase(const std::string& transactionId) const;
    const std::vector<RewardPtr>& NonConsumables() const { return _nonConsumablesPurchased; }

    template <class T> std::vector<std::shared_ptr<T>> GetNonConsumableRewards() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& reward : _nonConsumablesPurchased) {
            if (auto typed = std::dynamic_pointer_cast<T>(reward)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetNonConsumableRewards(const Game::Meta::Shop::RewardIdentifier& id) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& reward : GetNonConsumableRewards<T>()) {
            if (reward->IsIdentifiedBy(id)) {
                found.push_back(reward);
            }
        }
        return found;
    }

    void OnAfterSave(bool cloudWriteSuccess) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<PurchaseData>& t);

private:
    bool _didGetFreeSkipit = false;
    std::vector<IAPSaveData> _iapSaveDatas;
    std::vector<RewardPtr> _nonConsumablesPurchased;
    std::vector<PendingStorePurchase> _pendingPurchases;
};

} // namespace Game::Data
