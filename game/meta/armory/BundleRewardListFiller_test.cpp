// The menus' reward-list placeholders filled with the shop's bundle list.

#include "game/meta/armory/BundleRewardListFiller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/rewardlists/BundleRewardListView.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/VehicleReward.h"

namespace Game::Meta::Armory::BundleRewardListFiller_test {
namespace {

// Reads the texts in item order. Destroyed and inactive items are skipped, so an item hidden after
// a shorter filling does not count as shown.
std::vector<std::string> ShownTexts(const Shop::BundleRewardListView& list) {
    std::vector<std::string> texts;
    for (const auto& item : list._items) {
        if (item && item->gameObject()->activeSelf()) {
            texts.push_back(item->_text->text());
        }
    }
    return texts;
}

// The list is made under the placeholder once and shows each filling's
// rewards only, the vehicle left out.
TEST(BundleRewardListFiller, MakesTheListOnceAndShowsEachFillingsRewards) {
    // Declared first, so the engine exists before the first object is created and is destroyed
    // after the other locals.
    engine::Engine engine;
    engine::GameObject* placeholder = engine::GameObject::Create("_bundleList");
    placeholder->AddComponent<engine::RectTransform>();
    BundleRewardListFiller filler;
    using Data::CurrencyType;
    // The second filling is shorter on purpose: if the list kept old items visible, "20" would
    // still show beside "7".
    const std::vector<Menus::IBundleRewardListFiller::RewardList> fillings = {
        {std::make_shared<Shop::VehicleReward>("GatoSubmarine", 1),
         std::make_shared<Shop::CurrencyReward>(CurrencyType::GoldHammers, 1500),
         std::make_shared<Shop::CurrencyReward>(CurrencyType::UpgradePoints, 20)},
        {std::make_shared<Shop::CurrencyReward>(CurrencyType::GoldHammers, 7)},
    };
    // Three rewards give two texts in the first filling, because the vehicle is left out; 1500 is
    // shown with a thousands separator.
    const std::vector<std::vector<std::string>> shown = {{"1,500", "20"}, {"7"}};
    for (size_t i = 0; i < fillings.size(); ++i) {
        SCOPED_TRACE(i);
        filler.Fill(*placeholder, fillings[i]);
        // Asking for all the lists, not just the first, reveals a second one added by the second
        // filling.
        std::vector<Shop::BundleRewardListView*> lists = placeholder->GetComponents<Shop::BundleRewardListView>();
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(ShownTexts(*lists.front()), shown[i]);
    }
}

} // namespace
} // namespace Game::Meta::Armory::BundleRewardListFiller_test
