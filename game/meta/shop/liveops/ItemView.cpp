/*
 * Fills one reward entry's widgets from its item, amount and optional look, and later dims or
 * restores them as the slot's availability changes. Widget references may be unset, and each is
 * checked before use. Images need the live-ops client to load, while texts are written without it.
 */
#include "game/meta/shop/liveops/ItemView.h"

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsSpriteCache.h"
#include "game/meta/shop/liveops/SlotView.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Meta::Shop {

void ItemView::Init(const backends::LiveOpsItemAmount& entry, const UIItem* look, const std::string& amountFormat) {
    backends::LiveOpsClient* client = GameUtils::Client();
    const backends::LiveOpsInventoryItem* item = entry.Item.Get();
    const auto* myItem = dynamic_cast<const MyItem*>(item);
    if (icon && client) {
        // The look's icon wins over the item's own. When neither applies, the image keeps what it
        // already shows.
        if (look && !look->Icon.Empty()) {
            LiveOpsSpriteCache::LoadInto(*client, look->Icon, icon);
        } else if (myItem) {
            LiveOpsSpriteCache::LoadInto(*client, myItem->Icon, icon);
        }
    }
    if (background && client && look && !look->Background.Empty()) {
        LiveOpsSpriteCache::LoadInto(*client, look->Background, background);
    }
    const std::string amount = GameUtils::FormatNumberWithCommas(entry.Amount);
    if (text) {
        // The look's pattern comes first, then the slot's format, then the bare number. An amount
        // of 1500 with the format "x{0}" reads "x1,500".
        if (look && !look->Text.Empty()) {
            text->SetText(kit::StringFormat::Format(look->Text.Get(), amount));
        } else if (!amountFormat.empty()) {
            text->SetText(kit::StringFormat::Format(amountFormat, amount));
        } else {
            text->SetText(amount);
        }
    }
    if (textName && item) {
        // The short name exists only on the game's own item class, so other items use their full
        // name even when the flag is set.
        const std::string pattern = useShortName && myItem ? myItem->ShortName.Get() : item->Name.Get();
        // The name pattern receives the number itself, not the text with commas.
        textName->SetText(kit::StringFormat::Format(pattern, static_cast<int64_t>(entry.Amount)));
    }
}

// A locked entry keeps its icon, tinted, and hides its texts; the background is left as it is.
void ItemView::SetSlotAvailable(bool available) {
    if (text) {
        text->gameObject()->SetActive(available);
    }
    if (textName) {
        textName->gameObject()->SetActive(available);
    }
    if (textObject) {
        textObject->SetActive(available);
    }
    if (icon) {
        icon->SetColor(available ? SlotView::DefaultColor : SlotView::LockedColor);
    }
}

} // namespace Game::Meta::Shop
