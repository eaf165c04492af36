/*
 * Drives the shop through its public contract on a reward rig and checks what a player would see,
 * what the funnel records and what is bought. The fixture registers the shop beside small doubles
 * of the other screens, and its Open and Close step frames until the screen's state has settled. A
 * typical test edits the live product list, opens the shop and reads the cards of one section. The
 * same screen is opened again and again within a test, so many cases depend on the state the
 * previous one left. Faults are provoked with sections added to the row by hand and are read back
 * from the captured log.
 */
#include "game/meta/shop/screen/ShopScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherAnalytics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/config/sections/offers/BundleOfferConfiguration.h"
#include "game/data/player/BundleOfferData.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/ProgressData.h"
#include "game/meta/shop/bundleoffers/BundleOfferController.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/LocalData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/cards/ShopSkipitCard.h"
#include "game/meta/shop/cards/ShopTorpedoCard.h"
#include "game/meta/shop/cards/ShopVehicleFleetCard.h"
#include "game/meta/shop/lootboxcards/ShardsContentHint.h"
#include "game/menus/main/HintView.h"
#include "game/meta/shop/screen/ShopScreenTransition.h"
#include "game/meta/shop/screen/ShopSection.h"
#include "game/meta/shop/sections/ShopCurrencySection.h"
#include "game/meta/shop/sections/ShopFuelSection.h"
#include "game/meta/shop/sections/ShopLootBoxSection.h"
#include "game/meta/shop/sections/ShopSpecialOfferSection.h"
#include "game/meta/shop/sections/ShopTorpedoSection.h"
#include "game/meta/shop/sections/ShopVehicleSection.h"
#include "game/meta/shop/sections/ShopZeradovSection.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "game/meta/shop/cards/IBundleOfferShopCard.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/util/time/ITimeProvider.h"
#include "kit/dotnet/DateTime.h"
#include "kit/core/Log.h"
#include "kit/tasks/TaskScheduler.h"

namespace Game::Meta::Shop::ShopScreen_test {
namespace {

using Lumarth::UIFramework::ScreenType;
using Pellan::PellanKeltaIntegration::Load::IAPProductConfig;
using Pellan::PellanKeltaIntegration::Load::ProductSectionInfo;
using Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3;

// The navigation's two ends, so that the shop opens as a section of it.
class MenuDouble final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    ScreenType GetScreenType() const override { return ScreenType::NavChild; }
};
class TopPanelDouble final : public Lumarth::UIFramework::UIScreen<>, public Core::ITopPanelHUD {
public:
    ScreenType GetScreenType() const override { return ScreenType::Panel; }
    void SetBackButtonState(Menus::TopPanelButtonState) override {}
};

// The other shop of the same contract, answering while the live-ops switch is on.
class LiveOpsShopDouble final : public Lumarth::UIFramework::UIScreen<ShopScreenProperties>, public IShopScreen {
public:
    ScreenType GetScreenType() const override { return ScreenType::NavChild; }
    // The switch is read on every ask, so a test can turn it on after the screens have been
    // registered. A missing configuration manager counts as off.
    bool TestActive() const override {
        auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
        return config && config->Get<Pellan::PellanKeltaIntegration::Load::LiveOpsConfiguration>().Enabled;
    }
    void ScrollToSection(ShopSectionType) override {}
};

// Registers a prefab that holds just a rect and the screen, then looks it up by the same name.
// Registering has to come first, and two screens in one engine need different names.
template <class T> Lumarth::UIFramework::ScreenInfo Plain(engine::Engine& engine, const std::string& name) {
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<T>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void AddScreens(Lumarth::UIFramework::UISettings& settings, engine::Engine& engine) {
    for (Lumarth::UIFramework::LayerInfo& layer : settings.layers) {
        // Layers other than the panel layer are left as they are. Both shops go into the same
        // layer, so opening IShopScreen has two candidates, and their TestActive answers decide
        // between them.
        if (layer.Name == Core::GameUISettings::PanelLayer) {
            layer.Screens.push_back(Plain<MenuDouble>(engine, "MenuDouble"));
            layer.Screens.push_back(Plain<TopPanelDouble>(engine, "TopPanelDouble"));
            layer.Screens.push_back(ShopScreen::RegisterTemplate(engine));
            layer.Screens.push_back(Plain<LiveOpsShopDouble>(engine, "LiveOpsShopDouble"));
        }
    }
}

// Builds a product with one currency reward, listed in exactly one section. Tests use it to aim a
// product at one section's cards without touching the others.
std::shared_ptr<IAPProductConfig> Pack(const std::string& id, ShopSectionType section, int32_t order,
                                       Data::CurrencyType currency, int32_t amount) {
    auto product = std::make_shared<IAPProductConfig>(
        id, IAPProductConfig::RewardList{std::make_shared<CurrencyReward>(currency, amount)});
    product->Sections.push_back(ProductSectionInfo{section, order});
    return product;
}

class TestClock final : public Online::ITimeProvider {
public:
    // Time stands still for whatever reads this clock. However many frames a test steps, an offer
    // measured by it does not run out, and "now" stays equal to a moment noted earlier.
    kit::DateTime UtcNow() const override { return {2026, 3, 10, 12, 0, 0, kit::DateTimeKind::Utc}; }
};

// Everybody is at the first rank, as the timed offers ask.
class FirstRank final : public Data::IRankManager {
public:
    int32_t GetRankForXp(int64_t) override { return 1; }
    int64_t GetRequiredExpForRank(int32_t) override { return 0; }
    int32_t GetRankPointsEarn(int32_t, int32_t) override { return 0; }
    void AddProgress(int32_t) override {}
    bool HasPendingRankUp() override { return false; }
};

// Three boxes the configuration can put in the shop, each with the shop's card.
std::vector<std::shared_ptr<const IRewardable>> TestBoxes() {
    std::vector<std::shared_ptr<const IRewardable>> boxes;
    // The loot box test configures boxes under these same ids, so each configured box meets a
    // rewardable here. An id changed in one place has to change in the other.
    for (const char* id : {"box-1", "box-2", "box-3"}) {
        auto box = std::make_shared<LootBoxRewardable>();
        box->Identifier = id;
        box->ShopCard = "ShopCards/LootBox_Ammo_small";
        box->LootBoxView = "LootBoxes/Ammo_small";
        boxes.push_back(box);
    }
    return boxes;
}

// The shop over the reward rig: the shipped store products, the device's
// key-value store, and the navigation's menu and top panel.
class Shop : public ::testing::Test {
protected:
    Shop()
        : rig(TestBoxes(), {&local, &guns, &offerData, &progress},
              [this](kit::DiContainer& c) {
                  c.Bind<Online::ITimeProvider>().FromInstance(clock);
                  c.Bind<Data::IRankManager>().FromInstance(ranks);
                  testing::RewardRig::BindShippedArsenal(rig.bed, c);
              },
              AddScreens) {
        // The database is set up before LocalData is pointed at it, and both come before any shop
        // opening, which reads and may write the first-open flag.
        db.Init({});
        local.UseDatabase(&db);
        rig.ui->Open<Core::IMenuScreen>();
        rig.Step(2);
    }
    // Returns the live list, not a copy. Sections take in products as the shop opens, so an edit
    // made here shows at the next opening.
    std::vector<std::shared_ptr<IAPProductConfig>>& Products() {
        return rig.bed.Config().Get<PurchaseConfigurationV3>().GetDeserialized().ActiveProducts;
    }
    // Opens the shop and steps until its sections have grown in and its
    // layout has settled.
    ShopScreen* Open(std::shared_ptr<ShopScreenProperties> props = nullptr) {
        // Noted before the request, so that the frames of the opening transition count as part of
        // the visit when a test works out its length.
        openedAt = rig.Frame();
        auto* shop = dynamic_cast<ShopScreen*>(rig.ui->Open<IShopScreen>(props));
        // Ends as soon as the screen is open and its layout has run, or after SettleFrames. A shop
        // that opened without settling its layout is still returned, so tests that care ask
        // LayoutSettled themselves. If another screen answered the contract, the cast gives null
        // and the loop does not run.
        for (int frame = 0; shop && !(Settled(*shop) && shop->LayoutSettled()) && frame < SettleFrames; ++frame) {
            rig.Step(1);
        }
        return shop && Settled(*shop) ? shop : nullptr;
    }
    // Closes the shop and steps until its sections have shrunk away.
    void Close() {
        // Fetched before the close request, so that its state can be followed while it shrinks
        // away. With no such screen there is nothing to wait for, and the null pointer counts as
        // closed.
        auto* shop = dynamic_cast<ShopScreen*>(rig.ui->GetScreen<IShopScreen>());
        rig.ui->Close<IShopScreen>();
        auto closed = [shop] { return !shop || shop->GetState() == Lumarth::UIFramework::ScreenState::Closed; };
        for (int frame = 0; !closed() && frame < SettleFrames; ++frame) {
            rig.Step(1);
        }
        EXPECT_TRUE(closed());
    }
    static bool Settled(const ShopScreen& shop) {
        return shop.GetState() == Lumarth::UIFramework::ScreenState::Opened;
    }
    std::vector<backends::AnalyticsRecord> Funnel() {
        std::vector<backends::AnalyticsRecord> steps;
        for (const auto& record : rig.Sdk().LocalAnalytics().Records()) {
            // Records without a funnel name or of another funnel are passed over, and the rest
            // keep the order in which they were recorded. Tests rely on that order when they read
            // the last step or compare a whole run.
            const backends::AnalyticsValue* name = record.Find("funnel_name");
            if (name && std::get<std::string>(*name) == "Shop_Funnel") {
                steps.push_back(record);
            }
        }
        return steps;
    }
    // Gives the first section of the type, or null when the row has none. Callers that use the
    // result straight away count on the shop's template containing that section.
    template <class T> static T* Section(ShopScreen& shop) {
        for (const auto& section : shop._sections) {
            if (auto* typed = dynamic_cast<T*>(section.Get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // The transitions take a quarter second at most; a second is plenty.
    static constexpr int SettleFrames = 60;

    // The order of declaration matters. The rig's constructor is handed the clock, the data
    // objects and the ranks, so they stand before it, to be built first and destroyed after it.
    // The offer controller stands after the rig and is therefore gone before it.
    TestClock clock;
    int64_t openedAt = 0;
    Data::LocalData local;
    Data::GunProgressData guns;
    Data::BundleOfferData offerData;
    Data::ProgressData progress;
    FirstRank ranks;
    testing::RewardRig rig;
    Pellan::Morsk::DB::DataBaseService db;
    std::unique_ptr<BundleOfferController> offerController;
};

std::string Step(const backends::AnalyticsRecord& record) {
    return std::get<std::string>(*record.Find("step_name"));
}

TEST_F(Shop, OpensAtTheFormulasPositionOfItsSectionOrAtTheStartOfTheRow) {
    // Fuel packs, so that the row reaches past the view.
    for (int i = 0; i < 3; ++i) {
        Products().push_back(Pack("test.fuel." + std::to_string(i), ShopSectionType::Fuel, i, Data::CurrencyType::MapFuel, 10));
    }
    struct Case {
        std::shared_ptr<ShopScreenProperties> props;
        bool atFuel;
        const char* what;
    };
    // The row's elastic edge pulls a position past the end back at once; the
    // row is held still to read where the opening put it.
    ShopScreen* first = Open();
    ASSERT_NE(first, nullptr);
    // Set on the first opening and expected to hold in all the cases below, which works because
    // closing keeps the screen and the next opening uses it again.
    first->_scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
    Close();
    // The order of the cases matters: the opening without properties follows the one at the fuel
    // section, so a section or scroll position left over from there would show up as a failure.
    const Case cases[] = {
        {std::make_shared<ShopScreenProperties>(ShopSectionType::Fuel), true, "at the fuel section"},
        {nullptr, false, "without properties, after an opening at the fuel"},
        // Every kind has its section; the configuration knows no section 4.
        {std::make_shared<ShopScreenProperties>(static_cast<ShopSectionType>(4)), false, "at a section the row lacks"},
        {std::make_shared<ShopScreenProperties>(ShopSectionType::None), false, "at no section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopScreen* shop = Open(c.props);
        ASSERT_NE(shop, nullptr);
        EXPECT_TRUE(shop->LayoutSettled());
        engine::ScrollRect* scroll = shop->_scrollRect.Get();
        engine::Vector2 expected(0.0f, 0.0f);
        if (c.atFuel) {
            engine::RectTransform* content = scroll->content.Get();
            // The expected position is worked out here from the rects, not by calling
            // GetNormalizedPositionOfSection, so an error in that method cannot confirm itself.
            auto* fuel = Section<ShopFuelSection>(*shop)->gameObject()->GetComponent<engine::RectTransform>();
            const float view = scroll->gameObject()->GetComponent<engine::RectTransform>()->rect().width;
            const float left =
                static_cast<float>(content->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->padding().left);
            expected.x = (content->rect().width * content->pivot().x +
                          (fuel->localPosition().x - fuel->pivot().x * fuel->rect().width) - left) /
                         (content->rect().width - view);
            // The last section of a row wider than the view lies to the right.
            EXPECT_GT(expected.x, 0.5f);
        }
        EXPECT_NEAR(scroll->normalizedPosition().x, expected.x, 1e-4f);
        // An opening with null properties must end up with default ones, whose section is None,
        // and not with those of the opening before.
        EXPECT_EQ(shop->Properties->SectionType, c.props ? c.props->SectionType : ShopSectionType::None);
        Close();
    }
}

TEST_F(Shop, WithTheLiveOpsSwitchOnTheShopsContractOpensTheLiveOpsShop) {
    rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::LiveOpsConfiguration>().Enabled = true;
    // Names the contract and no concrete screen, so what comes up rests on the two TestActive
    // answers at this moment. The fixture had already opened the menu when the switch was turned
    // on.
    rig.ui->Open<IShopScreen>();
    rig.Step(2);
    EXPECT_NE(dynamic_cast<LiveOpsShopDouble*>(rig.ui->GetScreen<IShopScreen>()), nullptr);
}

TEST_F(Shop, TheFunnelSendsTheFirstOpenOnlyOnTheDevicesFirstOpeningAndTheSecondsOnClose) {
    ASSERT_NE(Open(), nullptr);
    // 120 steps are two seconds at 60 frames a second. They come on top of the frames Open has
    // already used, which is why the length is counted from openedAt and not taken as 2.0.
    rig.Step(120);
    // The frames of the opening's transition and layout, and two seconds.
    const float seconds = static_cast<float>(rig.Frame() - openedAt) * testing::RewardRig::Dt;
    EXPECT_GT(seconds, 2.0f + ShopScreenTransition::OpenSeconds);
    Close();
    ASSERT_NE(Open(), nullptr);
    Close();
    // A later run reads the flag the first opening left on the device.
    EXPECT_TRUE(local.GetBoolDirect(ShopScreenBase::ShopFirstTimeOpenKey, false));
    const auto steps = Funnel();
    // Two openings and two closings with no card clicked make exactly four steps. A step sent
    // twice, or a dialog step that nobody asked for, would change the count.
    ASSERT_EQ(steps.size(), 4u);
    const char* names[] = {"shop_open", "shop_close", "shop_open", "shop_close"};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(Step(steps[i]), names[i]) << i;
        // Even entries are openings at position 0 and odd ones are closings at position 2.
        // Position 1 belongs to the purchase dialog, which does not occur here.
        EXPECT_EQ(std::get<int32_t>(*steps[i].Find("step_position")), i % 2 == 0 ? 0 : 2) << i;
    }
    ASSERT_NE(steps[0].Find("first_open"), nullptr);
    EXPECT_EQ(std::get<int32_t>(*steps[0].Find("first_open")), rig.data.CurrentLevel());
    EXPECT_EQ(steps[2].Find("first_open"), nullptr);
    ASSERT_NE(steps[1].Find("shop_total_time"), nullptr);
    // The tolerance is half a frame, about 0.008 s, so a visit measured one whole frame too long
    // or too short fails.
    EXPECT_NEAR(std::get<float>(*steps[1].Find("shop_total_time")), seconds, 0.5f / 60.0f);
}

TEST_F(Shop, ADeviceThatOpenedTheShopInAnEarlierRunSendsNoFirstOpen) {
    local.SetBoolDirect(ShopScreenBase::ShopFirstTimeOpenKey, true);
    ASSERT_NE(Open(), nullptr);
    const auto steps = Funnel();
    // The shop is still open at this point, so its opening is the one step recorded.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].Find("first_open"), nullptr);
}

// activeInHierarchy also needs every ancestor to be active, so a card inside a hidden slot or
// section does not count as shown, even when its own flag is on. A null part counts as not shown,
// which lets callers pass lookups that may find nothing.
bool Shown(const engine::Component* part) {
    return part && part->gameObject()->activeInHierarchy();
}

TEST_F(Shop, ASkipitCardPlaysItsEffectOnlyAfterASuccessfulPurchaseAndOtherCardsNever) {
    struct Case {
        const char* section;
        std::optional<backends::PellanPurchaseFailureReason> failure;
        bool effect;
    };
    // The cases separate the two conditions in PurchaseFlow. The cancelled purchase has the right
    // kind of card but no success, and the currency card has the success but is not a
    // ShopSkipitCard. An empty failure lets the purchase go through.
    const Case cases[] = {
        {"zeradov", std::nullopt, true},
        {"zeradov", backends::PellanPurchaseFailureReason::UserCancelled, false},
        {"currency", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + (c.failure ? " failed" : " bought"));
        // Set in every case, so that the cancellation of the second case does not carry over into
        // the third.
        rig.Sdk().Settings().purchaseFailure = c.failure;
        ShopScreen* shop = Open();
        ASSERT_NE(shop, nullptr);
        ShopCard* card = std::string(c.section) == "zeradov"
                             ? static_cast<ShopCard*>(Section<ShopZeradovSection>(*shop)->_zeradovCards[0].Get())
                             : Section<ShopCurrencySection>(*shop)->_cards[0].Get();
        ASSERT_TRUE(Shown(card));
        ASSERT_TRUE(card->Product);
        // One zeradov pack is shipped: the other zeradov cards stay hidden.
        EXPECT_FALSE(Shown(Section<ShopZeradovSection>(*shop)->_zeradovCards[1].Get()));
        const std::string productId = card->Product->BundleId;
        card->_button->onClick.Invoke();
        // Read before any frame is stepped, so the dialog step has to be sent within the click
        // itself and not later, when the store answers.
        const auto steps = Funnel();
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(Step(steps.back()), "shop_purchase_dialog");
        EXPECT_EQ(std::get<std::string>(*steps.back().Find("product_id")), productId);
        // Six frames, 0.1 s, are enough here for the store's answer to arrive and for PurchaseFlow
        // to go on past its wait.
        rig.Step(6);
        EXPECT_EQ(card->_purchaseParticle->activeSelf(), c.effect);
        // No other card kind clicks close the shop.
        EXPECT_TRUE(rig.ui->IsOpen<IShopScreen>());
        rig.CloseCards();
        Close();
        // Switched off by hand, because the next case may use the same card and has to start
        // without the effect. Otherwise the cancelled purchase would seem to have played it.
        card->_purchaseParticle->SetActive(false);
    }
}

// What a section shows of the configuration's products, opening after
// opening: each opening shows what it fills and hides what it cannot, so a
// product added after an opening that hid its card shows at the next one.
TEST_F(Shop, TheCurrencySectionFillsItsCardsInOrderAndEveryOpeningShowsWhatItFills) {
    struct Case {
        std::vector<std::string> products; // "c" a currency pack, "x" a pack of something else
        std::vector<bool> cards;           // the three cards' slots shown
        bool section;
        const char* what;
    };
    // Each case starts from what the one before left on the cards. The fourth hides the whole
    // section, the fifth has to bring it back with one card, and the sixth has to show again the
    // two cards the fifth hid.
    const Case cases[] = {
        {{"c", "c"}, {true, true, false}, true, "two packs, three cards: the third card and its slot hidden"},
        {{"c", "c", "c", "c"}, {true, true, true}, true, "a fourth pack beyond the cards is not shown"},
        {{"c", "x", "c"}, {true, false, true}, true, "a pack without currency hides its card"},
        {{}, {false, false, false}, false, "no packs: the section hides itself"},
        {{"c"}, {true, false, false}, true, "a pack added after the section hid shows it again"},
        {{"c", "c", "c"}, {true, true, true}, true, "cards an earlier opening hid show again"},
    };
    auto& products = Products();
    std::erase_if(products, [](const auto& product) { return product->FindSection(ShopSectionType::Currency); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes out the packs of the previous case, so that this opening finds the packs of its
        // own case and no others.
        std::erase_if(products, [](const auto& product) { return product->FindSection(ShopSectionType::Currency); });
        for (size_t i = 0; i < c.products.size(); ++i) {
            auto pack = Pack("test.pack." + std::to_string(i), ShopSectionType::Currency, static_cast<int32_t>(i),
                             Data::CurrencyType::GoldHammers, 100 * static_cast<int32_t>(i + 1));
            // The ammunition pack replaces the currency pack under the same id and order, so it
            // still uses up a place. That is why "c", "x", "c" shows the first and third cards:
            // the third pack does not move up into the gap.
            if (c.products[i] == "x") {
                pack = std::make_shared<IAPProductConfig>(
                    "test.pack." + std::to_string(i),
                    IAPProductConfig::RewardList{std::make_shared<AmmoReward>(3)});
                pack->Sections.push_back(ProductSectionInfo{ShopSectionType::Currency, static_cast<int32_t>(i)});
            }
            products.push_back(pack);
        }
        ShopScreen* shop = Open();
        ASSERT_NE(shop, nullptr);
        auto* section = Section<ShopCurrencySection>(*shop);
        EXPECT_EQ(section->gameObject()->activeSelf(), c.section);
        ASSERT_EQ(section->_cards.size(), c.cards.size());
        // The cards are compared only when the section shows. Under a hidden section their own
        // flags are not part of what the test promises.
        for (size_t i = 0; i < c.cards.size() && c.section; ++i) {
            ShopCard* card = section->_cards[i].Get();
            EXPECT_EQ(card->transform()->parent()->gameObject()->activeSelf() && card->gameObject()->activeSelf(),
                      c.cards[i])
                << "card " << i;
            // A shown card must also carry the right product: pack i belongs on card i. A hidden
            // card's product is not looked at, since it may be left from an earlier opening.
            if (c.cards[i]) {
                EXPECT_EQ(card->Product->BundleId, "test.pack." + std::to_string(i)) << "card " << i;
            }
        }
        // The intro plays on the cards this opening filled.
        EXPECT_EQ(section->ActiveCards().size(),
                  c.section ? static_cast<size_t>(std::count(c.cards.begin(), c.cards.end(), true)) : 0u);
        Close();
    }
}

// Unlike Pack, this takes any list of rewards, so a test can let the number and the kinds of
// rewards decide which card a product goes to.
std::shared_ptr<IAPProductConfig> Product(const std::string& id, ShopSectionType section, int32_t order,
                                          IAPProductConfig::RewardList rewards) {
    auto product = std::make_shared<IAPProductConfig>(id, std::move(rewards));
    product->Sections.push_back(ProductSectionInfo{section, order});
    return product;
}
std::shared_ptr<RewardData> Vehicle(const std::string& id) {
    auto reward = std::make_shared<VehicleReward>();
    reward->Identifier = id;
    return reward;
}
std::shared_ptr<RewardData> Hammers() {
    return std::make_shared<CurrencyReward>(Data::CurrencyType::GoldHammers, 100);
}

TEST_F(Shop, SpecialOffersTakeSingleRewardProductsAndLeaveMixedBundlesOut) {
    auto& products = Products();
    std::erase_if(products, [](const auto& product) { return product->FindSection(ShopSectionType::SpecialOffer); });
    // The mixed bundle has order 0 and so stands ahead of the single reward. Were it accepted, it
    // would take the first card; finding test.single there shows that the bundle was passed over
    // and used up no card.
    products.push_back(Product("test.mixed", ShopSectionType::SpecialOffer, 0,
                               {std::make_shared<AmmoReward>(2), std::make_shared<AmmoReward>(2), Hammers()}));
    products.push_back(Product("test.single", ShopSectionType::SpecialOffer, 1, {Hammers()}));
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto* offers = Section<ShopSpecialOfferSection>(*shop);
    ASSERT_EQ(offers->_cards.size(), 2u);
    EXPECT_TRUE(Shown(offers->_cards[0].Get()));
    EXPECT_EQ(offers->_cards[0]->Product->BundleId, "test.single");
    EXPECT_FALSE(Shown(offers->_cards[1].Get()));
    // Neither a torpedo bundle (not all ammunition) nor a single reward.
    for (const auto& card : offers->_torpedoCards) {
        EXPECT_FALSE(Shown(card.Get()));
    }
    // No timed offer runs in this project: no bundle card shows.
    for (const auto& card : offers->_bundleOfferCards) {
        EXPECT_FALSE(Shown(card.Get()));
    }
    // A hidden card leaves no gap: every place the row lays out shows a card.
    for (int i = 0; i < offers->transform()->childCount(); ++i) {
        engine::GameObject* place = offers->transform()->GetChild(i)->gameObject();
        if (place->activeSelf()) {
            // A place that holds no card gives null, which Shown treats as not shown, so an empty
            // place left active in the row fails here too.
            EXPECT_TRUE(Shown(place->GetComponentInChildren<ShopCard>())) << place->name();
        }
    }
}

TEST_F(Shop, VehicleCardsAreCopiedForEverySingleAndTheFirstFleetGoesToTheFleetCard) {
    auto& products = Products();
    // Single vehicles and fleets alternate in the section's order, so a section that simply filled
    // its cards in turn would go wrong. Orders 0 and 2 belong on plain cards and order 1 on the
    // fleet card, while order 3 is a second fleet for which there is no card left.
    products.push_back(Product("test.vehicle.a", ShopSectionType::Vehicle, 0, {Vehicle("VIISubmarine")}));
    products.push_back(Product("test.fleet.a", ShopSectionType::Vehicle, 1,
                               {Vehicle("VIISubmarine"), Vehicle("Gato"), Vehicle("Balao")}));
    products.push_back(Product("test.vehicle.b", ShopSectionType::Vehicle, 2, {Vehicle("Gato")}));
    products.push_back(Product("test.fleet.b", ShopSectionType::Vehicle, 3, {Vehicle("Gato"), Vehicle("Balao")}));
    kit::LogCapture log;
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto* vehicles = Section<ShopVehicleSection>(*shop);
    // There are two cards because there are two single-vehicle products; the fleets must not add
    // any.
    ASSERT_EQ(vehicles->_cards.size(), 2u);
    EXPECT_EQ(vehicles->_cards[0]->Product->BundleId, "test.vehicle.a");
    EXPECT_EQ(vehicles->_cards[1]->Product->BundleId, "test.vehicle.b");
    // The copy stands in the row beside the first card, not over it.
    EXPECT_EQ(vehicles->_cards[0]->transform()->parent(), vehicles->transform());
    EXPECT_EQ(vehicles->_cards[1]->transform()->parent(), vehicles->_cards[0]->transform()->parent());
    // A copy that the row had not laid out would still share the first card's x, even with the
    // right parent.
    EXPECT_NE(vehicles->_cards[1]->gameObject()->GetComponent<engine::RectTransform>()->localPosition().x,
              vehicles->_cards[0]->gameObject()->GetComponent<engine::RectTransform>()->localPosition().x);
    EXPECT_EQ(vehicles->_fleetCard->Product->BundleId, "test.fleet.a");
    // The shipped section has no looks: a plain look, said once.
    EXPECT_EQ(log.CountContaining("no card looks"), 1u);
    Close();
    // The copy stays and is reused; a product gone hides its card.
    std::erase_if(products, [](const auto& product) { return product->BundleId == "test.vehicle.b"; });
    // The section pointer from the first opening is used again below, so the test also relies on
    // the sections outliving a close.
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(vehicles->_cards.size(), 2u);
    EXPECT_TRUE(vehicles->_cards[0]->gameObject()->activeSelf());
    EXPECT_FALSE(vehicles->_cards[1]->gameObject()->activeSelf());
    // The capture spans both openings, so the count stays at one only if the second opening does
    // not repeat the message.
    EXPECT_EQ(log.CountContaining("no card looks"), 1u);
}

// The running timed offer shows on the card of its kind only; a tap on it
// closes the shop before the store is asked.
TEST_F(Shop, ClickingABundleOfferCardClosesTheShopBeforeTheStoreIsAsked) {
    using Pellan::PellanKeltaIntegration::Load::BundleOfferConfig;
    progress.SetLevel(5);
    offerData.SetLastOfferEndTime(clock.UtcNow());
    BundleOfferConfig supply;
    supply.OfferId = "supply";
    supply.OfferType = BundleOfferType::Supply;
    supply.ProductId = "com.navalgame.welcomepack";
    supply.DurationHours = 48;
    rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::BundleOfferConfiguration>().GetDeserialized().Offers = {
        supply};
    offerController = std::make_unique<BundleOfferController>();
    offerController->Inject(rig.Project());
    offerController->UseClock(clock);
    // The level, the end of the last offer, the offer list and the clock are all in place before
    // this call. The controller is then bound before the shop opens, so that the offers section
    // can find it.
    offerController->OnInitFinishedFor(rig.data);
    rig.Project().Bind<BundleOfferController>().FromInstance(*offerController);

    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto* offers = Section<ShopSpecialOfferSection>(*shop);
    ASSERT_EQ(offers->_bundleOfferCards.size(), 2u);
    ShopCard* bundle = offers->_bundleOfferCards[0].Get();
    // Makes sure the card tapped below is the one for the running offer's kind. The cast to a
    // reference throws if the card has no such interface, which would fail the test here and not
    // further down.
    ASSERT_EQ(dynamic_cast<IBundleOfferShopCard&>(*bundle).BundleOfferType(), BundleOfferType::Supply);
    ASSERT_TRUE(Shown(bundle));
    EXPECT_EQ(bundle->Product->BundleId, supply.ProductId);
    EXPECT_FALSE(Shown(offers->_bundleOfferCards[1].Get())) << "the other kind's card";
    // Starts as true, so the test also fails if the closing event never arrives and the value is
    // never written.
    bool pendingAtClose = true;
    kit::Disposable closing = shop->SubscribeScreenEvent(
        [this, &pendingAtClose](Lumarth::UIFramework::OnScreenEvent event, Lumarth::UIFramework::UIScreenBase&) {
            if (event == Lumarth::UIFramework::OnScreenEvent::Closing) {
                pendingAtClose = rig.purchases->IsPurchasePending();
            }
        });
    bundle->_button->onClick.Invoke();
    // Both checks run before any frame is stepped. The closing event, raised within the click, saw
    // no purchase pending, yet by the time the click returns one is pending, and this fixes the
    // order of the two.
    EXPECT_FALSE(pendingAtClose);
    EXPECT_TRUE(rig.purchases->IsPurchasePending());
    // The click only starts the closing. The sections still have to shrink away, so frames are
    // stepped until the screen reports itself closed or the limit is reached.
    for (int frame = 0; shop->GetState() != Lumarth::UIFramework::ScreenState::Closed && frame < SettleFrames;
         ++frame) {
        rig.Step(1);
    }
    EXPECT_FALSE(rig.ui->IsOpen<IShopScreen>());
}

TEST_F(Shop, LootBoxesStandInDescendingShopOrderBeforeTheKeyCardsWhichShowOnlyWithAKeyBox) {
    using Pellan::PellanKeltaIntegration::Load::LootBoxConfigData;
    using Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration;
    std::vector<LootBoxConfigData> boxes;
    // Added in the order 2, 1, 3, so that neither the list's own order nor its reverse, 3, 1, 2,
    // gives the expected 3, 2, 1. Only sorting by ShopOrder can pass.
    for (int order : {2, 1, 3}) {
        LootBoxConfigData box("box-" + std::to_string(order), {});
        box.ShowInShop = true;
        box.ShopOrder = order;
        // box-2 alone asks for keys, so its price by itself decides whether the configuration has
        // a key box.
        box.KeyPrice = order == 2 ? 5 : 0;
        boxes.push_back(box);
    }
    // A box kept out of the shop. The exact comparison of the row below would fail if it turned up
    // among the cards.
    LootBoxConfigData hidden("ammo-small", {});
    hidden.ShowInShop = false;
    boxes.push_back(hidden);
    // The boxes' id lookup is built once per typed form: a new form.
    auto& section = rig.bed.Config().Get<LootBoxConfiguration>();
    section.GetDeserialized() = Pellan::PellanKeltaIntegration::Load::LootBoxConfigDeserialized();
    section.GetDeserialized().LootBoxConfigDatas = boxes;
    auto& products = Products();
    std::erase_if(products, [](const auto& product) { return product->FindSection(ShopSectionType::LootBox); });
    products.push_back(Product("test.keys", ShopSectionType::LootBox, 0,
                               {std::make_shared<CurrencyReward>(Data::CurrencyType::Key, 5)}));

    struct Case {
        int32_t keyPrice;
        bool keyCard;
    };
    // The key product is on sale in both cases and only the price of box-2 changes, from 5 to 0.
    // The key card's absence in the second case is therefore due to the box and not to a missing
    // product.
    for (const Case c : {Case{5, true}, Case{0, false}}) {
        SCOPED_TRACE(c.keyPrice);
        for (LootBoxConfigData& box : section.GetDeserialized().LootBoxConfigDatas) {
            if (box.Identifier == "box-2") {
                box.KeyPrice = c.keyPrice;
            }
        }
        ShopScreen* shop = Open();
        ASSERT_NE(shop, nullptr);
        auto* lootBoxes = Section<ShopLootBoxSection>(*shop);
        std::vector<std::string> row;
        engine::Transform* parent = lootBoxes->_lootboxParent.Get();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* child = parent->GetChild(i)->gameObject();
            // Inactive children are left out, so cards that are hidden but still under the parent
            // do not disturb the comparison. The active ones are read in child order, which is the
            // order a layout row places them in.
            if (child->activeSelf()) {
                row.push_back(child->name());
            }
        }
        std::vector<std::string> expected = {"LootBoxCard_box-3", "LootBoxCard_box-2", "LootBoxCard_box-1"};
        if (c.keyCard) {
            expected.push_back("KeyCard0Slot");
        }
        EXPECT_EQ(row, expected);
        Close();
    }
}

std::shared_ptr<IAPProductConfig> Torpedoes(const std::string& id, ShopSectionType section, int32_t order,
                                            const std::vector<std::string>& ammo) {
    // One reward is made for each id, so the length of the list is the count of torpedo kinds that
    // the cards go by, whatever the amount in each reward.
    IAPProductConfig::RewardList rewards;
    for (const std::string& type : ammo) {
        rewards.push_back(std::make_shared<AmmoReward>(type, 5));
    }
    return Product(id, section, order, std::move(rewards));
}

// The torpedo section's cards show one, one, two and three torpedoes. Each
// count's cards take, in order, the products of exactly that many enabled
// torpedoes; a card left without one is hidden with its slot, and shows again
// at an opening that fills it.
TEST_F(Shop, TorpedoCardsTakeTheProductsOfTheirCountOfEnabledTorpedoes) {
    using Pellan::PellanKeltaIntegration::Load::AmmoConfigData;
    using Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized;
    using Pellan::PellanKeltaIntegration::Load::AmmoConfiguration;
    // An enabled torpedo the armory has no blueprint of. The ids' lookup is
    // built once per typed form: a new form.
    auto& ammoSection = rig.bed.Config().Get<AmmoConfiguration>();
    // Copied out first, because assigning a fresh form below discards the records the old one
    // held.
    std::vector<AmmoConfigData> records = ammoSection.GetDeserialized().AmmoConfigDatas;
    AmmoConfigData phantom;
    phantom.AmmoType = "PhantomTorpedo";
    phantom.Enabled = true;
    records.push_back(phantom);
    ammoSection.GetDeserialized() = AmmoConfigDeserialized();
    ammoSection.GetDeserialized().AmmoConfigDatas = records;

    struct Case {
        std::vector<std::vector<std::string>> products; // each product's torpedoes, in section order
        std::vector<int> cards;                         // the product on each card; -1: card and slot hidden
        bool section;
        size_t errors; // torpedoes the armory does not know
        const char* what;
    };
    // The four cards show one, one, two and three torpedoes. In the first case product 1 has two
    // torpedoes and product 2 has one, so product 2 goes to the second card and product 1 to the
    // third, giving 0, 2, 1, 3. The last case refills all the cards that the empty case before it
    // left hidden.
    const Case cases[] = {
        {{{"HomingTorpedo"}, {"HeavyTorpedo", "DoubleTorpedo"}, {"GuidedTorpedo"},
          {"HomingTorpedo", "HeavyTorpedo", "TripleTorpedo"}},
         {0, 2, 1, 3}, true, 0, "each count's cards take that count's products in order"},
        {{{"HomingTorpedo", "ScatteredTorpedo"}, {"HeavyTorpedo"}},
         {0, 1, -1, -1}, true, 0, "a disabled torpedo does not count"},
        {{{"HomingTorpedo"}, {"HeavyTorpedo"}, {"GuidedTorpedo"}},
         {0, 1, -1, -1}, true, 0, "a single beyond the single cards is not shown"},
        {{{"HomingTorpedo", "HeavyTorpedo", "DoubleTorpedo", "TripleTorpedo"}},
         {-1, -1, -1, -1}, true, 0, "no card shows four torpedoes"},
        {{{"PhantomTorpedo"}, {"HomingTorpedo", "HeavyTorpedo"}},
         {-1, -1, 1, -1}, true, 1, "a card whose torpedo has no blueprint hides itself and its slot"},
        {{}, {-1, -1, -1, -1}, false, 0, "no torpedo products: the section hides itself"},
        {{{"HomingTorpedo"}, {"GuidedTorpedo"}, {"HeavyTorpedo", "DoubleTorpedo"}, {"HomingTorpedo", "HeavyTorpedo", "TripleTorpedo"}},
         {0, 1, 2, 3}, true, 0, "every card an earlier opening hid shows again"},
    };
    auto& products = Products();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::erase_if(products, [](const auto& product) { return product->FindSection(ShopSectionType::Ammo); });
        for (size_t i = 0; i < c.products.size(); ++i) {
            products.push_back(Torpedoes("test.torpedoes." + std::to_string(i), ShopSectionType::Ammo,
                                         static_cast<int32_t>(i), c.products[i]));
        }
        // A new capture for every case, so that the error count covers this opening alone.
        kit::LogCapture log;
        ShopScreen* shop = Open();
        ASSERT_NE(shop, nullptr);
        auto* section = Section<ShopTorpedoSection>(*shop);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->gameObject()->activeSelf(), c.section);
        ASSERT_EQ(section->_cards.size(), c.cards.size());
        std::vector<int> shown;
        for (const auto& ref : section->_cards) {
            ShopTorpedoCard* card = ref.Get();
            // The card and its slot must both be on. The slot matters because one left active
            // without its card would keep an empty place in the row.
            const bool visible =
                card->gameObject()->activeSelf() && card->transform()->parent()->gameObject()->activeSelf();
            // substr(15) drops "test.torpedoes.", which is 15 characters long, so
            // "test.torpedoes.2" becomes 2. A hidden card gives -1 whatever product it may still
            // hold.
            shown.push_back(visible && card->Product ? std::stoi(card->Product->BundleId.substr(15)) : -1);
        }
        // With the section hidden no card can be seen, so the cards' own flags are not compared.
        if (c.section) {
            EXPECT_EQ(shown, c.cards);
        }
        EXPECT_EQ(log.CountContaining("names a torpedo the armory does not know"), c.errors);
        Close();
    }
}

// The special offers' torpedo card shows two torpedoes: it takes the first
// all-torpedo offer of two the player's guns can fire.
TEST_F(Shop, TheOffersTorpedoCardTakesTheFirstAllTorpedoOfferOfItsCountOfUsableTorpedoes) {
    struct Case {
        std::vector<std::vector<std::string>> products;
        int card; // the product on the torpedo card; -1: hidden
        const char* what;
    };
    // In the first case product 0 names two torpedoes, but ScatteredTorpedo is disabled; it counts
    // as one, and product 1 is taken. In the third both products have two usable torpedoes and the
    // first wins, on a card the second case had hidden.
    const Case cases[] = {
        {{{"HomingTorpedo", "ScatteredTorpedo"}, {"HomingTorpedo", "HeavyTorpedo"}}, 1,
         "a disabled torpedo is not usable: the next offer of two"},
        {{{"HomingTorpedo"}}, -1, "an offer of one fits no card"},
        {{{"HeavyTorpedo", "DoubleTorpedo"}, {"HomingTorpedo", "HeavyTorpedo"}}, 0,
         "the card shows again at an opening that fills it"},
    };
    // The first boat and its torpedo launcher fire every enabled torpedo.
    rig.vehicles.SetUnlocked("VIISubmarine");
    guns.SetUnlocked("TorpedoLauncher");
    auto& ammo = rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::AmmoConfiguration>().GetDeserialized();
    ammo.UsePlayerData(&rig.data);
    // Checks the ground the cases stand on: an enabled torpedo is usable with the unlocked boat
    // and launcher, and a disabled one is not. A failure here points to the setup and not to the
    // section.
    ASSERT_TRUE(ammo.IsUsable("HeavyTorpedo"));
    ASSERT_FALSE(ammo.IsUsable("ScatteredTorpedo"));
    auto& products = Products();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::erase_if(products, [](const auto& product) { return product->FindSection(ShopSectionType::SpecialOffer); });
        for (size_t i = 0; i < c.products.size(); ++i) {
            products.push_back(Torpedoes("test.torpedoes." + std::to_string(i), ShopSectionType::SpecialOffer,
                                         static_cast<int32_t>(i), c.products[i]));
        }
        ShopScreen* shop = Open();
        ASSERT_NE(shop, nullptr);
        auto* offers = Section<ShopSpecialOfferSection>(*shop);
        ASSERT_EQ(offers->_torpedoCards.size(), 1u);
        ShopTorpedoCard* card = offers->_torpedoCards[0].Get();
        EXPECT_EQ(Shown(card), c.card >= 0);
        // Asks Shown again, so that a card wrongly hidden fails the check above and the test does
        // not go on to read a product the card may lack.
        if (c.card >= 0 && Shown(card)) {
            EXPECT_EQ(card->Product->BundleId, "test.torpedoes." + std::to_string(c.card));
        }
        // An all-torpedo offer is never one of the single-reward cards.
        for (const auto& other : offers->_cards) {
            EXPECT_FALSE(Shown(other.Get()));
        }
        Close();
    }
}

// Counts its refreshes, to show when a section refreshes.
class CountingSection final : public ShopSection {
public:
    // Answers None, so it does not pass for one of the real kinds in the row.
    ShopSectionType SectionType() const override { return ShopSectionType::None; }
    int updates = 0;

protected:
    void Initialize() override {}
    void UpdateCards() override { ++updates; }
};

TEST_F(Shop, SectionsRefreshAfterPurchaseResultsAndVehicleUnlocksWhileTheShopIsOpen) {
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    Close();
    // Made after the first opening has closed, so the next opening is the first one this section
    // takes part in and its count starts from zero.
    auto* counting = engine::GameObject::Create("Counting")->AddComponent<CountingSection>();
    counting->transform()->SetParent(shop->transform(), false);
    // Being a child of the shop is not enough for the test; the section is also entered in
    // _sections, the list the shop keeps its row in.
    shop->_sections.emplace_back(counting);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(counting->updates, 1);
    // The opening counted one refresh, and the two signals add one each, which makes three. No
    // frame is stepped in between, so the refreshes have to happen while the signals are being
    // fired.
    rig.bus->Fire(Online::PurchaseResultSignal());
    rig.bus->Fire(Core::VehicleUnlockedSignal("VIISubmarine"));
    EXPECT_EQ(counting->updates, 3);
    Close();
    rig.bus->Fire(Online::PurchaseResultSignal());
    // The same signal that refreshed the section while the shop was open leaves the count at three
    // once it is closed, so a closed shop no longer listens.
    EXPECT_EQ(counting->updates, 3);
}

// A section that fails on demand: when asked its kind (as the layout does
// when it scrolls to a section), or when it refreshes on a purchase's result.
class FaultySection final : public ShopSection {
public:
    // Both switches start off, so the section can join the row and go through openings unnoticed
    // until a test turns one on.
    bool failOnKind = false;
    bool failOnRefresh = false;

    ShopSectionType SectionType() const override {
        if (failOnKind) {
            throw std::runtime_error("the section lost its kind");
        }
        return ShopSectionType::None;
    }

protected:
    void Initialize() override {}
    void UpdateCards() override {
        if (failOnRefresh) {
            throw std::runtime_error("the section could not refresh");
        }
    }
};

TEST_F(Shop, AFaultInTheDelayedLayoutOrInAPurchaseEndsThatTaskOnlyAndTheShopStaysUsable) {
    using Lumarth::UIFramework::ScreenState;
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    Close();
    auto* faulty = engine::GameObject::Create("Faulty")->AddComponent<FaultySection>();
    faulty->transform()->SetParent(shop->transform(), false);
    // First in the row's order, so that looking for the fuel section asks it.
    shop->_sections.insert(shop->_sections.begin(), engine::Ref<ShopSection>(faulty));
    const auto atFuel = std::make_shared<ShopScreenProperties>(ShopSectionType::Fuel);
    ShopSkipitCard* zeradov = Section<ShopZeradovSection>(*shop)->_zeradovCards[0].Get();
    kit::LogCapture log;

    // The layout fails while a purchase is under way: the purchase goes on.
    rig.ui->Open<IShopScreen>(atFuel);
    // Turned on after Open has returned, so that the fault strikes the delayed layout, which runs
    // later, and not the opening itself.
    faulty->failOnKind = true;
    // Clicked before any frame is stepped, so the purchase and the layout are both under way when
    // the layout fails.
    zeradov->_button->onClick.Invoke();
    EXPECT_TRUE(rig.purchases->IsPurchasePending());
    rig.Step(SettleFrames);
    // The first opening in this test had settled, so a false value here also shows that a new
    // opening resets the flag. The failed task ended before it could set it again.
    EXPECT_FALSE(shop->LayoutSettled());
    EXPECT_EQ(log.CountContaining("the section lost its kind"), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Unobserved task exception in \"ShopScreen.DelayedLayout\""));
    EXPECT_EQ(shop->GetState(), ScreenState::Opened);
    EXPECT_TRUE(zeradov->_purchaseParticle->activeSelf()) << "the purchase ended as a success";
    rig.CloseCards();
    // The effect and the fault are both cleared before the reopening, so that what follows does
    // not inherit them from the purchase and the layout above.
    zeradov->_purchaseParticle->SetActive(false);
    faulty->failOnKind = false;
    Close();
    ASSERT_NE(Open(atFuel), nullptr);
    EXPECT_TRUE(shop->LayoutSettled()) << "the next opening lays the row out";
    EXPECT_GT(shop->_scrollRect->normalizedPosition().x, 0.0f);

    // A purchase whose result a section fails to take in: the store is
    // closed, so the result comes at once, within the purchase.
    rig.Sdk().Settings().iapEnabled = false;
    // The purchase result makes the section refresh, the refresh throws, and the exception leaves
    // through PurchaseFlow's wait. The lines after the wait are never reached, which is why no
    // effect plays below.
    faulty->failOnRefresh = true;
    zeradov->_button->onClick.Invoke();
    rig.Step(2);
    EXPECT_EQ(log.CountContaining("the section could not refresh"), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Unobserved task exception in \"ShopScreen.Purchase\""));
    EXPECT_FALSE(zeradov->_purchaseParticle->activeSelf());
    EXPECT_EQ(shop->GetState(), ScreenState::Opened);

    // The shop still buys.
    rig.Sdk().Settings().iapEnabled = true;
    // With the store open and the fault gone, the same card is bought once more. This shows that
    // the screen's task group still takes new tasks after one of them has ended in an exception.
    faulty->failOnRefresh = false;
    rig.CloseCards();
    zeradov->_button->onClick.Invoke();
    EXPECT_TRUE(rig.purchases->IsPurchasePending());
    rig.Step(SettleFrames);
    EXPECT_TRUE(zeradov->_purchaseParticle->activeSelf());
    rig.CloseCards();
    Close();
}

TEST_F(Shop, ASectionsIntroAndOutroScaleTheCardsItsLatestOpeningShowedOneAfterAnother) {
    // A section that has never been opened has no cards to play. Starting its transitions logs an
    // error and gives back an inactive sequence of length zero, so a caller adding up lengths gets
    // no delay from it.
    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<ShopCurrencySection>();
    {
        kit::LogCapture log;
        const Lumarth::UIFramework::TransitionCallbackStruct none = fresh->StartTransitions(true);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "No badges were registered!"));
        EXPECT_FALSE(none.Sequence.IsActive());
        EXPECT_EQ(none.SeqLength, 0.0f);
    }
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto* currency = Section<ShopCurrencySection>(*shop);
    const std::vector<engine::Ref<ShopCard>> cards = currency->ActiveCards();
    // With a single card the first and the last would be the same, and the strict comparison
    // midway could not hold.
    ASSERT_GE(cards.size(), 2u);
    for (const bool intro : {true, false}) {
        SCOPED_TRACE(intro ? "intro" : "outro");
        const Lumarth::UIFramework::TransitionCallbackStruct played = currency->StartTransitions(intro);
        // The length counts one stagger for each card, the last included: two cards give the
        // tween's length plus two staggers.
        EXPECT_FLOAT_EQ(played.SeqLength, ShopSection::CardTweenSeconds +
                                              ShopSection::CardStaggerSeconds * static_cast<float>(cards.size()));
        for (const auto& card : cards) {
            // Checked before any frame is stepped. All the cards must already stand at the
            // starting scale, including those whose own tween begins later.
            EXPECT_EQ(card->transform()->localScale().x, intro ? 0.0f : 1.0f);
        }
        // Midway, the last card, started later, is behind the first.
        rig.Step(5);
        // Both distances are measured from the starting scale, 0 for the intro and 1 for the
        // outro, so one comparison serves growing and shrinking alike.
        EXPECT_GT(std::abs(cards.front()->transform()->localScale().x - (intro ? 0.0f : 1.0f)),
                  std::abs(cards.back()->transform()->localScale().x - (intro ? 0.0f : 1.0f)));
        // The cast drops a partial frame, and the added one makes up for it. With the five frames
        // already stepped, this runs past the end of the sequence.
        rig.Step(static_cast<int>(played.SeqLength / testing::RewardRig::Dt) + 1);
        for (const auto& card : cards) {
            EXPECT_FLOAT_EQ(card->transform()->localScale().x, intro ? 1.0f : 0.0f);
        }
    }
}

TEST_F(Shop, TheTransitionGrowsEveryPartInAndShrinksOnlyTheShownOnesAway) {
    auto* transition = engine::GameObject::Create("Transition")->AddComponent<ShopScreenTransition>();
    std::vector<engine::Transform*> parts;
    for (int i = 0; i < 3; ++i) {
        parts.push_back(engine::GameObject::Create("Part" + std::to_string(i))->transform());
        transition->_shopButtons.emplace_back(parts.back());
    }
    // A counter and not a flag, so that a callback run twice would be noticed. The closing below
    // is counted the same way.
    int opened = 0;
    transition->AnimateOpen(nullptr, [&opened] { ++opened; });
    // The last part has not begun its own tween yet, but Play sets each scale up front. Without
    // that, a part waiting for its turn would stand at full size until then.
    EXPECT_EQ(parts[2]->localScale().x, 0.0f);
    rig.Step(12); // 0.2 s: the last part starts 0.02 s late and takes 0.15 s
    EXPECT_EQ(opened, 1);
    for (engine::Transform* part : parts) {
        EXPECT_FLOAT_EQ(part->localScale().x, 1.0f);
    }
    // Hidden after it has grown in, so its scale is 1. The closing skips it, and the scale must
    // still be 1 afterwards, while its neighbours go to 0.
    parts[1]->gameObject()->SetActive(false);
    int closed = 0;
    transition->AnimateClose(nullptr, [&closed] { ++closed; });
    // Ending it at once completes it: the parts are away and the callback ran.
    transition->Abort();
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(parts[0]->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(parts[1]->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(parts[2]->localScale().x, 0.0f);
    // Steps past the time the closing would have taken, to show that the ended sequence does not
    // run the callback a second time.
    rig.Step(12);
    EXPECT_EQ(closed, 1);
}

TEST_F(Shop, AnOpeningThatHighlightsShardsShowsTheMatchingHintsOnly) {
    // Opened and closed once so that the loot box section exists and the hints can be added under
    // it before the opening that is tested.
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    Close();
    auto hint = [shop](const char* name, ShardsContentType type) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(Section<ShopLootBoxSection>(*shop)->transform(), false);
        auto* content = object->AddComponent<ShardsContentHint>();
        content->_contentType = type;
        engine::GameObject* view = engine::GameObject::Create("hint");
        view->transform()->SetParent(object->transform(), false);
        content->_hint = view->AddComponent<Menus::HintView>();
        return content;
    };
    ShardsContentHint* vehicles = hint("VehicleShards", ShardsContentType::Vehicles);
    ShardsContentHint* fleet = hint("FleetShards", ShardsContentType::Fleet);
    rig.Step(1);
    ASSERT_NE(Open(std::make_shared<ShopScreenProperties>(ShopSectionType::LootBox, ShardsContentType::Vehicles)),
              nullptr);
    // Both hints hang under the same section and differ only in their content type, so that type
    // alone can decide which of them shows.
    EXPECT_TRUE(vehicles->_hint->IsShown());
    EXPECT_FALSE(fleet->_hint->IsShown());
}

} // namespace
} // namespace Game::Meta::Shop::ShopScreen_test
