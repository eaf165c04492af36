/*
 * Builds the armory's list and the shop's list from the same configuration and compares what they
 * show. Both use one rig, one blueprint handler and the same steps: make an item template, hand
 * over the services with Use, then Build. The armory result is the yardstick for the shop.
 */
#include "game/meta/shop/views/ShopTorpedoInventory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "game/meta/shop/views/ShopTorpedoInventoryItem.h"

namespace Game::Meta::Shop::ShopTorpedoInventory_test {
namespace {

using Menus::AmmoInventoryViewState;

// The shipped torpedoes with homing torpedoes unlocked: the armory's list
// shows every one in its state, the shop's leaves out those still to come and
// shows the rest as available.
TEST(ShopTorpedoInventory, ListsWhatIsNotComingSoonAsAvailable) {
    testing::RewardRig rig;
    ASSERT_TRUE(rig.started);
    // Done before either list is built, so both start from the same unlocks.
    rig.ammo.SetUnlocked("HomingTorpedo");
    const auto& ammo = rig.bed.Config()
                           .Get<Pellan::PellanKeltaIntegration::Load::AmmoConfiguration>()
                           .GetDeserialized()
                           .AmmoConfigDatas;
    // A blueprint for every configured type, as the project's handler has them.
    std::vector<std::shared_ptr<Weapons::IObjectBlueprint>> blueprints;
    for (const auto& entry : ammo) {
        blueprints.push_back(std::make_shared<Weapons::AmmoBlueprint>(entry.AmmoType));
    }
    // Filled and initialized before the handler is made on top of it, and both outlive the two
    // lists' builds.
    Weapons::BlueprintContainer container(blueprints);
    container.Initialize();
    const Weapons::AmmoHandler handler(container);
    // Reduces a view to the ids it shows and their states. Inactive items are left out, since a
    // view may hold items it isn't showing.
    auto states = [](const Menus::AmmoInventoryView& view) {
        std::map<std::string, AmmoInventoryViewState> shown;
        for (const auto& item : view._items) {
            if (item && item->gameObject()->activeSelf()) {
                shown[item->AmmoId()] = item->State();
            }
        }
        return shown;
    };

    engine::GameObject* armoryObject = engine::GameObject::Create("Armory");
    auto* armory = armoryObject->AddComponent<Menus::AmmoInventoryView>();
    // The template item sits under the list's own object and gets the plain armory item component.
    engine::GameObject* armoryItem = engine::GameObject::Create("Item");
    armoryItem->transform()->SetParent(armoryObject->transform(), false);
    armory->_prefab = armoryItem->AddComponent<Menus::AmmoInventoryItemViewBase>();
    // Switched off so that the template itself is not on show as an entry.
    armoryItem->SetActive(false);
    armory->Use(rig.bus, &rig.data, &handler);
    armory->Build(ammo);
    const auto inArmory = states(*armory);
    // One torpedo for each of the three states, so the shop's list below has something to leave
    // out and something to change.
    EXPECT_EQ(inArmory.at("HomingTorpedo"), AmmoInventoryViewState::Enabled);
    EXPECT_EQ(inArmory.at("HeavyTorpedo"), AmmoInventoryViewState::UnlockRequired);
    EXPECT_EQ(inArmory.at("ScatteredTorpedo"), AmmoInventoryViewState::ComingSoon);

    engine::GameObject* shopObject = engine::GameObject::Create("Shop");
    auto* shop = shopObject->AddComponent<ShopTorpedoInventory>();
    engine::GameObject* shopItem = engine::GameObject::Create("Item");
    shopItem->transform()->SetParent(shopObject->transform(), false);
    // The shop's own item class, which is what turns every state into Enabled; the list class only
    // decides which torpedoes are listed.
    shop->_prefab = shopItem->AddComponent<ShopTorpedoInventoryItem>();
    shopItem->SetActive(false);
    shop->Use(rig.bus, &rig.data, &handler);
    shop->Build(ammo);
    const auto inShop = states(*shop);
    EXPECT_EQ(inShop.count("ScatteredTorpedo"), 0u);
    // One fewer, not just without ScatteredTorpedo: it must be the sole entry dropped, and
    // torpedoes that need unlocking must stay.
    EXPECT_EQ(inShop.size(), inArmory.size() - 1);
    // HeavyTorpedo is the telling case: UnlockRequired in the armory, Enabled here.
    for (const auto& [id, state] : inShop) {
        EXPECT_EQ(state, AmmoInventoryViewState::Enabled) << id;
    }
    // A second build reuses the items.
    const size_t made = shop->_items.size();
    shop->Build(ammo);
    EXPECT_EQ(shop->_items.size(), made);
}

} // namespace
} // namespace Game::Meta::Shop::ShopTorpedoInventory_test
