#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/shop/liveops/IBuyButton.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
namespace Game::Menus {
class AdButtonIndicator;
} // namespace Game::Menus
namespace Game::Online {
class PKPurchaseManager;
} // namespace Game::Online

namespace Game::Meta::Shop {

struct AlternativePurchase;

// A live-ops slot's buy button: the price (free, a soft amount with its
// item's icon, or the store's price), whether it can be bought now or in how
// long, a hint such as purchases used of the limit, and the ad-and-skipit
// corner for ad prices. A click goes to the page's buy callback; the button
// takes clicks again once the purchase route has answered, or after
// ReArmBoundSeconds at the latest, so a slow route is never started twice.
class BuyButton : public engine::MonoBehaviour {
public:
    static constexpr double ReArmBoundSeconds = 10.0;
    static constexpr const char* FreeKey = "game_FREE";
    static constexpr const char* NoPriceText = "No price";

    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> buyIcon;
    engine::Ref<engine::Text> buyText;
    engine::Ref<engine::Text> buyHintText;
    engine::Ref<engine::Image> buyButtonBack;
    engine::Ref<engine::GameObject> freeBadge;
    engine::Ref<Menus::AdButtonIndicator> adButtonIndicator;

    void Init(Online::PKPurchaseManager* purchaseManager, const backends::LiveOpsSlot& slot,
              OnBuyButtonClickedDelegate onBuyClicked);
    void Init(Online::PKPurchaseManager* purchaseManager, const backends::LiveOpsSlot& slot,
              const AlternativePurchase& alternative, OnBuyButtonClickedDelegate onBuyClicked);
    void Init(Online::PKPurchaseManager* purchaseManager, std::shared_ptr<const backends::LiveOpsOfferInstance> offer,
              const UIStoreItem* uiStoreItem, OnBuyButtonClickedDelegate onBuyClicked);

    void Refresh();
    // Free now: a free store item whose logic is available.
    bool IsFree() const;
    bool IsAdWatchPrice() const;
    void TryToBuy();

    const IBuyButton* Logic() const { return _state->logic.get(); }
    bool CurrenciesSubscribed() const { return _state->currenciesSubscribed; }
    // A click waits for its purchase route.
    bool ClickPending() const { return _state->clickRun != 0; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Use(Online::PKPurchaseManager* purchaseManager, std::unique_ptr<IBuyButton> logic);
    void RefreshPrice();
    void RefreshState();
    void RefreshBackground();
    void SubscribeCurrencies();
    void OnCurrenciesChanged();
    void ReArm(uint64_t run);

    struct State {
        std::unique_ptr<IBuyButton> logic;
        kit::Disposable click;
        kit::Disposable currencies;
        bool currenciesSubscribed = false;
        bool subscribing = false;
        // The click being waited for; 0: none.
        uint64_t clickRun = 0;
        uint64_t runs = 0;
        kit::TaskGroup tasks;
    };
    Online::PKPurchaseManager* _purchaseManager = nullptr;
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
