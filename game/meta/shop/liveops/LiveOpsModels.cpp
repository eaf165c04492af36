/*
 * Maps the JSON fields of the live-ops content onto the members of the game's model classes. Each
 * Describe gives its type's full name, names the base class where there is one, and pairs JSON
 * keys with member pointers. The key strings are the contract with the content: a member may be
 * renamed freely, but a changed key no longer finds its field. The full names here are separate
 * from the short names under which LiveOpsMain registers the models.
 */
#include "game/meta/shop/liveops/LiveOpsModels.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace Game::Meta::Shop {

void UIButton::Describe(kit::TypeBuilder<UIButton>& type) {
    type.Name("Game.Meta.Shop.UIButton").Base<backends::LiveOpsModel>();
    type.Json("Name", &UIButton::Name);
    type.Json("Sprite", &UIButton::Sprite);
    type.Json("ShowItemsCount", &UIButton::ShowItemsCount);
}

void Badge::Describe(kit::TypeBuilder<Badge>& type) {
    type.Name("Game.Meta.Shop.Badge").Base<backends::LiveOpsModel>();
    type.Json("Back", &Badge::Back);
    type.Json("Text", &Badge::Text);
}

void BadgeInfo::Describe(kit::TypeBuilder<BadgeInfo>& type) {
    type.Name("Game.Meta.Shop.BadgeInfo").Base<backends::LiveOpsModel>();
    type.Json("Type", &BadgeInfo::Type);
    type.Json("Text", &BadgeInfo::Text);
    type.Json("ShopButtonIcon", &BadgeInfo::ShopButtonIcon);
}

// No Base call, since UIItem is a plain struct that lives by value in the Content list of
// UIStoreItem.
void UIItem::Describe(kit::TypeBuilder<UIItem>& type) {
    type.Name("Game.Meta.Shop.UIItem");
    type.Json("Asset", &UIItem::Asset);
    type.Json("Text", &UIItem::Text);
    type.Json("Icon", &UIItem::Icon);
    type.Json("Background", &UIItem::Background);
    type.Json("Hide", &UIItem::Hide);
}

// Button and Badge are links to records of their own, while Content holds its UIItem entries
// inside this record.
void UIStoreItem::Describe(kit::TypeBuilder<UIStoreItem>& type) {
    type.Name("Game.Meta.Shop.UIStoreItem").Base<backends::LiveOpsModel>();
    type.Json("Button", &UIStoreItem::Button);
    type.Json("Badge", &UIStoreItem::Badge);
    type.Json("ShowAmount", &UIStoreItem::ShowAmount);
    type.Json("ShowName", &UIStoreItem::ShowName);
    type.Json("DiscountFormat", &UIStoreItem::DiscountFormat);
    type.Json("Name", &UIStoreItem::Name);
    type.Json("Asset", &UIStoreItem::Asset);
    type.Json("Content", &UIStoreItem::Content);
    type.Json("Background", &UIStoreItem::Background);
    type.Json("HeaderImage", &UIStoreItem::HeaderImage);
    type.Json("AmountFormat", &UIStoreItem::AmountFormat);
    type.Json("SpecialEffect", &UIStoreItem::SpecialEffect);
}

// Morsk is the key that gives an item its meaning in the game: LiveOpsProductConverter follows
// this link to decide what a purchase grants.
void MyItem::Describe(kit::TypeBuilder<MyItem>& type) {
    type.Name("Game.Meta.Shop.MyItem").Base<backends::LiveOpsInventoryItem>();
    type.Json("Morsk", &MyItem::Morsk);
    type.Json("ShortName", &MyItem::ShortName);
    type.Json("Icon", &MyItem::Icon);
}

void Stats::Describe(kit::TypeBuilder<Stats>& type) {
    type.Name("Game.Meta.Shop.Stats").Base<backends::LiveOpsModel>();
    type.Json("Power", &Stats::Power);
    type.Json("Speed", &Stats::Speed);
    type.Json("HitPoints", &Stats::HitPoints);
}

// With MyItem as its base, a ship keeps Morsk, ShortName and Icon from MyItem's description, so
// only the link to its stats is added.
void Ship::Describe(kit::TypeBuilder<Ship>& type) {
    type.Name("Game.Meta.Shop.Ship").Base<MyItem>();
    type.Json("Stats", &Ship::Stats);
}

void MyStoreItem::Describe(kit::TypeBuilder<MyStoreItem>& type) {
    type.Name("Game.Meta.Shop.MyStoreItem").Base<backends::LiveOpsStoreItem>();
    type.Json("Description", &MyStoreItem::Description);
    type.Json("BadgePriority", &MyStoreItem::BadgePriority);
}

// Badge is read as a slot type here, unlike the key of the same name in UIStoreItem, which links
// to a Badge record.
void MyOffer::Describe(kit::TypeBuilder<MyOffer>& type) {
    type.Name("Game.Meta.Shop.MyOffer").Base<backends::LiveOpsOffer>();
    type.Json("UIStoreSlotData", &MyOffer::UIStoreSlotData);
    type.Json("UIPopupData", &MyOffer::UIPopupData);
    type.Json("Badge", &MyOffer::Badge);
    type.Json("Discount", &MyOffer::Discount);
}

// UnlockBy and UnlockValue belong together: the first names the kind of progress, the second the
// number it is measured against.
void MyCustomSlot::Describe(kit::TypeBuilder<MyCustomSlot>& type) {
    type.Name("Game.Meta.Shop.MyCustomSlot").Base<backends::LiveOpsSlot>();
    type.Json("UIData", &MyCustomSlot::UIData);
    type.Json("Discount", &MyCustomSlot::Discount);
    type.Json("UnlockValue", &MyCustomSlot::UnlockValue);
    type.Json("UnlockBy", &MyCustomSlot::UnlockBy);
    type.Json("SubPlacement", &MyCustomSlot::SubPlacement);
}

// Has no base, like UIItem: its entries sit by value in the Alternative list of a slot.
void AlternativePurchase::Describe(kit::TypeBuilder<AlternativePurchase>& type) {
    type.Name("Game.Meta.Shop.AlternativePurchase");
    type.Json("Logic", &AlternativePurchase::Logic);
    type.Json("Button", &AlternativePurchase::Button);
    type.Json("StoreItem", &AlternativePurchase::StoreItem);
}

// Builds on MyCustomSlot, so the slot's own keys are not repeated and only the list is added.
void MyCustomSlotWithAlternative::Describe(kit::TypeBuilder<MyCustomSlotWithAlternative>& type) {
    type.Name("Game.Meta.Shop.MyCustomSlotWithAlternative").Base<MyCustomSlot>();
    type.Json("Alternative", &MyCustomSlotWithAlternative::Alternative);
}

void MyStorePage::Describe(kit::TypeBuilder<MyStorePage>& type) {
    type.Name("Game.Meta.Shop.MyStorePage").Base<backends::LiveOpsPage>();
    type.Json("HideFromNavigation", &MyStorePage::HideFromNavigation);
}

} // namespace Game::Meta::Shop
