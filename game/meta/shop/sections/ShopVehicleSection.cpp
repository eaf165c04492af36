/*
 * Splits the section's products into single vehicles and one fleet, then gives each single its own
 * card and the fleet its special card. The card list grows when there are more singles than cards
 * and is never shortened, so copies are reused at later openings. UpdateCards then refreshes the
 * cards already filled.
 */
#include "game/meta/shop/sections/ShopVehicleSection.h"

#include <memory>

#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/meta/shop/cards/ShopVehicleFleetCard.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop {

ShopVehicleCard::Settings ShopVehicleSection::GetCardSettings(const std::string& vehicleId) {
    if (_cardSettings.empty()) {
        if (!_noLooksLogged) {
            _noLooksLogged = true;
            kit::Log::Warning("The shop's vehicle section has no card looks; its cards use a plain look");
        }
        return {};
    }
    // The first entry with a matching id wins, so a duplicate further down has no effect.
    for (const VehicleCardSettingsWrapper& wrapper : _cardSettings) {
        if (wrapper.VehicleId == vehicleId) {
            return wrapper.Settings;
        }
    }
    return _cardSettings.front().Settings;
}

void ShopVehicleSection::Initialize() {
    const auto products = Products();
    ShowSelf(!products.empty());
    if (products.empty() || !Purchases()) {
        return;
    }
    std::vector<std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>> singles;
    std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> fleet;
    for (const auto& product : products) {
        const size_t vehicles = product->GetRewards<VehicleReward>().size();
        if (vehicles == 1) {
            singles.push_back(product);
        } else if (vehicles > 1 && !fleet) {
            // Only the first product of several vehicles is kept, and products without a vehicle
            // reward get no card.
            fleet = product;
        }
    }
    // The first card serves as the template for copies. Without it the loop below does not run and
    // no single vehicle is filled.
    ShopVehicleCard* first = _cards.empty() ? nullptr : _cards.front().Get();
    for (size_t i = 0; i < singles.size() && first; ++i) {
        // With two cards and three singles, i = 2 adds one copy, so _cards[2] exists when it is
        // read below. The copy is made from an already filled card, and Initialize then gives it
        // its own product.
        if (i >= _cards.size()) {
            engine::GameObject* copy = engine::Object::Instantiate(first->gameObject(), first->transform()->parent());
            _cards.emplace_back(copy->GetComponent<ShopVehicleCard>());
        }
        ShopVehicleCard* card = _cards[i].Get();
        if (!card) {
            continue;
        }
        card->gameObject()->SetActive(true);
        // The list has exactly one entry here, because only products with one vehicle reward went
        // into singles.
        const auto reward = singles[i]->GetRewards<VehicleReward>().front();
        card->Initialize(*Purchases(), singles[i], GetCardSettings(reward->Identifier), reward);
        Join(*card);
    }
    // Hides cards left from a fuller opening: with three cards and one single, cards 1 and 2 go
    // inactive but stay in the list.
    for (size_t i = singles.size(); i < _cards.size(); ++i) {
        if (ShopVehicleCard* card = _cards[i].Get()) {
            card->gameObject()->SetActive(false);
        }
    }
    if (ShopVehicleFleetCard* fleetCard = _fleetCard.Get()) {
        fleetCard->gameObject()->SetActive(fleet != nullptr);
        if (fleet) {
            fleetCard->Initialize(*Purchases(), fleet);
        }
        Join(*fleetCard);
    }
}

void ShopVehicleSection::UpdateCards() {
    for (const auto& ref : _cards) {
        if (ShopVehicleCard* card = ref.Get()) {
            card->UpdateState();
        }
    }
    if (ShopVehicleFleetCard* fleetCard = _fleetCard.Get()) {
        fleetCard->UpdateState();
    }
}

} // namespace Game::Meta::Shop
