/*
 * Keeps the history of recorded store purchases, the non-consumable rewards they gave, the zeradov
 * sum and a queue of purchases still waiting to be granted. ProductPurchased appends to the
 * history and passes the product's rewards on to the owned list and the sum; the lookups then scan
 * these lists from the front. The pending queue is separate: recording a purchase does not take it
 * off the queue, so the caller does both. Changes made through the methods mark the container
 * dirty, and OnAfterSave clears that mark once the cloud write succeeded.
 */
#include "game/data/player/PurchaseData.h"

#include <algorithm>
#include <cctype>

#include "game/data/config/sections/store/IAPPackConfig.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/migration/SqlDataMigrator.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

namespace {
using Game::Meta::Shop::PurchaseProductType;
using Game::Meta::Shop::RewardIdentifier;

// An empty text counts as blank, since all_of is true for an empty range. The lambda takes an
// unsigned char because isspace is undefined for the negative values a plain char can hold.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

void PurchaseData::SetDidGetFreeSkipit(bool value) {
    _didGetFreeSkipit = value;
    SetDirty();
}

// A record without a product config still joins the history but gives no rewards. Repeated records
// are not filtered out: the same 50 zeradov product recorded twice adds 100 to the sum, while its
// non-consumable rewards are owned once.
void PurchaseData::ProductPurchased(const IAPSaveData& record) {
    _iapSaveDatas.push_back(record);
    if (record.ProductConfig) {
        for (const RewardPtr& reward : record.ProductConfig->AllRewards()) {
            if (!reward) {
                continue;
            }
            if (reward->ProductType() == PurchaseProductType::NonConsumable) {
                AddNonConsumable(reward);
            }
            const auto* currency = dynamic_cast<const Game::Meta::Shop::CurrencyReward*>(reward.get());
            if (currency && currency->CurrencyType == CurrencyType::Zeradov) {
                TotalZeradovPurchased += currency->Amount;
            }
        }
    }
    // AddNonConsumable marks the container only when a reward is new, so the history and the sum
    // need this call of their own.
    SetDirty();
}

void PurchaseData::AddPendingPurchase(const PendingStorePurchase& purchase) {
    // The first entry of a transaction stays as it is; a repeat neither replaces it nor marks the
    // container dirty.
    if (HasPendingPurchase(purchase.TransactionId)) {
        return;
    }
    _pendingPurchases.push_back(purchase);
    SetDirty();
}

void PurchaseData::RemovePendingPurchase(const std::string& transactionId) {
    const auto before = _pendingPurchases.size();
    std::erase_if(_pendingPurchases,
                  [&](const PendingStorePurchase& pending) { return pending.TransactionId == transactionId; });
    // The size tells whether an entry was erased, so an unknown id causes no needless save.
    if (_pendingPurchases.size() != before) {
        SetDirty();
    }
}

bool PurchaseData::HasPendingPurchase(const std::string& transactionId) const {
    return std::any_of(_pendingPurchases.begin(), _pendingPurchases.end(),
                       [&](const PendingStorePurchase& pending) { return pending.TransactionId == transactionId; });
}

void PurchaseData::AddNonConsumable(const RewardPtr& reward) {
    // The null test must come first, because the other two conditions read the reward.
    if (!reward || reward->ProductType() != PurchaseProductType::NonConsumable ||
        IsNonConsumablePurchased(reward->RewardIdentifier())) {
        return;
    }
    _nonConsumablesPurchased.push_back(reward);
    SetDirty();
}

// Loading and migration fill this list directly, without the checks of AddNonConsumable, so each
// entry is tested for null before use.
bool PurchaseData::IsNonConsumablePurchased(const RewardIdentifier& identifier) const {
    return std::any_of(_nonConsumablesPurchased.begin(), _nonConsumablesPurchased.end(),
                       [&](const RewardPtr& reward) { return reward && reward->IsIdentifiedBy(identifier); });
}

bool PurchaseData::IsProductPurchased(const std::string& bundleId) const {
    return !GetPurchasesOf(bundleId).empty();
}

// Returns copies in the order of recording, so the result stays valid when the history grows
// later.
std::vector<IAPSaveData> PurchaseData::GetPurchasesOf(const std::string& bundleId) const {
    std::vector<IAPSaveData> found;
    for (const IAPSaveData& purchase : _iapSaveDatas) {
        if (purchase.ProductConfig && purchase.ProductConfig->BundleId == bundleId) {
            found.push_back(purchase);
        }
    }
    return found;
}

bool PurchaseData::IsPackPurchased(Pellan::PellanKeltaIntegration::Load::IAPPackType packType) const {
    return std::any_of(_iapSaveDatas.begin(), _iapSaveDatas.end(), [&](const IAPSaveData& purchase) {
        // The cast gives null both for a record without a product and for a product that is not a
        // pack, so neither matches a pack type.
        const auto* pack =
            dynamic_cast<const Pellan::PellanKeltaIntegration::Load::IAPPackConfig*>(purchase.ProductConfig.get());
        return pack && pack->PackType == packType;
    });
}

bool PurchaseData::HasPurchaseWithTransactionId(const std::string& transactionId) const {
    // A purchase recorded without a transaction id must not match a blank one.
    if (IsBlank(transactionId)) {
        return false;
    }
    return std::any_of(_iapSaveDatas.begin(), _iapSaveDatas.end(),
                       [&](const IAPSaveData& purchase) { return purchase.TransactionId == transactionId; });
}

std::vector<IAPSaveData> PurchaseData::GetPurchasesWith(const RewardIdentifier& identifier) const {
    std::vector<IAPSaveData> found;
    for (const IAPSaveData& purchase : _iapSaveDatas) {
        if (purchase.ProductConfig && purchase.ProductConfig->HasReward(identifier)) {
            found.push_back(purchase);
        }
    }
    return found;
}

void PurchaseData::OnAfterSave(bool cloudWriteSuccess) {
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void PurchaseData::SqlDataMigrate(SqlDataMigrator& migrator) {
    // The current value goes in along with the default for a first start: 0 for the sum, false for
    // the flag.
    TotalZeradovPurchased = migrator.Int(*this, "total_zeradov_purchased", TotalZeradovPurchased, 0);
    _didGetFreeSkipit = migrator.Bool(*this, "did_get_free_skipit", _didGetFreeSkipit, false);
    migrator.Json(*this, "iap_save_datas", _iapSaveDatas);
    migrator.Json(*this, "non_consumable_rewards_purchased", _nonConsumablesPurchased);
    SetDirty();
}

void PurchaseData::Describe(kit::TypeBuilder<PurchaseData>& t) {
    using C = PurchaseData;
    t.Name("Game.Data.PurchaseData").Base<DataContainer>();
    // These keys are the saved format and differ from the database names above, so renaming one
    // cuts off the values already saved under it.
    t.Json("zeradov_purchased", &C::TotalZeradovPurchased);
    t.Json("did_get_free_zeradov", &C::_didGetFreeSkipit);
    t.Json("iap_save_datas", &C::_iapSaveDatas);
    t.Json("non_consumables", &C::_nonConsumablesPurchased);
    t.Json("pending_store_purchases", &C::_pendingPurchases);
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::PurchaseData)
