#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ITransitionable.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "game/meta/shop/types/ShopSectionType.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class AmmoConfigDeserialized;
class IAPProductConfig;
class PurchaseConfigDeserialized;
}
namespace Game::Online {
class PKPurchaseManager;
}

namespace Game::Meta::Shop {

class ShopCard;

// One kind of goods in the shop's row. Every opening asks the purchase
// configuration afresh, so a product added since the last opening shows: a
// section shows what it fills and hides only what it cannot fill at this
// opening. The cards it fills raise CardClicked; purchases and vehicle
// unlocks refresh the cards while the shop is open.
class ShopSection : public engine::MonoBehaviour, public Lumarth::UIFramework::ITransitionable {
public:
    static constexpr float CardTweenSeconds = 0.15f;
    static constexpr float CardStaggerSeconds = 0.01f;

    Core::ObservableEvent<ShopCard*>& CardClicked();

    virtual ShopSectionType SectionType() const = 0;

    void OnOpening();
    void OnClosing();
    void UpdateCardsInternal();

    Lumarth::UIFramework::TransitionCallbackStruct StartTransitions(bool isIntro) override;
    void OnTransitionFinished() override {}

    // The cards that were active when the last opening had filled them.
    const std::vector<engine::Ref<ShopCard>>& ActiveCards() const { return *_activeShopCards; }

protected:
    virtual void Initialize() = 0;
    virtual void UpdateCards() = 0;

    // The products of this section, in their order; none before an opening.
    std::vector<std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>> Products() const;
    const Pellan::PellanKeltaIntegration::Load::PurchaseConfigDeserialized* PurchaseConfig() const {
        return _purchaseConfig;
    }
    Online::PKPurchaseManager* Purchases() const { return _purchaseManager; }
    // The ammunition the torpedo cards are checked against; null until the
    // configuration has started.
    static const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* AmmoConfig();
    // A click on the card raises this section's CardClicked with the card.
    void Join(ShopCard& card);
    // Shows or hides a card together with its slot (the parent in the layout).
    static void ShowWithSlot(ShopCard& card, bool shown);
    // Shows the section again: a section that an earlier opening hid for
    // want of products shows once its kind has products again.
    void ShowSelf(bool shown);

    void OnDestroy() override;

private:
    Online::PKPurchaseManager* _purchaseManager = nullptr;
    kit::SignalBus* _bus = nullptr;
    const Pellan::PellanKeltaIntegration::Load::PurchaseConfigDeserialized* _purchaseConfig = nullptr;
    bool _activeFilled = false;
    engine::Transient<std::unique_ptr<Core::ObservableEvent<ShopCard*>>> _cardClicked;
    engine::Transient<std::vector<kit::Disposable>> _disposables;
    engine::Transient<std::vector<engine::Ref<ShopCard>>> _activeShopCards;
};

} // namespace Game::Meta::Shop
