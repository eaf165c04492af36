/*
 * Fills a card with torpedo rewards and shows it as locked or for sale. Initialize runs the base
 * card, resolves its services and passes the product to InitializeWith, which fills the items and
 * collects their ids. UpdateLockedState takes these ids to CheckLockedState and switches price,
 * button, items and locked panel by the answer. A product that cannot be shown hides the card
 * together with its parent object.
 */
#include "game/meta/shop/cards/ShopTorpedoCard.h"

#include <exception>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/services/loca/UnlockTexts.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/weapons/AmmoConfigData.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/meta/shop/cards/ShopCardBanner.h"
#include "game/meta/shop/cards/ShopTorpedoCardItem.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Meta::Shop {

using Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized;
using Pellan::PellanKeltaIntegration::Load::AmmoConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;

namespace {

// A value from the Meta context wins over one from Project. The result is null when neither has
// it, so callers check.
template <class T> T* FromMetaOrProject() {
    T* found = nullptr;
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, found) || !found) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, found);
    }
    return found;
}

} // namespace

void ShopTorpedoCard::Initialize(Online::PKPurchaseManager& purchases, ProductPtr product) {
    ShopCard::Initialize(purchases, std::move(product));
    // Both are resolved before InitializeWith, which needs the handler for blueprints and, through
    // UpdateLockedState, the data manager.
    _ammoHandler = FromMetaOrProject<Weapons::AmmoHandler>();
    _dataManager = FromMetaOrProject<Data::DataManager>();
    if (!Product || !InitializeWith(*Product)) {
        if (transform()->parent()) {
            transform()->parent()->gameObject()->SetActive(false);
        }
        gameObject()->SetActive(false);
    }
}

bool ShopTorpedoCard::InitializeWith(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig& product) {
    const std::vector<std::shared_ptr<AmmoReward>> rewards = product.GetRewards<AmmoReward>();
    std::vector<std::string> ids;
    // The items set how many rewards are required: with two items, one reward fails and a third is
    // ignored. A failure can leave earlier items filled, which is not seen because Initialize then
    // hides the card.
    for (size_t i = 0; i < _items.size(); ++i) {
        Weapons::AmmoBlueprint* blueprint = nullptr;
        if (i >= rewards.size() || !_ammoHandler || !_ammoHandler->TryGetBlueprint(rewards[i]->Identifier, blueprint) ||
            !blueprint) {
            kit::Log::Error("ShopTorpedoCard: " + product.BundleId + " names a torpedo the armory does not know");
            return false;
        }
        // Taken before the check for an empty item reference, so a torpedo without a view still
        // counts for the lock.
        ids.push_back(rewards[i]->Identifier);
        if (!_items[i]) {
            continue;
        }
        ShopTorpedoCardItem& item = *_items[i];
        if (item._icon) {
            ShowSprite(item._icon.Get(), blueprint->RewardsSprites().ShopSprite);
        }
        if (item._count) {
            item._count->SetText(kit::StringFormat::Format("x{0}", rewards[i]->Amount));
        }
        if (item._name) {
            const auto& keys = blueprint->LocalizationKeys();
            item._name->SetText(Core::LocaHelper::GetText(item._useShortName ? keys.ShortNameKey : keys.NameKey));
        }
    }
    UpdateLockedState(ids);
    return true;
}

// Works on its arguments alone, in two passes: one locked torpedo locks the offer, then the
// greatest requirement by CompareTo is picked, from unlocked torpedoes as well. With ranks 3 and 6
// the result is 6.
ShopTorpedoCard::LockState ShopTorpedoCard::CheckLockedState(const std::vector<std::string>& ids,
                                                             const Data::PlayerAmmoInventoryData& inventory,
                                                             const AmmoConfigDeserialized& ammo) {
    LockState state;
    for (const std::string& id : ids) {
        state.Locked = state.Locked || !inventory.IsUnlocked(id);
    }
    if (!state.Locked) {
        return state;
    }
    bool first = true;
    for (const std::string& id : ids) {
        const auto* config = ammo.GetConfigFor(id);
        if (!config) {
            continue;
        }
        const UnlockConfiguration candidate = config->UnlockConfiguration();
        try {
            // The first candidate is taken without a comparison, because the default Requirement
            // belongs to no torpedo. When a later comparison throws, the strictest so far stays
            // and the loop goes on.
            if (first || candidate.CompareTo(state.Requirement) > 0) {
                state.Requirement = candidate;
            }
            first = false;
        } catch (const std::exception& error) {
            kit::Log::Error("ShopTorpedoCard: the unlock of " + id + " cannot be compared: " + error.what());
        }
    }
    return state;
}

void ShopTorpedoCard::UpdateLockedState(const std::vector<std::string>& ids) {
    Data::PlayerAmmoInventoryData* inventory =
        _dataManager ? _dataManager->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config =
        FromMetaOrProject<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
    LockState state;
    // Without inventory or config, or after an exception, state keeps its default and the card
    // shows as unlocked.
    if (inventory && config) {
        try {
            state = CheckLockedState(ids, *inventory, config->Get<AmmoConfiguration>().GetDeserialized());
        } catch (const std::exception& error) {
            kit::Log::Error(std::string("ShopTorpedoCard: the torpedoes' unlocks are not known: ") + error.what());
        }
    }
    _locked = state.Locked;
    _requirement = state.Locked ? state.Requirement : UnlockConfiguration();
    if (_locked && _requiredRank) {
        _requiredRank->SetText(Core::UnlockTexts::GetMainMenuUnlockLocalized(_requirement));
    }
    for (const engine::Ref<ShopTorpedoCardItem>& item : _items) {
        if (item) {
            item->SetLocked(_locked);
        }
    }
    if (_priceText) {
        _priceText->gameObject()->SetActive(!_locked);
    }
    if (_button) {
        _button->gameObject()->SetActive(!_locked);
    }
    if (_lockedPanel) {
        _lockedPanel->SetActive(_locked);
    }
    // ShopCard::Initialize has already set the banner by its type, so a locked card must take it
    // away here; an unlocked one keeps what Show decided.
    if (_locked && _banner) {
        _banner->gameObject()->SetActive(false);
    }
}

} // namespace Game::Meta::Shop
