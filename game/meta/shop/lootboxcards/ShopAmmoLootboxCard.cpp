/*
 * Adds a lock to the ordinary loot box card, judged from the enabled premium ammunition and the
 * player's inventory. Both hooks let the base card set up its buttons first and then run
 * UpdateLock, which works out the lock, picks the requirement to show and applies both to the
 * widgets. The result stays in _locked and _shown for callers and is rebuilt on each complete run.
 */
#include "game/meta/shop/lootboxcards/ShopAmmoLootboxCard.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/services/loca/UnlockTexts.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/weapons/AmmoConfigData.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/events/leagues/types/ILeagueIcon.h"
#include "game/menus/common/RankBadge.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta::Shop {
namespace {

using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockType;

// A league requirement before a level one; any other pair by CompareTo.
bool ShownFirst(const UnlockConfiguration& a, const UnlockConfiguration& b) {
    if (a.UnlockType == UnlockType::League && b.UnlockType == UnlockType::Level) {
        return true;
    }
    if (a.UnlockType == UnlockType::Level && b.UnlockType == UnlockType::League) {
        return false;
    }
    return a.CompareTo(b) < 0;
}

} // namespace

// The base version calls UpdateState, which is virtual, so UpdateLock has already run once by
// then; running it again gives the same result.
void ShopAmmoLootboxCard::OnCardCreated() {
    ShopLootBoxCard::OnCardCreated();
    UpdateLock();
}

// The base part returns early for an inactive card, but the lock is still brought up to date.
void ShopAmmoLootboxCard::UpdateState() {
    ShopLootBoxCard::UpdateState();
    UpdateLock();
}

void ShopAmmoLootboxCard::UpdateLock() {
    auto* config = Container() ? Container()->TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>()
                               : nullptr;
    const Data::PlayerAmmoInventoryData* inventory =
        DataManager() ? DataManager()->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    // Without configuration or inventory the lock cannot be judged, so the previous state and
    // widgets stay as they are.
    if (!config || !inventory) {
        return;
    }
    const std::vector<const Pellan::PellanKeltaIntegration::Load::AmmoConfigData*> ammos =
        config->Get<Pellan::PellanKeltaIntegration::Load::AmmoConfiguration>().GetDeserialized().GetEnabledPremiumAmmos();
    std::vector<UnlockConfiguration> requirements;
    bool unlocked = false;
    for (const auto* ammo : ammos) {
        const UnlockConfiguration requirement = ammo->UnlockConfiguration();
        // Ammunition without a requirement counts neither way: owning it does not open the card,
        // and it gives nothing to show.
        if (requirement.IsDefault()) {
            continue;
        }
        requirements.push_back(requirement);
        if (inventory->IsUnlocked(ammo->AmmoType)) {
            unlocked = true;
            // Stopping early leaves the list incomplete, which does no harm: it is shown only when
            // nothing was unlocked, and then the loop has run to its end.
            break;
        }
    }
    // An empty list leaves the card open, since there would be no requirement to name.
    _locked = !unlocked && !requirements.empty();
    _shown.reset();
    if (_locked) {
        // With a level and a league requirement, the league one ends up in front and is shown. The
        // stable sort keeps configuration order between requirements that compare as equal.
        std::stable_sort(requirements.begin(), requirements.end(), ShownFirst);
        _shown = requirements.front();
    }
    if (engine::Text* text = _requiredRank.Get()) {
        // An unlocked card gets an empty text, so no old requirement remains.
        text->SetText(_shown ? Core::UnlockTexts::GetMainMenuUnlockLocalized(*_shown) : std::string());
    }
    // The badge and the league icon exclude each other, since one requirement has one type; for a
    // level requirement both are hidden and the text stands alone.
    if (Menus::RankBadge* badge = _rankBadgeRequirement.Get()) {
        const bool rank = _shown && _shown->UnlockType == UnlockType::Rank;
        badge->gameObject()->SetActive(rank);
        if (rank) {
            badge->SetRank(static_cast<int>(_shown->UnlockRank));
        }
    }
    if (Leagues::ILeagueIcon* icon = _leagueIconRequirement.Get()) {
        const bool league = _shown && _shown->UnlockType == UnlockType::League;
        icon->gameObject()->SetActive(league);
        if (league) {
            icon->Show(static_cast<int32_t>(_shown->UnlockLeague), Leagues::LeaderboardSegment::Low);
        }
    }
    for (const engine::Ref<engine::Image>& ref : _icons) {
        if (engine::Image* image = ref.Get()) {
            image->SetColor(_locked ? _lockedColor : _defaultColor);
        }
    }
    if (engine::Text* title = _titleText.Get()) {
        title->gameObject()->SetActive(!_locked);
    }
    // The container is switched as a whole, so the base card's choice of buttons is left untouched
    // beneath it.
    if (engine::GameObject* buttons = _buttonsContainer.Get()) {
        buttons->SetActive(!_locked);
    }
    if (engine::GameObject* panel = _lockedPanel.Get()) {
        panel->SetActive(_locked);
    }
}

} // namespace Game::Meta::Shop
