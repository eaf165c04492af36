/*
 * Builds the card prefabs of the chain in code and registers each under its name. Register hands a
 * builder to RegisterOnce; the builder gets the root object of a card and lets BuildCard hang the
 * shared parts on it, to which the bundle, vehicle and single builders add a discount text, a
 * reward list or a background. These extra parts go under the container that BuildCard made, so
 * BuildCard has to run first. The template container's asset refers to the prefabs by these names,
 * so a rename has to be made in both places.
 */
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardTemplates.h"

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/common/UILookAt.h"
#include "game/meta/shop/infiniteoffer/cards/IapBundleCard.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferFreeCardBase.h"
#include "game/meta/shop/rewardlists/MetaRewardListView.h"
#include "game/meta/shop/rewardlists/RewardItemInfiniteOffer.h"

namespace Game::Meta::Shop {

namespace {

using Pellan::PellanKeltaIntegration::Load::OfferCardType;

// Shared by all kinds through BuildCard, so a change here resizes the root of every card.
constexpr engine::Vector2 CardSize{320.0f, 480.0f};

// What every card of the chain has: the floating part with the shop card's
// texts, icon and button, the chain link with its socket, the lock and the
// current-card marker.
template <class TCard> TCard* BuildCard(engine::GameObject& root, OfferCardType type) {
    // The rect comes first because the floating part, the chain link and the socket are created as
    // its children.
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(CardSize);
    auto* card = root.AddComponent<TCard>();
    // Replaces the default kind, Ammo, so that CardType() tells the kind the prefab was built for.
    card->cardType = type;
    // Parts created under this rect move with it when the card floats; chainObject and chainSocket
    // are created under the root and do not.
    engine::RectTransform* floating = engine::UiFactory::CreateRect("cardContainer", rect);
    card->cardContainer = floating;
    // The texts start empty and are filled when the card is initialised, except that
    // FreeUpgradePointsCard leaves _nameText as it finds it.
    card->_priceText = engine::UiFactory::CreateText("_priceText", floating, "");
    card->_countText = engine::UiFactory::CreateText("_countText", floating, "");
    card->_nameText = engine::UiFactory::CreateText("_nameText", floating, "");
    card->_icon = engine::UiFactory::CreateImage("_icon", floating);
    card->_button = engine::UiFactory::CreateButton("_button", floating);
    engine::RectTransform* effect = engine::UiFactory::CreateRect("_purchaseParticle", floating);
    // Hidden until a press shows the purchase effect.
    effect->gameObject()->SetActive(false);
    card->_purchaseParticle = effect->gameObject();
    engine::RectTransform* chain = engine::UiFactory::CreateRect("chainObject", rect);
    auto* lookAt = chain->gameObject()->AddComponent<Menus::UILookAt>();
    card->chainObject = lookAt;
    card->chainSocket = engine::UiFactory::CreateRect("chainSocket", rect);
    card->lockedIcon = engine::UiFactory::CreateImage("lockedIcon", floating);
    card->lockedMask = engine::UiFactory::CreateRect("lockedMask", floating)->gameObject();
    card->currentlyActiveIcon = engine::UiFactory::CreateRect("currentlyActiveIcon", floating)->gameObject();
    return card;
}

// Returns a list with an empty parent for its rows and two hidden templates, one for a reward row
// and one for a description.
MetaRewardListView* BuildList(engine::RectTransform* parent) {
    engine::RectTransform* listRect = engine::UiFactory::CreateRect("rewardList", parent);
    auto* list = listRect->gameObject()->AddComponent<MetaRewardListView>();
    list->rewardsParent = engine::UiFactory::CreateRect("_rows", listRect);
    engine::RectTransform* row = engine::UiFactory::CreateRect("_rowTemplate", listRect);
    auto* item = row->gameObject()->AddComponent<RewardItemInfiniteOffer>();
    item->image = engine::UiFactory::CreateImage("image", row);
    item->nameText = engine::UiFactory::CreateText("nameText", row, "");
    item->countText = engine::UiFactory::CreateText("countText", row, "");
    // A pattern for rows, not a row itself; left active it would show as a blank line.
    row->gameObject()->SetActive(false);
    list->rewardItemTemplate = item;
    list->descriptionTemplate = engine::UiFactory::CreateText("_descriptionTemplate", listRect, "");
    list->descriptionTemplate->gameObject()->SetActive(false);
    return list;
}

// TCard needs a discountText and a rewardList besides the parts that BuildCard fills.
template <class TCard> void BuildBundle(engine::GameObject& root, OfferCardType type) {
    TCard* card = BuildCard<TCard>(root, type);
    // The field is declared as a Transform, but the cast holds because BuildCard stores a
    // RectTransform in it.
    auto* floating = static_cast<engine::RectTransform*>(card->cardContainer.Get());
    card->discountText = engine::UiFactory::CreateText("discountText", floating, "");
    card->rewardList = BuildList(floating);
}

void BuildVehicle(engine::GameObject& root) {
    BuildBundle<IapVehicleCard>(root, OfferCardType::VehicleBundle);
    // BuildBundle returns nothing, so the card it added is fetched from the root again.
    auto* card = root.GetComponent<IapVehicleCard>();
    card->backgroundImage =
        engine::UiFactory::CreateImage("backgroundImage", static_cast<engine::RectTransform*>(card->cardContainer.Get()));
}

// One reward needs no list: the shared name, count and icon show it, and only the discount text is
// added.
void BuildSingle(engine::GameObject& root) {
    auto* card = BuildCard<IapSingleRewardCard>(root, OfferCardType::IAPSingle);
    card->discountText =
        engine::UiFactory::CreateText("discountText", static_cast<engine::RectTransform*>(card->cardContainer.Get()), "");
}

// The first builder under a name stays, so a second Register on the same engine changes nothing.
void RegisterOnce(engine::Engine& engine, std::string_view name, const std::function<void(engine::GameObject&)>& build) {
    if (!engine.Prefabs().Contains(name)) {
        engine.Prefabs().Register(std::string(name), build);
    }
}

} // namespace

void InfiniteOfferCardTemplates::Register(engine::Engine& engine) {
    RegisterOnce(engine, "InfiniteOfferCards/FreeAmmo",
                 [](engine::GameObject& root) { BuildCard<FreeAmmoCard>(root, OfferCardType::Ammo); });
    RegisterOnce(engine, "InfiniteOfferCards/FreeUpgradePoints", [](engine::GameObject& root) {
        BuildCard<FreeUpgradePointsCard>(root, OfferCardType::UpgradePoints);
    });
    RegisterOnce(engine, "InfiniteOfferCards/FreeZeradov",
                 [](engine::GameObject& root) { BuildCard<FreeZeradovCard>(root, OfferCardType::Zeradov); });
    RegisterOnce(engine, "InfiniteOfferCards/IapBundle",
                 [](engine::GameObject& root) { BuildBundle<IapBundleCard>(root, OfferCardType::IAPBundle); });
    // BuildSingle and BuildVehicle fix their card class and kind themselves, so they are passed
    // directly, where the templates above need a lambda to supply the kind.
    RegisterOnce(engine, "InfiniteOfferCards/IapSingle", BuildSingle);
    RegisterOnce(engine, "InfiniteOfferCards/IapVehicle", BuildVehicle);
}

} // namespace Game::Meta::Shop
