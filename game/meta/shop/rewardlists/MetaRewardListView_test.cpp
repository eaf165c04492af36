/*
 * Exercises the reward rows from three sides: how a written amount is read, what the vehicle
 * card's list shows for given rewards, and how a row treats a count without digits. The fixture
 * starts a rig, copies the attribute assets into it and takes the list from a vehicle card prefab.
 * Submarine then supplies the vehicle whose attributes and extras are expected. It has to run
 * before the list is filled, because the list resolves its vehicle handler at that moment.
 */
#include "game/meta/shop/rewardlists/MetaRewardListView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Text.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/meta/shop/rewardcards/VehicleRewardCardV2.h"
#include "game/meta/shop/rewardlists/RewardItemInfiniteOffer.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/OtherReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"

namespace Game::Meta::Shop::MetaRewardListView_test {
namespace {

using Data::CurrencyType;

TEST(RewardRowCount, ReadsTheFirstNumberWhateverTheGroupSeparator) {
    struct Case {
        const char* text;
        std::optional<int64_t> amount;
    };
    // The group mark drops out whichever it is, so "1,234" and "1.234" both read as 1234, while
    // "5, 6" stops at 5 because a space and not a digit follows the comma. Twenty nines exceed 64
    // bits and give none. The no-break literals are split in two because a hex escape takes in all
    // the hex digits after it, and 234 would become part of it.
    const Case cases[] = {
        {"500 Zeradov", 500},
        {"1,234", 1234},
        {"1.234", 1234},
        {"1\xC2\xA0" "234", 1234},
        {"1\xE2\x80\xAF" "234", 1234},
        {"+ 5 Extra torpedoes", 5},
        {"x12,500", 12500},
        {"5, 6", 5},
        {"Zeradov", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the text in a failure report, as the cases share one assertion.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RewardItemInfiniteOffer::ReadAmount(c.text), c.amount);
    }
}

class RewardList : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use card and
        // list without checking them again.
        ASSERT_TRUE(rig.started);
        // The list gives no row to an attribute it finds no asset for, so the asset file has to be
        // in the rig before a list is filled.
        std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / "VehicleAttributeAssetsContainer.json");
        rig.bed.WriteAsset("VehicleAttributeAssetsContainer.json",
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        card = rig.bed.Engine().Prefabs().Instantiate<VehicleRewardCardV2>("RewardCards/Vehicle");
        ASSERT_NE(card, nullptr);
        list = card->bundleRewardList.Get();
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        // The container is a member of this fixture, so it is taken out of the scene contexts
        // before it is destroyed. This also runs after a test that never called Submarine.
        Core::PKSceneContext::RemoveContainer(meta);
    }
    // A menu scene whose vehicle list holds one submarine with three
    // attributes and one listed extra.
    std::shared_ptr<Player::PlayerVehicleBlueprint> Submarine() {
        // The identifier matches the one in the tests' vehicle rewards, which is how the list
        // finds this blueprint.
        auto blueprint = std::make_shared<Player::PlayerVehicleBlueprint>("GatoSubmarine");
        EXPECT_TRUE(kit::Json::Populate(
            R"({"PlayerVehicleType": "GatoSubmarine",
                "ObjectData": {"attributes": [{"type": "Charm"}, {"type": "XpGain"}, {"type": "Diving"}]},
                "AdditionalRewards": [{"Sprite": "Extra_Crew", "LocKey": "extra_crew"}]})",
            *blueprint));
        // Each step needs the one before: the handler is built on the initialized container, and
        // it is bound before the scene context is set up with the bindings.
        blueprints = std::make_unique<Weapons::BlueprintContainer>(
            std::vector<std::shared_ptr<Weapons::IObjectBlueprint>>{blueprint});
        blueprints->Initialize();
        vehicles = std::make_unique<Weapons::VehicleHandler>(*blueprints);
        meta.BindInstance(*vehicles);
        Core::PKSceneContext::InitSceneContext(meta, Core::SceneContextType::Meta);
        return blueprint;
    }
    // Sums up the count of a line: "line" for an object that is no reward row, the text when the
    // count is visible, and an empty string when it is hidden.
    static std::string Count(engine::GameObject* line) {
        auto* row = line->GetComponent<RewardItemInfiniteOffer>();
        if (!row) {
            return "line";
        }
        return row->countText->gameObject()->activeSelf() ? row->countText->text() : "";
    }

    testing::RewardRig rig;
    VehicleRewardCardV2* card = nullptr;
    MetaRewardListView* list = nullptr;
    kit::DiContainer meta;
    // Members are destroyed in reverse order, so the handler goes before the container it was
    // built on.
    std::unique_ptr<Weapons::BlueprintContainer> blueprints;
    std::unique_ptr<Weapons::VehicleHandler> vehicles;
};

// The rows in order: rewards (the vehicle left out), the vehicle's
// attributes, its extras, the description; counts from the amounts
// themselves.
TEST_F(RewardList, ListsRewardsThenAttributesThenExtrasThenTheDescription) {
    const auto blueprint = Submarine();
    // The vehicle stands second, yet it leaves no gap: the expected counts run x1234, x500, x5.
    const std::vector<std::shared_ptr<RewardData>> rewards = {
        std::make_shared<CurrencyReward>(CurrencyType::GoldHammers, 1234),
        std::make_shared<VehicleReward>("GatoSubmarine", 1),
        std::make_shared<CurrencyReward>(CurrencyType::Zeradov, 500),
        std::make_shared<OtherReward>(OtherRewardType::AdditionalTorpedoes, 5),
    };
    const std::string description = "A submarine for the long patrols";
    list->Initialize(rewards, &blueprint->AdditionalRewards(), &description);
    std::vector<std::string> names;
    std::vector<std::string> counts;
    for (engine::GameObject* line : list->Lines()) {
        counts.push_back(Count(line));
        if (auto* row = line->GetComponent<RewardItemInfiniteOffer>()) {
            names.push_back(row->image->sprite() ? row->image->sprite()->name() : std::string("-"));
        } else {
            names.push_back(line->GetComponent<engine::Text>()->text());
        }
    }
    // Three rewards, three attributes, one extra and the description make eight lines. The counts
    // carry no group separator, so 1234 shows as x1234.
    EXPECT_EQ(counts, (std::vector<std::string>{"x1234", "x500", "x5", "", "", "", "", "line"}));
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names[3], "VehicleAttribute_Charm");
    EXPECT_EQ(names[4], "VehicleAttribute_XpGain");
    EXPECT_EQ(names[5], "VehicleAttribute_Diving");
    EXPECT_EQ(names[6], "Extra_Crew");
    EXPECT_EQ(names[7], description);

    // A new list replaces the old rows; no description, no line.
    list->Initialize({rewards[0]}, nullptr, nullptr);
    // One step lets the destroyed rows leave the parent before its children are counted.
    rig.Step();
    EXPECT_EQ(list->Lines().size(), 1u);
    EXPECT_EQ(list->rewardsParent->childCount(), 1);
}

// The vehicle card shows its list for a vehicle (its attributes at least);
// the vehicle card of the offer views only with a pack or extras.
TEST_F(RewardList, AVehicleCardAlwaysListsItsVehicle) {
    const auto blueprint = Submarine();
    // The card fills the list itself here. Its one reward is the vehicle, which gets no row of its
    // own.
    card->InitializeCard(std::make_shared<VehicleReward>("GatoSubmarine", 1), blueprint.get(), {});
    EXPECT_TRUE(list->gameObject()->activeSelf());
    EXPECT_EQ(list->Lines().size(), 4u) << "three attributes and the extra";
}

TEST_F(RewardList, ACountWithoutDigitsHidesTheCountAndIsLogged) {
    auto* row = rig.bed.Engine().Prefabs().Instantiate<VehicleRewardCardV2>("RewardCards/Vehicle");
    // The template is filled directly, since a row works the same without a list around it.
    RewardItemInfiniteOffer* item = row->bundleRewardList->rewardItemTemplate.Get();
    kit::LogCapture log;
    const std::string words = "Zeradov";
    // Passing the address of a string picks the overload that reads a written amount.
    item->Initialize("Zeradov_Card", "Zeradov", &words);
    EXPECT_FALSE(item->countText->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "no number found in the count"));
    // The point stands between digits and so counts as a group separator, which gives 1500 and not
    // one and a half. The hidden count also has to come back.
    const std::string written = "1.500";
    item->Initialize("Zeradov_Card", "Zeradov", &written);
    EXPECT_TRUE(item->countText->gameObject()->activeSelf());
    EXPECT_EQ(item->countText->text(), "x1500");
    item->Initialize("Zeradov_Card", "Zeradov", static_cast<const std::string*>(nullptr));
    EXPECT_FALSE(item->countText->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Meta::Shop::MetaRewardListView_test
