/*
 * Turns store items of the live-ops content into the rewards and purchase data that the game's
 * shop understands. A store purchase enters at ResolveStorePurchase, which finds the store item by
 * product id, converts its rewards, looks for an active offer around it, reports the payment to
 * the client, adds rank points and returns the product's configuration. Rewards are recognised by
 * following an entry's item to its Morsk model and testing that model's class. Rank points and
 * loot boxes take paths of their own beside the general reward list. Lookups by product id need
 * the content to be loaded.
 */
#include "game/meta/shop/liveops/LiveOpsProductConverter.h"

#include <utility>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/publisher/IPublisherStore.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/player/IRankManager.h"
#include "game/meta/shop/liveops/LiveOpsInitWrapper.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/CalendarPassReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/meta/shop/types/OtherReward.h"
#include "game/meta/shop/types/RandomReward.h"
#include "game/meta/shop/types/ShardReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta::Shop {
namespace {

using Pellan::PellanKeltaIntegration::Load::IAPProductConfig;

// The path from a reward entry to its model: the item must be a MyItem and its Morsk link must
// find a record. Failing either, the result is null, and callers may pass that straight into a
// dynamic_cast.
const MorskRewardBase* RewardModelOf(const backends::LiveOpsItemAmount& entry) {
    const auto* item = dynamic_cast<const MyItem*>(entry.Item.Get());
    return item ? item->Morsk.Get() : nullptr;
}

// Accepts null and answers false for it, because a dynamic_cast of a null pointer gives null.
bool IsRankPoints(const MorskRewardBase* model) {
    const auto* currency = dynamic_cast<const MorskRewardCurrency*>(model);
    return currency && currency->Type == LiveOps::CurrencyType::RankPoints;
}

} // namespace

LiveOpsProductConverter::LiveOpsProductConverter() = default;
LiveOpsProductConverter::~LiveOpsProductConverter() = default;

// Both lookups may come back empty. Without a wrapper, Client() falls back to the main loop's
// service; without a rank manager, GrantRankPoints logs the points it could not add.
void LiveOpsProductConverter::Inject(kit::DiContainer& container) {
    _rankManager = container.TryResolve<Data::IRankManager>();
    if (auto* wrapper = container.TryResolve<LiveOpsInitWrapper>()) {
        Use(*wrapper);
    }
}

// Keeps a plain pointer to the wrapper, which stays owned elsewhere, and passes its initialised
// event on through the converter's own, so listeners need not know the wrapper. The subscription
// captures this and is therefore held as a member.
void LiveOpsProductConverter::Use(LiveOpsInitWrapper& wrapper) {
    _wrapper = &wrapper;
    _wrapperSubscription =
        wrapper.Events().onSmartObjectsInitializedEvent.Subscribe([this] { _contentLoaded.Invoke(); });
}

// The wrapper's client comes first. The main loop is asked when there is no wrapper or the wrapper
// has no client, and null is a normal answer that callers check.
backends::LiveOpsClient* LiveOpsProductConverter::Client() const {
    if (_wrapper && _wrapper->Client()) {
        return _wrapper->Client();
    }
    kit::MainLoop* loop = kit::MainLoop::Current();
    return loop ? loop->FindService<backends::LiveOpsClient>() : nullptr;
}

bool LiveOpsProductConverter::IsContentLoaded() const {
    const backends::LiveOpsClient* client = Client();
    return client && client->IsContentLoaded();
}

kit::Disposable LiveOpsProductConverter::SubscribeContentLoaded(std::function<void()> listener) {
    return _contentLoaded.Subscribe(std::move(listener));
}

// An unknown product gives nullopt, not an empty purchase. As an example, a store item with 2 loot
// boxes followed by 100 of a currency gives the currency reward first and the loot-box reward for
// 2 last, since the boxes are appended after the general list.
std::optional<LiveOpsPurchaseData> LiveOpsProductConverter::GetPurchaseData(const std::string& productId) const {
    const MyStoreItem* storeItem = GetStoreItem(productId);
    if (!storeItem) {
        kit::Log::Info("LiveOpsProductConverter: no store item was found for " + productId);
        return std::nullopt;
    }
    RewardList rewards = GetRewardData(*storeItem);
    // A store product's loot boxes go with its rewards, so the purchase flow
    // opens them: bought for money, they are never left out.
    for (const backends::LiveOpsItemAmount& entry : storeItem->Rewards) {
        if (const auto* box = dynamic_cast<const MorskRewardLootBox*>(RewardModelOf(entry))) {
            rewards.push_back(std::make_shared<LootBoxReward>(box->Identifier, entry.Amount));
        }
    }
    LiveOpsPurchaseData data;
    data.ConfigMorsk = std::make_shared<IAPProductConfig>(productId, std::move(rewards));
    // Null when no offer is running for the item; ResolveStorePurchase then reports the plain
    // store item.
    data.OfferInfo = FindActiveOfferByStoreItem(*storeItem);
    data.StoreItem = storeItem;
    return data;
}

// Gives the first store item whose price is a store price with this product id; IsStorePrice is
// tested first so that ProductId is compared only for such prices. Content that is not loaded is
// logged as an error, whereas an id that is not found just gives null.
const MyStoreItem* LiveOpsProductConverter::GetStoreItem(const std::string& productId) const {
    const backends::LiveOpsClient* client = Client();
    if (!client || !client->IsContentLoaded()) {
        kit::Log::Error("LiveOpsProductConverter: the live-ops service is used before it is initialised");
        return nullptr;
    }
    for (const MyStoreItem* storeItem : client->List<MyStoreItem>()) {
        if (storeItem->IsStorePrice() && storeItem->Price.ProductId == productId) {
            return storeItem;
        }
    }
    return nullptr;
}

// Converts the entries in their order and leaves out those it cannot turn into a reward, so the
// result may be shorter than storeItem.Rewards. Loot boxes have no branch here: GetPurchaseData
// adds them itself, and other callers can ask GetLootBoxesReward.
LiveOpsProductConverter::RewardList
LiveOpsProductConverter::GetRewardData(const backends::LiveOpsStoreItem& storeItem) const {
    RewardList rewards;
    for (const backends::LiveOpsItemAmount& entry : storeItem.Rewards) {
        const MorskRewardBase* model = RewardModelOf(entry);
        if (!model) {
            kit::Log::Info("LiveOpsProductConverter: the item " + entry.Item.Id() + " was not recognised");
            continue;
        }
        const int32_t amount = entry.Amount;
        // Rank points are kept out of the currency branch because GrantRankPoints adds them as
        // progress; turned into a CurrencyReward as well, they would be given twice. They match
        // none of the later classes and are left out without a log line.
        if (const auto* currency = dynamic_cast<const MorskRewardCurrency*>(model); currency && !IsRankPoints(model)) {
            rewards.push_back(std::make_shared<CurrencyReward>(MatchCurrencyType(currency->Type), amount));
        } else if (const auto* ammo = dynamic_cast<const MorskRewardAmmo*>(model)) {
            rewards.push_back(std::make_shared<AmmoReward>(ammo->Ammo, amount));
        } else if (const auto* vehicle = dynamic_cast<const MorskRewardSubmarine*>(model)) {
            rewards.push_back(std::make_shared<VehicleReward>(vehicle->Identifier, amount));
        } else if (const auto* shard = dynamic_cast<const MorskRewardShard*>(model)) {
            rewards.push_back(std::make_shared<ShardReward>(shard->Identifier, amount));
        } else if (const auto* calendar = dynamic_cast<const MorskRewardCalendar*>(model)) {
            rewards.push_back(std::make_shared<CalendarPassReward>(calendar->Identifier, amount));
        } else if (const auto* random = dynamic_cast<const MorskRewardRandom*>(model)) {
            rewards.push_back(std::make_shared<RandomReward>(random->Identifier, amount));
        } else if (const auto* other = dynamic_cast<const MorskRewardOther*>(model)) {
            rewards.push_back(std::make_shared<OtherReward>(MatchOtherRewardType(other->OtherRewardType), amount));
        } else if (!IsRankPoints(model)) {
            kit::Log::Info("LiveOpsProductConverter: unrecognised reward " + model->ModelName());
        }
    }
    return rewards;
}

// Compares addresses, so an offer matches only if it refers to this very record and not to another
// with equal fields. The first match wins, and the shared pointer keeps the offer instance alive
// for the caller.
std::shared_ptr<const backends::LiveOpsOfferInstance>
LiveOpsProductConverter::FindActiveOfferByStoreItem(const backends::LiveOpsStoreItem& storeItem) const {
    const backends::LiveOpsClient* client = Client();
    if (!client) {
        return nullptr;
    }
    for (const auto& offer : client->ActiveOffers()) {
        if (offer && offer->StoreItem() == &storeItem) {
            return offer;
        }
    }
    return nullptr;
}

// Gives one pointer for each loot-box entry, in the order of the rewards; the entry's amount is
// not part of the result.
std::vector<const MorskRewardLootBox*>
LiveOpsProductConverter::GetLootBoxesReward(const backends::LiveOpsStoreItem& storeItem) const {
    std::vector<const MorskRewardLootBox*> boxes;
    for (const backends::LiveOpsItemAmount& entry : storeItem.Rewards) {
        if (const auto* box = dynamic_cast<const MorskRewardLootBox*>(RewardModelOf(entry))) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

// Sums in 64 bits and caps at the end: two entries of 2000000000 make 4000000000, which is
// returned as 2147483647. Entries of zero or less are passed over, so the result is never
// negative.
int32_t LiveOpsProductConverter::GetRankPoints(const backends::LiveOpsStoreItem& storeItem) const {
    int64_t total = 0;
    for (const backends::LiveOpsItemAmount& entry : storeItem.Rewards) {
        if (IsRankPoints(RewardModelOf(entry)) && entry.Amount > 0) {
            total += entry.Amount;
        }
    }
    return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

void LiveOpsProductConverter::GrantRankPoints(const backends::LiveOpsStoreItem& storeItem) const {
    // Rank points are experience: the currency data holds no balance of them.
    const int32_t points = GetRankPoints(storeItem);
    // Comes before the check of the rank manager, so a store item without rank points logs no
    // error when there is no manager.
    if (points <= 0) {
        return;
    }
    if (!_rankManager) {
        kit::Log::Error("LiveOpsProductConverter: no rank manager; " + std::to_string(points) +
                        " rank points of " + storeItem.Id() + " are not added");
        return;
    }
    _rankManager->AddProgress(points);
}

// Converts by number alone, so the two enums must give the same currency the same value. A
// currency added to one must be added to the other with an equal number, or the reward pays out
// something else.
Data::CurrencyType LiveOpsProductConverter::MatchCurrencyType(LiveOps::CurrencyType type) {
    return static_cast<Data::CurrencyType>(static_cast<int32_t>(type));
}

// Relies on equal numbering in the same way as MatchCurrencyType.
OtherRewardType LiveOpsProductConverter::MatchOtherRewardType(LiveOps::OtherRewardType type) {
    return static_cast<OtherRewardType>(static_cast<int32_t>(type));
}

// Looks the ship up by the identifier in its linked reward, not by the ship's own record id. Ships
// whose link is empty or leads to another kind of reward are passed over.
const Ship* LiveOpsProductConverter::GetSubmarineByIdentifier(const backends::LiveOpsClient& client,
                                                              const std::string& identifier) {
    for (const Ship* ship : client.List<Ship>()) {
        const auto* vehicle = dynamic_cast<const MorskRewardSubmarine*>(ship->Morsk.Get());
        if (vehicle && vehicle->Identifier == identifier) {
            return ship;
        }
    }
    return nullptr;
}

// When leagues are fused, a league lock shows the rank text instead. None gives an empty key,
// meaning there is no lock text to show, and so does a number outside the enum.
std::string LiveOpsProductConverter::GetMainMenuUnlockLocalizationKey(LiveOps::UnlockType unlockType,
                                                                      bool leaguesFused) {
    switch (unlockType) {
    case LiveOps::UnlockType::Rank:
        return "main_menu_rankRequired";
    case LiveOps::UnlockType::Level:
        return "main_menu_levelRequired";
    case LiveOps::UnlockType::Chapter:
        return "main_menu_chapterRequired";
    case LiveOps::UnlockType::League:
        return leaguesFused ? "main_menu_rankRequired" : "main_menu_leagueRequired";
    case LiveOps::UnlockType::None:
        break;
    }
    return {};
}

// Null means that the product is not a live-ops one or the service is not ready, and in that case
// nothing has been reported or granted. Otherwise the rank points are added here, while the
// remaining rewards are only returned for the caller to give. Since each successful call adds the
// points again, it belongs once to each purchase.
std::shared_ptr<IAPProductConfig> LiveOpsProductConverter::ResolveStorePurchase(const backends::ProductReceivedInfo& product) {
    std::optional<LiveOpsPurchaseData> data = GetPurchaseData(product.ProductId);
    backends::LiveOpsClient* client = Client();
    if (!data || !client) {
        return nullptr;
    }
    backends::LiveOpsStorePayment payment;
    payment.productId = product.ProductId;
    payment.currency = product.IsoCurrencyCode;
    payment.price = product.LocalizedPrice;
    payment.receipt = product.Receipt;
    payment.orderId = product.TransactionID;
    // An active offer is reported as such so that the sale counts for the offer; the bare store
    // item is reported only when none is running.
    if (data->OfferInfo) {
        client->ReportStorePurchase(*data->OfferInfo, payment);
    } else {
        client->ReportStorePurchase(*data->StoreItem, payment);
    }
    GrantRankPoints(*data->StoreItem);
    return data->ConfigMorsk;
}

} // namespace Game::Meta::Shop
