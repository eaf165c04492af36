/*
 * Tests the shop cards and the bundle reward list against a rig of purchases, player data and
 * configuration. The fixture loads English texts and builds cards with real text and button
 * widgets, so that the tests can call Initialize or UpdateState and read the outcome from active
 * flags and strings. Ownership set through the rig lasts for the rest of a test, so the order of
 * steps counts.
 */
#include "game/meta/shop/cards/ShopCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/meta/shop/cards/ShopTorpedoCard.h"
#include "game/meta/shop/cards/ShopTorpedoCardItem.h"
#include "game/meta/shop/cards/ShopVehicleCard.h"
#include "game/meta/shop/cards/ShopVehicleFleetCard.h"
#include "game/meta/shop/rewardlists/BundleRewardListView.h"
#include "game/meta/shop/rewardlists/BundleRewardListViewItem.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop::ShopCard_test {
namespace {

using Data::CurrencyType;
using Pellan::PellanKeltaIntegration::Load::IAPProductConfig;
using Pellan::PellanKeltaIntegration::Load::UnlockType;

// Each test gets its own fixture object, and so its own rig and text table.
class Cards : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running on a rig that did not start.
        ASSERT_TRUE(rig.started);
        texts.AddLanguage("EN", testing::ShippedTexts(), "EN.json");
        texts.SetLanguage("EN");
        Core::LocaHelper::UseTable(&texts);
    }
    // LocaHelper was given a pointer to a member of the fixture, so it must let go before the
    // fixture is destroyed.
    void TearDown() override { Core::LocaHelper::UseTable(nullptr); }
    // The card sits in a slot object of its own because a torpedo card with a bad product switches
    // off its parent as well. Icon, banner and particle stay unset, which ShopCard accepts.
    template <class T> T* Card(const std::string& name) {
        engine::GameObject* slot = engine::GameObject::Create(name + "Slot");
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(slot->transform(), false);
        T* card = object->AddComponent<T>();
        card->_priceText = engine::UiFactory::CreateText("_priceText", object->transform(), "");
        card->_countText = engine::UiFactory::CreateText("_countText", object->transform(), "");
        card->_nameText = engine::UiFactory::CreateText("_nameText", object->transform(), "");
        card->_button = engine::UiFactory::CreateButton("_button", object->transform());
        card->_discountBadge = engine::GameObject::Create("_discountBadge");
        card->_discountBadge->transform()->SetParent(object->transform(), false);
        card->_discountText = engine::UiFactory::CreateText("_discountText", object->transform(), "");
        return card;
    }
    // The bundle id is fixed, which is why a test can expect the same price, "$1.99", for each
    // discount.
    static std::shared_ptr<IAPProductConfig> Product(std::vector<std::shared_ptr<RewardData>> rewards,
                                                     int32_t discount = 0) {
        auto product = std::make_shared<IAPProductConfig>("com.navalgame.goldhammers.small", std::move(rewards));
        product->DiscountPercent = discount;
        return product;
    }
    static std::shared_ptr<RewardData> Hammers(int32_t amount) {
        return std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, amount);
    }

    testing::RewardRig rig;
    backends::LocalLocalizationTable texts;
};

TEST_F(Cards, TheDiscountBadgeShowsOnlyForOneToNinetyNinePercent) {
    struct Case {
        int32_t discount;
        bool shown;
        const char* text;
    };
    // The cases sit on both sides of the limits: 1 and 99 show, 0 and 100 do not. A hidden badge
    // leaves its text empty, since SetDiscount skips the text then.
    const Case cases[] = {{0, false, ""},     {1, true, "-1%"}, {50, true, "-50%"},
                          {99, true, "-99%"}, {100, false, ""}, {-5, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount);
        ShopCard* card = Card<ShopCard>("Discount");
        card->Initialize(*rig.purchases, Product({Hammers(1000)}, c.discount));
        EXPECT_EQ(card->_discountBadge->activeSelf(), c.shown);
        EXPECT_EQ(card->_discountText->text(), c.text);
        EXPECT_EQ(card->_priceText->text(), "$1.99");
    }
    // A card without a discount text shows no discount at all.
    ShopCard* bare = Card<ShopCard>("NoText");
    bare->_discountText = nullptr;
    // SetDiscount returns early without a text and leaves the badge alone, so the badge is
    // switched off by hand first; a discount of 50 must not turn it on.
    bare->_discountBadge->SetActive(false);
    bare->Initialize(*rig.purchases, Product({Hammers(1000)}, 50));
    EXPECT_FALSE(bare->_discountBadge->activeSelf());
}

TEST_F(Cards, ACurrencyShowsItsNameOnlyWhenForcedAndAClickIsRaisedOnce) {
    struct Case {
        std::shared_ptr<RewardData> reward;
        bool force;
        bool named;
    };
    // The two currency cases differ in the force flag alone; the ammo reward shows that another
    // kind needs no forcing.
    const Case cases[] = {
        {Hammers(1500), false, false},
        {Hammers(1500), true, true},
        {std::make_shared<AmmoReward>("HomingTorpedo", 5), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward->RewardIdentifier().ToString() + (c.force ? " forced" : ""));
        ShopCard* card = Card<ShopCard>("Named");
        card->Initialize(*rig.purchases, Product({c.reward}), c.reward, c.force);
        EXPECT_EQ(card->_nameText->gameObject()->activeSelf(), c.named);
    }
    ShopCard* card = Card<ShopCard>("Twice");
    EXPECT_EQ(card->_countText->text(), "");
    card->Initialize(*rig.purchases, Product({Hammers(1500)}), Hammers(1500), false);
    EXPECT_EQ(card->_countText->text(), "x1,500");
    // The second call wires the button again. If it added a listener without removing the first,
    // the press below would count 2.
    card->Initialize(*rig.purchases, Product({Hammers(1500)}));
    int clicks = 0;
    card->Clicked() += [&clicks](ShopCard*) { ++clicks; };
    card->_button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // A bare reward keeps the card without a product.
    ShopCard* bare = Card<ShopCard>("Bare");
    // Product was never set on this card, and InitializeWithoutProduct leaves it null while still
    // filling the count.
    bare->InitializeWithoutProduct(Hammers(20));
    EXPECT_EQ(bare->Product, nullptr);
    EXPECT_EQ(bare->_countText->text(), "x20");
}

TEST_F(Cards, AVehicleCardHidesOnceEveryVehicleOfItsProductIsOwned) {
    auto fleet = Product(
        {std::make_shared<VehicleReward>("Gato", 1), std::make_shared<VehicleReward>("Balao", 1), Hammers(500)});
    // The currency beside the vehicle must not keep a card visible: owning Gato is enough to hide
    // this one.
    auto single = Product({std::make_shared<VehicleReward>("Gato", 1), Hammers(500)});
    ShopVehicleCard* one = Card<ShopVehicleCard>("Single");
    ShopVehicleFleetCard* many = Card<ShopVehicleFleetCard>("Fleet");
    one->Initialize(*rig.purchases, single);
    many->Initialize(*rig.purchases, fleet);
    EXPECT_EQ(many->BundleOfferType(), BundleOfferType::ThreeInOne);
    struct Step {
        const char* unlock;
        bool singleShown;
        bool fleetShown;
    };
    // Unlocks add up from step to step. After Gato the fleet still lacks Balao and stays shown;
    // after Balao both of its vehicles are owned and it hides.
    const Step steps[] = {{nullptr, true, true}, {"Gato", false, true}, {"Balao", false, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.unlock ? step.unlock : "nothing owned");
        if (step.unlock) {
            rig.vehicles.SetUnlocked(step.unlock);
        }
        one->UpdateState();
        many->UpdateState();
        EXPECT_EQ(one->gameObject()->activeSelf(), step.singleShown);
        EXPECT_EQ(many->gameObject()->activeSelf(), step.fleetShown);
    }
}

TEST_F(Cards, ABundleListOfVehiclesAloneHidesItself) {
    engine::GameObject* object = engine::GameObject::Create("List");
    auto* list = object->AddComponent<BundleRewardListView>();
    engine::GameObject* first = engine::GameObject::Create("Item");
    first->transform()->SetParent(object->transform(), false);
    auto* item = first->AddComponent<BundleRewardListViewItem>();
    item->_text = engine::UiFactory::CreateText("_text", first->transform(), "");
    list->_items.emplace_back(item);
    // The one reward is a vehicle, which gets no entry in the list, so there is nothing to show.
    list->Initialize({std::make_shared<VehicleReward>("Gato", 1)}, nullptr);
    EXPECT_FALSE(object->activeSelf());
    // Rewards and extras: one entry each, the first item copied.
    const std::vector<AdditionalReward> extras = {{"crate", "offer_gato-bundle_extra-torpedos"}};
    list->Initialize({std::make_shared<VehicleReward>("Gato", 1),
                      std::make_shared<CurrencyReward>(CurrencyType::Zeradov, 40), Hammers(2500)},
                     &extras);
    EXPECT_TRUE(object->activeSelf());
    // Three rewards and one extra make four, less the vehicle, which leaves three. Entry 1 is the
    // 2,500 and entry 2 the extra's text, so rewards come before extras.
    ASSERT_EQ(list->_items.size(), 3u);
    EXPECT_EQ(list->_items[1]->_text->text(), "2,500");
    EXPECT_EQ(list->_items[2]->_text->text(), "Extra torpedoes");
}

TEST_F(Cards, ATorpedoOfferShowsTheStrictestLockOfAllItsTorpedoes) {
    const auto& ammo =
        rig.bed.Config().Get<Pellan::PellanKeltaIntegration::Load::AmmoConfiguration>().GetDeserialized();
    rig.ammo.SetUnlocked("HomingTorpedo");
    rig.ammo.SetUnlocked("GuidedTorpedo");
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        bool locked;
        uint32_t rank;
    };
    // Homing needs rank 2, Heavy 3, Triple 5, Guided 6.
    const Case cases[] = {
        {"all unlocked", {"HomingTorpedo", "GuidedTorpedo"}, false, 0},
        {"one locked", {"HomingTorpedo", "TripleTorpedo"}, true, 5},
        {"the strictest of all, the unlocked ones too", {"HeavyTorpedo", "GuidedTorpedo"}, true, 6},
    };
    // In the last case Heavy is what locks the offer, yet the answer is 6 and not 3, because
    // Guided's requirement counts although it is unlocked. The rank 0 of the first case is not
    // compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShopTorpedoCard::LockState state = ShopTorpedoCard::CheckLockedState(c.ids, rig.ammo, ammo);
        EXPECT_EQ(state.Locked, c.locked);
        if (c.locked) {
            EXPECT_EQ(state.Requirement.UnlockType, UnlockType::Rank);
            EXPECT_EQ(state.Requirement.UnlockRank, c.rank);
        }
    }
}

TEST_F(Cards, ATorpedoOfferOfUnknownTorpedoesHidesWithItsSlot) {
    kit::LogCapture quiet;
    ShopTorpedoCard* card = Card<ShopTorpedoCard>("Torpedoes");
    // One item is needed for the test to mean anything: InitializeWith loops over the items, so
    // with none the unknown id would not be looked up and the card would stay visible.
    card->_items.emplace_back(card->gameObject()->AddComponent<ShopTorpedoCardItem>());
    card->Initialize(*rig.purchases, Product({std::make_shared<AmmoReward>("NoSuchTorpedo", 5)}));
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_FALSE(card->transform()->parent()->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Meta::Shop::ShopCard_test
