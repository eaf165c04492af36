/*
 * Checks the cards of the chain, built from the shipped containers and texts. The fixture starts a
 * rig, puts the English texts in place, registers the prefabs and writes the container assets;
 * Make then goes from a kind through its template name to a live card. The tests cover the looks
 * of each state, the delayed callback after a press, the names, amounts and discounts shown, and
 * what both containers do when an entry is missing or empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/offers/OfferProductConfig.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/menus/common/UILookAt.h"
#include "game/meta/shop/infiniteoffer/cards/IapBundleCard.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardTemplateContainer.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardTemplates.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferFreeCardBase.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferVehicleCardBackgroundContainer.h"
#include "game/meta/shop/rewardlists/MetaRewardListView.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game::Meta::Shop::InfiniteOfferCards_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::IAPProductConfig;
using Pellan::PellanKeltaIntegration::Load::OfferCardType;
using Pellan::PellanKeltaIntegration::Load::OfferProductConfig;

class OfferCards : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the rig
        // and templates without checking them again.
        ASSERT_TRUE(rig.started);
        texts.AddLanguage("EN", testing::ShippedTexts(), "EN.json");
        texts.SetLanguage("EN");
        Core::LocaHelper::UseTable(&texts);
        InfiniteOfferCardTemplates::Register(rig.bed.Engine());
        // The files have to be written before Load below asks for the container.
        for (const char* file : {"InfiniteOfferCardTemplateContainer.json", "InfiniteOfferVehicleBackgroundContainer.json"}) {
            rig.bed.WriteAsset(file, Shipped(file));
        }
        templates = InfiniteOfferCardTemplateContainer::Load();
        ASSERT_NE(templates, nullptr);
    }
    // The table is a member of the fixture, so LocaHelper must let go of it before the fixture is
    // destroyed.
    void TearDown() override { Core::LocaHelper::UseTable(nullptr); }

    // Null when the container has no template for the kind, so callers assert on the result before
    // using it. T may also be a base class of the card.
    template <class T> T* Make(OfferCardType type) {
        const std::string* name = templates->GetTemplate(type);
        return name ? rig.bed.Engine().Prefabs().Instantiate<T>(*name) : nullptr;
    }
    // Binary mode passes the bytes on unchanged. A file that cannot be opened gives an empty
    // string here, not an error.
    static std::string Shipped(const std::string& file) {
        std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The place is set after the JSON is read, so the argument wins over a place given in the
    // text.
    static OfferProductConfig Free(int32_t place, const std::string& json) {
        OfferProductConfig product;
        EXPECT_TRUE(kit::Json::Populate(json, product));
        product.Place = place;
        return product;
    }

    // Declared first and so destroyed last, after the texts and the templates.
    testing::RewardRig rig;
    backends::LocalLocalizationTable texts;
    std::shared_ptr<InfiniteOfferCardTemplateContainer> templates;
};

TEST_F(OfferCards, EachStateShowsItsLockMarkerAndButton) {
    struct Case {
        CardState state;
        bool mask, marker, lock, buttonShown, pressable;
    };
    // A purchased card shows none of the parts, while a locked one keeps its button in view but
    // takes no press.
    const Case cases[] = {
        {CardState::Purchased, false, false, false, false, false},
        {CardState::Current, false, true, false, true, true},
        {CardState::Locked, true, false, true, true, false},
    };
    auto* card = Make<FreeAmmoCard>(OfferCardType::Ammo);
    ASSERT_NE(card, nullptr);
    // One card goes through all the states in turn, so each state also has to undo what the one
    // before it set: Current must bring back the button that Purchased hid.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        card->SetState(c.state);
        EXPECT_EQ(card->lockedMask->activeSelf(), c.mask);
        EXPECT_EQ(card->currentlyActiveIcon->activeSelf(), c.marker);
        EXPECT_EQ(card->lockedIcon->gameObject()->activeSelf(), c.lock);
        EXPECT_EQ(card->_button->gameObject()->activeSelf(), c.buttonShown);
        EXPECT_EQ(card->_button->IsInteractable(), c.pressable);
    }
}

TEST_F(OfferCards, AFreeCardShowsItsRewardAndCallsBackOnceAQuarterSecondAfterThePress) {
    // An amount above 999 makes the group separator visible: 1500 has to read "x1,500".
    const OfferProductConfig product =
        Free(2, R"({"place": 2, "price_type": "Free", "offer_card_type": "Zeradov",
                    "rewards": [{"combined_id": "Currency-Zeradov", "amount": 1500}]})");
    auto* card = Make<FreeZeradovCard>(OfferCardType::Zeradov);
    ASSERT_NE(card, nullptr);
    std::vector<int32_t> called;
    card->Initialize(product, [&called](int32_t place) { called.push_back(place); });
    // The press below needs this state, the only one whose button can be pressed.
    card->SetState(CardState::Current);
    EXPECT_EQ(card->_countText->text(), "x1,500");
    EXPECT_EQ(card->_priceText->text(), "FREE");
    // The card keeps the address of the product and no copy, so the product has to stay alive as
    // long as the card uses it.
    EXPECT_EQ(card->ProductConfig, &product);
    EXPECT_TRUE(card->chainObject->gameObject()->activeSelf());

    card->_button->onClick.Invoke();
    card->_button->onClick.Invoke(); // a second quick tap
    EXPECT_TRUE(card->_purchaseParticle->activeSelf()) << "the effect shows at once";
    // CallbackDelay is 0.25 s. After about 0.2 s nothing may have been called; the next 0.1 s
    // brings the total to about 0.3 s, past the delay. The two extra frames make up for the
    // fractions lost when the quotients are cut to whole frames.
    rig.Step(static_cast<int>(0.2f / testing::RewardRig::Dt));
    EXPECT_TRUE(called.empty());
    rig.Step(static_cast<int>(0.1f / testing::RewardRig::Dt) + 2);
    EXPECT_EQ(called, std::vector<int32_t>{2}) << "one call for two taps";
    // Made current again (a failed purchase), it takes a press again.
    card->SetState(CardState::Current);
    card->_button->onClick.Invoke();
    // Thirty frames have to outlast the 0.25 s delay, which holds while Dt is longer than 1/120 s.
    rig.Step(30);
    EXPECT_EQ(called.size(), 2u);
}

TEST_F(OfferCards, TheUpgradePointsCardKeepsItsOwnNameAndStoreCardsShowTheirDiscount) {
    auto* points = Make<FreeUpgradePointsCard>(OfferCardType::UpgradePoints);
    ASSERT_NE(points, nullptr);
    // Stands in for a name set in the template; if Initialize wrote a name of its own, the check
    // below would fail.
    points->_nameText->SetText("Upgrade points");
    const OfferProductConfig free =
        Free(1, R"({"place": 1, "price_type": "Free", "offer_card_type": "UpgradePoints",
                    "rewards": [{"combined_id": "Currency-UpgradePoints", "amount": 500}]})");
    // No button is pressed on this card, so it needs no callback.
    points->Initialize(free, nullptr);
    EXPECT_EQ(points->_nameText->text(), "Upgrade points");
    EXPECT_EQ(points->_countText->text(), "x500");

    auto store = std::make_shared<IAPProductConfig>(
        "com.navalgame.goldhammers.small",
        IAPProductConfig::RewardList{std::make_shared<CurrencyReward>(Data::CurrencyType::GoldHammers, 1000)});
    struct Case {
        int32_t discount;
        bool shown;
        const char* text;
    };
    // With 0 the text has to be hidden and its content is not compared; with 20 it has to be shown
    // and read "20% Off".
    for (const Case& c : {Case{0, false, ""}, Case{20, true, "20% Off"}}) {
        SCOPED_TRACE(c.discount);
        OfferProductConfig product;
        product.Place = 3;
        product.DiscountPercent = c.discount;
        product.NameLocaKey = "infinite_offer_bundle_name";
        auto* bundle = Make<IapBundleCard>(OfferCardType::IAPBundle);
        auto* single = Make<IapSingleRewardCard>(OfferCardType::IAPSingle);
        ASSERT_NE(bundle, nullptr);
        ASSERT_NE(single, nullptr);
        // Both cards get the same product and rewards, so the differences checked below come from
        // the card classes alone.
        bundle->Initialize(*rig.purchases, product, store, store->AllRewards(), nullptr);
        single->Initialize(*rig.purchases, product, store, store->AllRewards(), nullptr);
        EXPECT_EQ(bundle->discountText->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(single->discountText->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(bundle->discountText->text(), c.text);
            EXPECT_EQ(single->discountText->text(), c.text);
        }
        EXPECT_EQ(bundle->_nameText->text(), "Captain's Bundle");
        EXPECT_EQ(bundle->_priceText->text(), "$1.99");
        // The store product holds one reward, which makes one line.
        EXPECT_EQ(bundle->rewardList->Lines().size(), 1u);
        EXPECT_TRUE(single->_nameText->gameObject()->activeSelf()) << "named though a currency";
        EXPECT_EQ(single->_countText->text(), "x1,000");
    }
}

TEST_F(OfferCards, TheShippedContainersHoldEveryKindAndFallBackWithALoggedError) {
    for (OfferCardType type : {OfferCardType::Ammo, OfferCardType::UpgradePoints, OfferCardType::Zeradov,
                               OfferCardType::IAPBundle, OfferCardType::IAPSingle, OfferCardType::VehicleBundle}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Asking for the base class lets one loop cover every kind. Reading the kind back shows
        // that the name in the asset led to the prefab built for that kind.
        auto* card = Make<InfiniteOfferCardBase>(type);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->CardType(), type);
    }
    // Has to exist before the lookups below, whose errors it collects for both containers.
    kit::LogCapture log;
    // Built by hand with no entries, so any kind is a miss.
    InfiniteOfferCardTemplateContainer empty;
    EXPECT_EQ(empty.GetTemplate(OfferCardType::IAPSingle), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "IAPSingle is not added to the container."));

    const auto backgrounds = InfiniteOfferVehicleCardBackgroundContainer::Load();
    ASSERT_NE(backgrounds, nullptr);
    // A copy, so that the list can be replaced with known entries while the shipped default
    // background is kept.
    InfiniteOfferVehicleCardBackgroundContainer mapped = *backgrounds;
    mapped.vehicleCards = {{"com.navalgame.gato", "Gato_Background"}, {"com.navalgame.balao", ""}};
    EXPECT_EQ(mapped.GetCardImage("com.navalgame.gato"), "Gato_Background");
    // An entry with an empty background falls back to the default just as a missing one does.
    EXPECT_EQ(mapped.GetCardImage("com.navalgame.balao"), backgrounds->defaultBackground);
    // Ids are compared exactly, so a difference in case alone is a miss.
    EXPECT_EQ(mapped.GetCardImage("COM.NAVALGAME.GATO"), backgrounds->defaultBackground);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "The bundle id com.navalgame.balao does not have a background "
                                                   "assigned. Please add a background to the container"));
}

} // namespace
} // namespace Game::Meta::Shop::InfiniteOfferCards_test
