#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/shop/liveops/IBuyButton.h"
#include "kit/core/Disposable.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
namespace Game::Menus {
class CountdownView;
} // namespace Game::Menus
namespace Game::Online {
class PKPurchaseManager;
} // namespace Game::Online
namespace kit {
class SignalBus;
} // namespace kit

namespace Game::Meta::Shop {

class BuyButton;
class ContentHolder;
class ItemView;
class LockIndicator;
class SaleView;
struct ShopSlotPurchasedSignal;

// One thing the live-ops shop sells, a store slot of a page or a running
// offer, drawn as its look says: background, header, icon, name and amounts,
// the amount before the sale, discount and badge, one small view per reward,
// the lock while the slot's rule is not met, a countdown while it cannot be
// bought, and its buy button.
class SlotView : public engine::MonoBehaviour {
public:
    static constexpr engine::Color DefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color LockedColor{1.0f, 1.0f, 1.0f, 0.15f};
    // The service's "no end" and "never again" in seconds.
    static constexpr int64_t NoEnd = 2147483647;
    static constexpr const char* TimeLimitationKey = "offer_gato-bundle_available_formatted";
    static constexpr const char* DiscountPattern = "-{0}%";

    engine::Ref<engine::Text> slotName;
    engine::Ref<engine::Text> slotDescription;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> countCrossed;
    engine::Ref<engine::Text> discount;
    engine::Ref<engine::Text> tempTimeLimitation;
    bool preserveSlotName = false;
    engine::Ref<engine::GameObject> nameObject;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> headerImage;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::RectTransform> autosizeContent;
    engine::Ref<engine::GameObject> specialEffect;
    engine::Ref<Shop::BuyButton> buyButton;
    engine::Ref<Shop::SaleView> saleView;
    engine::Ref<Shop::LockIndicator> lockIndicator;
    engine::Ref<Menus::CountdownView> countdownView;
    engine::Ref<engine::RectTransform> layoutUpdater;
    engine::Ref<ContentHolder> rewardContent;
    engine::Ref<engine::GameObject> defaultItemView;
    std::vector<engine::Ref<ItemView>> rewardItems;

    virtual void Init(Online::PKPurchaseManager* purchaseManager, const backends::LiveOpsSlot& slot,
                      OnBuyButtonClickedDelegate onBuyClicked);
    void Init(Online::PKPurchaseManager* purchaseManager, std::shared_ptr<const backends::LiveOpsOfferInstance> offer,
              const UIStoreItem* uiStoreItem, OnBuyButtonClickedDelegate onBuyClicked);
    virtual bool HasFreePrice() const;
    virtual void SetAltButtonActive(bool active);
    virtual void SetSlotState(bool available);
    virtual void Refresh();
    // The countdown's end: the slot is looked at again and its change told.
    void StopTimer();

    const backends::LiveOpsSlot* Slot() const { return _state->slot; }
    const backends::LiveOpsStoreItem* StoreItem() const { return _state->storeItem; }
    const UIStoreItem* Look() const { return _state->look; }
    bool SlotAvailable() const { return _slotAvailable; }

protected:
    void SetTimer(bool active, int64_t seconds, std::function<void()> onEnd);
    void FireSlotUpdated();
    void OnDestroy() override;

private:
    void CommonSetUp(const backends::LiveOpsStoreItem* storeItem, const UIStoreItem* look);
    void SetMainInfo();
    void ApplyDiscount(int32_t value);
    void ApplyBadge(int32_t slotType);
    void SetHeaderImage();
    void BuildRewards();
    void BuildRewardViews(uint64_t run);
    void AddRewardView(const engine::GameObject* itemTemplate, size_t entry, uint64_t run);
    void OnSlotPurchased(const ShopSlotPurchasedSignal& signal);
    void ResolveBus();

    struct State {
        const backends::LiveOpsSlot* slot = nullptr;
        const backends::LiveOpsStoreItem* storeItem = nullptr;
        const UIStoreItem* look = nullptr;
        kit::SignalBus* bus = nullptr;
        // Made for a running offer rather than a store slot.
        bool offer = false;
        kit::Disposable purchased;
        // Each rewards build's run; answers of an older one add nothing.
        uint64_t rewardsRun = 0;
    };
    bool _slotAvailable = true;

protected:
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
