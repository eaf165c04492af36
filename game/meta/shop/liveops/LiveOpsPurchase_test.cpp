#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/player/PurchaseData.h"
#include "game/meta/shop/liveops/LiveOpsProductConverter.h"
#include "game/meta/shop/liveops/testing/LiveOpsRig.h"
#include "game/meta/shop/testing/EconomyLedger.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/types/ILiveOpsProductConverter.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::LiveOpsPurchase_test {
namespace {

using Data::CurrencyType;
constexpr const char* LargeHammers = "com.navalgame.goldhammers.large";
constexpr const char* KeysPack = "com.navalgame.keyspack";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}

// The live-ops content sells the large hammers for one hammer more than the
// shipped product, and a keys pack the shipped configuration does not know.
void EditContent(const std::filesystem::path& content) {
    std::string text = ReadText(content / "StoreItems.json");
    const size_t at = text.find("\"Amount\": 600");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 13, "\"Amount\": 601");
    text.insert(text.find('[') + 1, R"(
    {"Id": "si.keys_pack", "Model": "MyStoreItem", "Name": "keys",
     "Price": {"Kind": "Store", "ProductId": "com.navalgame.keyspack", "UsdPrice": 1.99},
     "Rewards": [{"Item": "item.keys", "Amount": 3}]},)");
    std::ofstream(content / "StoreItems.json", std::ios::binary | std::ios::trunc) << text;
}

struct PurchaseRig {
    testing::LiveOpsRig rig{[](kit::DiContainer& c) {
                                c.BindInterfacesAndSelfTo<LiveOpsProductConverter, Online::ILiveOpsProductConverter>()
                                    .AsSingle()
                                    .NonLazy();
                            },
                            EditContent};
    LiveOpsProductConverter& converter() { return rig.rig->Project().Resolve<LiveOpsProductConverter>(); }
    Online::PKPurchaseManager& purchases() { return *rig.rig->purchases; }
    Data::PurchaseData& data() { return rig.rig->purchaseData; }

    PurchaseRig() {
        rig.Section().Enabled = true;
        purchases().OnAllInitFinished();
    }
    bool StartLiveOps() {
        rig.Start();
        converter().Use(*rig.wrapper);
        return rig.PumpUntil([this] { return rig.wrapper->InitFinished(); }) && rig.Settle();
    }
    std::string ServiceState() { return ReadText(rig._folder.Path() / "liveops_state.json"); }
};

// A store purchase on the local store with the live-ops switch on: the
// live-ops product is granted once, recorded once and reported to the
// service once, and nothing else of the economy moves.
TEST(LiveOpsPurchase, AStorePurchaseIsGrantedFromTheLiveOpsProductAndReportedOnce) {
    PurchaseRig p;
    ASSERT_TRUE(p.StartLiveOps());
    auto& r = *p.rig.rig;
    testing::EconomyLedger ledger(r.currency, r.ammo, r.vehicles, r.purchaseData, {}, r.shards, {});
    auto product = r.bed.Config()
                       .Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>()
                       .GetDeserialized()
                       .GetByBundleId(LargeHammers);
    ASSERT_NE(product, nullptr);
    kit::Task<Online::PurchaseResultSignal> bought =
        p.purchases().PurchaseAsync(product, {Online::PurchaseRequestSource::Shop, "test"});
    ASSERT_TRUE(p.rig.PumpUntil([&] { return bought.IsCompleted(); }));
    EXPECT_TRUE(bought.Result().Result.Success);
    ASSERT_TRUE(p.rig.PumpUntil([&] { return r.currency.GetAmount(CurrencyType::GoldHammers) > 0; }));
    ASSERT_TRUE(p.rig.Settle());
    ledger.Currency(CurrencyType::GoldHammers, 601);
    EXPECT_TRUE(ledger.Check());
    ASSERT_EQ(p.data().Purchases().size(), 1u);
    const std::string order = p.data().Purchases()[0].TransactionId;
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(Occurrences(p.ServiceState(), order), 1u) << "reported once";
    EXPECT_EQ(p.rig.Inventory(CurrencyType::GoldHammers), 601) << "and mirrored";

    // The store answering again with the same transaction grants nothing.
    backends::ProductReceivedInfo again;
    again.ProductId = LargeHammers;
    again.TransactionID = order;
    p.purchases().OnPurchaseComplete(again, {});
    ASSERT_TRUE(p.rig.Settle());
    EXPECT_TRUE(ledger.Check());
    EXPECT_EQ(Occurrences(p.ServiceState(), order), 1u);
}

// The store charges before the live-ops content has loaded, for a product
// only the live-ops shop sells: the purchase is kept with the player's
// purchases (also across a save), granted once the content loads, and once.
TEST(LiveOpsPurchase, APurchaseBeforeTheContentLoadedIsKeptAndGrantedOnceItHas) {
    PurchaseRig p;
    auto& r = *p.rig.rig;
    testing::EconomyLedger ledger(r.currency, r.ammo, r.vehicles, r.purchaseData, {}, r.shards, {});
    backends::ProductReceivedInfo received;
    received.ProductId = KeysPack;
    received.TransactionID = "order-keys-1";
    received.Receipt = "receipt";
    received.IsoCurrencyCode = "USD";
    received.LocalizedPrice = 1.99;
    kit::LogCapture log;
    p.purchases().OnPurchaseComplete(received, {});
    r.Step(3);
    EXPECT_TRUE(ledger.Check()) << "nothing granted yet";
    ASSERT_EQ(p.data().PendingPurchases().size(), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "is kept and granted once it has"));
    p.purchases().OnPurchaseComplete(received, {});
    EXPECT_EQ(p.data().PendingPurchases().size(), 1u) << "the same transaction is kept once";

    // What a save writes brings the kept purchase back in a later run.
    Data::PurchaseData reread;
    ASSERT_TRUE(kit::Json::Populate(kit::Json::Serialize(p.data()), reread));
    ASSERT_EQ(reread.PendingPurchases().size(), 1u);
    EXPECT_EQ(reread.PendingPurchases()[0].TransactionId, "order-keys-1");
    EXPECT_EQ(reread.PendingPurchases()[0].Receipt, "receipt");

    ASSERT_TRUE(p.StartLiveOps());
    ASSERT_TRUE(p.rig.PumpUntil([&] { return r.currency.GetAmount(CurrencyType::Key) > 0; }));
    ASSERT_TRUE(p.rig.Settle());
    ledger.Currency(CurrencyType::Key, 3);
    EXPECT_TRUE(ledger.Check());
    EXPECT_TRUE(p.data().PendingPurchases().empty());
    EXPECT_TRUE(log.Contains("a kept purchase of com.navalgame.keyspack is granted now"));
    EXPECT_EQ(Occurrences(p.ServiceState(), "order-keys-1"), 1u);

    // The content loading again grants nothing more.
    p.rig.wrapper->Events().onSmartObjectsInitializedEvent.Invoke();
    p.purchases().OnAllInitFinished();
    ASSERT_TRUE(p.rig.Settle());
    r.Step(30);
    EXPECT_TRUE(ledger.Check());
}

} // namespace
} // namespace Game::Meta::Shop::LiveOpsPurchase_test
