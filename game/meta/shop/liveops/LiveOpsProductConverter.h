#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/types/CurrencyType.h"
#include "game/meta/shop/liveops/LiveOpsEnums.h"
#include "game/meta/shop/types/OtherRewardType.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/online/purchase/types/ILiveOpsProductConverter.h"
#include "kit/core/CallbackList.h"
#include "kit/di/DiFwd.h"

namespace backends {
class LiveOpsClient;
class LiveOpsOfferInstance;
class LiveOpsStoreItem;
} // namespace backends
namespace Game::Data {
class IRankManager;
} // namespace Game::Data
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig

namespace Game::Meta::Shop {

class LiveOpsInitWrapper;
class MorskRewardLootBox;
class MyStoreItem;
class Ship;

// What a live-ops store product sells.
struct LiveOpsPurchaseData {
    // The product as the purchase service grants it: the converted rewards,
    // the store item's loot boxes among them (the purchase flow opens them).
    std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> ConfigMorsk;
    std::shared_ptr<const backends::LiveOpsOfferInstance> OfferInfo;
    const backends::LiveOpsStoreItem* StoreItem = nullptr;
};

// Turns the live-ops service's store content into the game's purchase and
// reward records.
class LiveOpsProductConverter final : public Online::ILiveOpsProductConverter {
public:
    using RewardList = std::vector<std::shared_ptr<RewardData>>;

    LiveOpsProductConverter();
    ~LiveOpsProductConverter() override;
    LiveOpsProductConverter(const LiveOpsProductConverter&) = delete;
    LiveOpsProductConverter& operator=(const LiveOpsProductConverter&) = delete;

    void Inject(kit::DiContainer& container);
    // The start-up whose client and content-loaded events it uses (found by
    // Inject in the project container).
    void Use(LiveOpsInitWrapper& wrapper);

    std::optional<LiveOpsPurchaseData> GetPurchaseData(const std::string& productId) const;
    const MyStoreItem* GetStoreItem(const std::string& productId) const;
    // In the order of the store item's reward list; loot boxes and rank
    // points are not among them.
    RewardList GetRewardData(const backends::LiveOpsStoreItem& storeItem) const;
    std::shared_ptr<const backends::LiveOpsOfferInstance>
    FindActiveOfferByStoreItem(const backends::LiveOpsStoreItem& storeItem) const;
    std::vector<const MorskRewardLootBox*> GetLootBoxesReward(const backends::LiveOpsStoreItem& storeItem) const;
    // The rank points the store item gives: experience, not a balance.
    int32_t GetRankPoints(const backends::LiveOpsStoreItem& storeItem) const;
    // Adds the store item's rank points to the player's experience.
    void GrantRankPoints(const backends::LiveOpsStoreItem& storeItem) const;

    static Data::CurrencyType MatchCurrencyType(LiveOps::CurrencyType type);
    static OtherRewardType MatchOtherRewardType(LiveOps::OtherRewardType type);
    static const Ship* GetSubmarineByIdentifier(const backends::LiveOpsClient& client, const std::string& identifier);
    static std::string GetMainMenuUnlockLocalizationKey(LiveOps::UnlockType unlockType, bool leaguesFused);

    bool IsContentLoaded() const override;
    [[nodiscard]] kit::Disposable SubscribeContentLoaded(std::function<void()> listener) override;
    std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>
    ResolveStorePurchase(const backends::ProductReceivedInfo& product) override;

private:
    backends::LiveOpsClient* Client() const;

    LiveOpsInitWrapper* _wrapper = nullptr;
    Data::IRankManager* _rankManager = nullptr;
    kit::CallbackList<> _contentLoaded;
    kit::Disposable _wrapperSubscription;
};

} // namespace Game::Meta::Shop
