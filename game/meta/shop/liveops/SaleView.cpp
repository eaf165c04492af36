/*
 * Shows or hides the whole badge object: a multiplier above 1 or a badge turns it on through
 * ShowText, and HideBadge turns it off. One text is shared, so the last call made decides what is
 * seen.
 */
#include "game/meta/shop/liveops/SaleView.h"

#include <cmath>

#include "backends/liveops/LiveOpsClient.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/liveops/GameUtils.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsSpriteCache.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Meta::Shop {

void SaleView::ShowText(const std::string& shown) {
    gameObject()->SetActive(true);
    if (text) {
        text->SetText(shown);
    }
}

void SaleView::SetMultiplier(float multiplier) {
    // Written as a negated test so that NaN hides the badge too. 2.5 passes and shows as 2.
    if (!(multiplier > 1.0f)) {
        HideBadge();
        return;
    }
    backends::LiveOpsClient* client = GameUtils::Client();
    const std::string pattern = client ? client->GetText(SaleKey) : std::string(SaleKey);
    // nearbyint rounds halves to even in the default rounding mode.
    ShowText(kit::StringFormat::Format(pattern, static_cast<int64_t>(std::nearbyint(multiplier))));
}

void SaleView::SetBadge(const BadgeInfo& badge) { ShowText(badge.Text.Get()); }

void SaleView::SetBadge(const Badge& badge) {
    ShowText(badge.Text.Get());
    backends::LiveOpsClient* client = GameUtils::Client();
    // The text is already up by now, so a badge with no picture still shows its words.
    if (image && !badge.Back.Empty() && client) {
        LiveOpsSpriteCache::LoadInto(*client, badge.Back, image);
    }
}

void SaleView::HideBadge() { gameObject()->SetActive(false); }

} // namespace Game::Meta::Shop
