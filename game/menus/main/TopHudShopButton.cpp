/*
 * Decides once, in Awake, whether the shop button exists for this player, then ties its visibility
 * to the shop and race screens. The tap and the screen events are held in one set of subscriptions
 * that OnDestroy clears. OnTap asks the UI manager whether the shop is open and either scrolls it
 * or opens it with the section as a property.
 */
#include "game/menus/main/TopHudShopButton.h"

#include <memory>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ui/OnScreenEvent.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/types/IRaceForGloryScreen.h"
#include "game/meta/shop/types/IShopScreen.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

bool ShopPopupActive() {
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        // Until the configuration is ready, the default of a newly made section decides.
        return PurchaseConfigurationV3().ShopPopupActive;
    }
    return config->Get<PurchaseConfigurationV3>().ShopPopupActive;
}

} // namespace

void TopHudShopButton::Awake() {
    Data::DataManager* data = FindMenuService<Data::DataManager>();
    const Data::ProgressData* progress = data ? data->Find<Data::ProgressData>() : nullptr;
    if (!ShopPopupActive() || !progress || progress->Level() < 1) {
        // Returns before anything is subscribed, so no screen event can switch the button back on
        // later.
        gameObject()->SetActive(false);
        return;
    }
    State& state = *_state;
    state.ui = FindMenuService<Core::UIManager>();
    if (engine::Button* button = _button.Get()) {
        state.subscriptions.Add(button->onClick.Subscribe([this] { OnTap(); }));
    }
    // The tap is already subscribed by now, but OnTap does nothing without a UI manager.
    if (!state.ui) {
        return;
    }
    engine::GameObject* self = gameObject();
    // _showInShop is read when the shop opens, not here, so a later change of the field counts.
    state.subscriptions.Add(state.ui->AddEventForScreen<Meta::Shop::IShopScreen>(
        Lumarth::UIFramework::OnScreenEvent::Opening, [this, self] { self->SetActive(_showInShop); }));
    state.subscriptions.Add(state.ui->AddEventForScreen<Meta::Shop::IShopScreen>(
        Lumarth::UIFramework::OnScreenEvent::Closed, [self] { self->SetActive(true); }));
    // The race screen is not in every build of the menus; without it there is
    // nothing to step aside for.
    try {
        // A throw from the first call leaves neither race subscription behind, while the shop ones
        // above stay. Exceptions of other types pass through.
        state.subscriptions.Add(state.ui->AddEventForScreen<IRaceForGloryScreen>(
            Lumarth::UIFramework::OnScreenEvent::Opening, [self] { self->SetActive(false); }));
        state.subscriptions.Add(state.ui->AddEventForScreen<IRaceForGloryScreen>(
            Lumarth::UIFramework::OnScreenEvent::Closed, [self] { self->SetActive(true); }));
    } catch (const std::invalid_argument&) {
    }
}

void TopHudShopButton::OnTap() {
    Core::UIManager* ui = _state->ui;
    if (!ui) {
        return;
    }
    if (ui->IsOpen<Meta::Shop::IShopScreen>()) {
        ui->GetScreen<Meta::Shop::IShopScreen>()->ScrollToSection(_shopSectionType);
        return;
    }
    ui->Open<Meta::Shop::IShopScreen>(std::make_shared<Meta::Shop::ShopScreenProperties>(_shopSectionType));
}

} // namespace Game::Menus
