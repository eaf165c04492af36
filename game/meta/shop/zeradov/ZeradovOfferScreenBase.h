#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
// Whole, not declared: the screens are copied from their templates, and a
// copy of the cards' references needs the card's class.
#include "game/meta/shop/cards/ShopSkipitCard.h"
#include "game/meta/shop/zeradov/IZeradovOfferScreen.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class Engine;
class GameObject;
} // namespace engine
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Online {
class PKPurchaseManager;
}

namespace Game::Meta::Shop {

class ShopSkipitCard;

// What the plain and the discount skipit popups share: one card per pack the
// store knows, in the offer's order, a click on a card handed to the
// properties' OnCardClicked, and a continue button that closes the popup.
// Packs beyond the cards are left out, with a warning: the popup shows only
// as many as it has cards.
class ZeradovOfferScreenBase : public Lumarth::UIFramework::UIScreen<ZeradovOfferScreenProperties> {
public:
    std::vector<engine::Ref<ShopSkipitCard>> _skipitCards;
    engine::Ref<engine::Button> _continueButton;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }

    // The cards shown now.
    size_t ShownCardCount() const;

protected:
    // The template's cards and button under the screen's root.
    static void Fill(engine::GameObject& root, ZeradovOfferScreenBase& screen);

    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;

private:
    Online::PKPurchaseManager* _purchaseManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    engine::Transient<std::vector<kit::Disposable>> _disposables;
};

} // namespace Game::Meta::Shop
