/*
 * Declares the classes that the live-ops content is read into: interface pieces such as buttons
 * and badges, inventory items, store items, offers, slots and store pages. Most derive from a
 * backend class and add the game's own fields, and each one's Describe lists the JSON keys that
 * fill them. Records refer to one another through LiveOpsLink, as an offer or a slot does to its
 * UIStoreItem, whereas small parts without an identity of their own are held by value. A new field
 * needs both a member here and a line in Describe.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backends/liveops/LiveOpsItem.h"
#include "backends/liveops/LiveOpsLogic.h"
#include "backends/liveops/LiveOpsModel.h"
#include "backends/liveops/LiveOpsOffer.h"
#include "backends/liveops/LiveOpsPage.h"
#include "backends/liveops/LiveOpsSlot.h"
#include "backends/liveops/LiveOpsStoreItem.h"
#include "game/meta/shop/liveops/LiveOpsEnums.h"
#include "game/meta/shop/liveops/MorskRewards.h"

// The game's content models on the live-ops service. Links are looked up on
// every read, so they always find the records of the deploy in use.
namespace Game::Meta::Shop {

class UIButton : public backends::LiveOpsModel {
public:
    std::string Name;
    backends::LiveOpsSpriteRef Sprite;
    bool ShowItemsCount = false;
    static void Describe(kit::TypeBuilder<UIButton>& type);
};

class Badge : public backends::LiveOpsModel {
public:
    backends::LiveOpsSpriteRef Back;
    backends::LiveOpsText Text;
    static void Describe(kit::TypeBuilder<Badge>& type);
};

class BadgeInfo : public backends::LiveOpsModel {
public:
    backends::LiveOpsSlotType Type = backends::LiveOpsSlotType::Default;
    backends::LiveOpsText Text;
    backends::LiveOpsSpriteRef ShopButtonIcon;
    static void Describe(kit::TypeBuilder<BadgeInfo>& type);
};

// Not a model: it has no record of its own to link to and exists only as an element of its owner's
// list.
struct UIItem {
    std::string Asset;
    backends::LiveOpsText Text;
    backends::LiveOpsSpriteRef Icon;
    backends::LiveOpsSpriteRef Background;
    bool Hide = false;
    static void Describe(kit::TypeBuilder<UIItem>& type);
};

class UIStoreItem : public backends::LiveOpsModel {
public:
    backends::LiveOpsLink<UIButton> Button;
    // The type is written as Shop::Badge because the member bears the same name, which would
    // otherwise hide the class within this scope.
    backends::LiveOpsLink<Shop::Badge> Badge;
    bool ShowAmount = false;
    bool ShowName = false;
    backends::LiveOpsText DiscountFormat;
    std::string Name;
    // The slot template's name; empty: none.
    std::string Asset;
    std::vector<UIItem> Content;
    backends::LiveOpsSpriteRef Background;
    backends::LiveOpsSpriteRef HeaderImage;
    std::string AmountFormat;
    bool SpecialEffect = false;
    static void Describe(kit::TypeBuilder<UIStoreItem>& type);
};

// Morsk leads to the reward that the item stands for. An item whose link finds no reward is
// skipped with a log line when a store item's rewards are converted.
class MyItem : public backends::LiveOpsInventoryItem {
public:
    backends::LiveOpsLink<MorskRewardBase> Morsk;
    backends::LiveOpsText ShortName;
    backends::LiveOpsSpriteRef Icon;
    static void Describe(kit::TypeBuilder<MyItem>& type);
};

// The game reads none of these.
class Stats : public backends::LiveOpsModel {
public:
    int32_t Power = 0;
    int32_t Speed = 0;
    int32_t HitPoints = 0;
    static void Describe(kit::TypeBuilder<Stats>& type);
};

// A vehicle as a live-ops item (not the battle's unit).
class Ship : public MyItem {
public:
    // Qualified for the same reason as Badge in UIStoreItem: the member has the name of its type.
    backends::LiveOpsLink<Shop::Stats> Stats;
    static void Describe(kit::TypeBuilder<Ship>& type);
};

class MyStoreItem : public backends::LiveOpsStoreItem {
public:
    backends::LiveOpsText Description;
    int32_t BadgePriority = 0;
    static void Describe(kit::TypeBuilder<MyStoreItem>& type);
};

// The slot in the store and the popup have separate links, so one offer can look different in the
// two places.
class MyOffer : public backends::LiveOpsOffer {
public:
    backends::LiveOpsLink<UIStoreItem> UIStoreSlotData;
    backends::LiveOpsLink<UIStoreItem> UIPopupData;
    // A slot type, not a link to a Badge record; BadgeInfo carries the same type in its Type
    // field.
    backends::LiveOpsSlotType Badge = backends::LiveOpsSlotType::Default;
    int32_t Discount = 0;
    static void Describe(kit::TypeBuilder<MyOffer>& type);
};

class MyCustomSlot : public backends::LiveOpsSlot {
public:
    backends::LiveOpsLink<UIStoreItem> UIData;
    int32_t Discount = 0;
    int32_t UnlockValue = 0;
    // None is the default, for which the converter has no lock text. The other values choose
    // between rank, level, chapter and league, and UnlockValue is read in that unit.
    LiveOps::UnlockType UnlockBy = LiveOps::UnlockType::None;
    std::string SubPlacement;
    static void Describe(kit::TypeBuilder<MyCustomSlot>& type);
};

// Each of its three fields is a link that may find nothing, so a reader checks them one by one.
struct AlternativePurchase {
    backends::LiveOpsLink<backends::LiveOpsLogic> Logic;
    backends::LiveOpsLink<UIButton> Button;
    backends::LiveOpsLink<backends::LiveOpsStoreItem> StoreItem;
    static void Describe(kit::TypeBuilder<AlternativePurchase>& type);
};

// Adds further ways to buy to an ordinary slot. An empty list leaves just what MyCustomSlot
// offers.
class MyCustomSlotWithAlternative : public MyCustomSlot {
public:
    std::vector<AlternativePurchase> Alternative;
    static void Describe(kit::TypeBuilder<MyCustomSlotWithAlternative>& type);
};

class MyStorePage : public backends::LiveOpsPage {
public:
    bool HideFromNavigation = false;
    static void Describe(kit::TypeBuilder<MyStorePage>& type);
};

} // namespace Game::Meta::Shop
