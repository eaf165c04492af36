#pragma once

#include <functional>

#include "game/meta/shop/liveops/SlotView.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Meta::Shop {

// A loot box slot with a second buy button that offers the same slot for
// another price (an ad, say) under that alternative's own rules: the first
// usable alternative is offered, and while none is, the slot counts down to
// the nearest one's return.
class SlotViewLootBox : public SlotView {
public:
    engine::Ref<engine::Image> animatedImage;
    engine::Ref<BuyButton> buyButtonAlternative;

    void Init(Online::PKPurchaseManager* purchaseManager, const backends::LiveOpsSlot& slot,
              OnBuyButtonClickedDelegate onBuyClicked) override;
    bool HasFreePrice() const override;
    void SetAltButtonActive(bool active) override;
    void SetSlotState(bool available) override;
    void Refresh() override;
    void DeactivateAlternative();

    // The cooldown wait before the alternatives are looked at again.
    bool CooldownWaiting() const { return _lootState->tasks.Count() > 0; }

protected:
    void OnDestroy() override;

private:
    void PrepareAlternative();

    struct LootState {
        std::function<void()> refreshAlternative;
        Online::PKPurchaseManager* purchaseManager = nullptr;
        OnBuyButtonClickedDelegate onBuyClicked;
        kit::TaskGroup tasks;
    };
    engine::Transient<LootState> _lootState;
};

} // namespace Game::Meta::Shop
