/*
 * Looks up its services in Awake, then hides the shop button or shows it by configuration and
 * player level, and opens the shop on a click for as long as the subscription in its state lives.
 */
#include "game/menus/main/ShopButtonController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/player/DataManager.h"
#include "game/menus/main/MenuServices.h"
#include "game/meta/shop/types/IShopScreen.h"

namespace Game::Menus {

bool ShopButtonController::ShopPopupActive() {
    using Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3;
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        return PurchaseConfigurationV3().ShopPopupActive;
    }
    return config->Get<PurchaseConfigurationV3>().ShopPopupActive;
}

void ShopButtonController::Awake() {
    State& state = *_state;
    state.uiManager = FindMenuService<Core::UIManager>();
    state.dataManager = FindMenuService<Data::DataManager>();
    engine::Button* button = _shopButton.Get();
    if (!button) {
        return;
    }
    // Switched off, the button is hidden and gets no click handler at all.
    if (!ShopPopupActive()) {
        button->gameObject()->SetActive(false);
        return;
    }
    // Level 0 hides the button and level 1 shows it; without a data manager it stays hidden. The
    // click is subscribed either way.
    button->gameObject()->SetActive(state.dataManager && state.dataManager->CurrentLevel() > 0);
    state.click = button->onClick.Subscribe([this] { OnShopButtonClicked(); });
}

void ShopButtonController::OnShopButtonClicked() {
    if (Core::UIManager* ui = _state->uiManager) {
        ui->Open<Meta::Shop::IShopScreen>();
    }
}

} // namespace Game::Menus
