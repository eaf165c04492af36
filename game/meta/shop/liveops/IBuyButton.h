#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace backends {
class LiveOpsOfferInstance;
class LiveOpsSlot;
class LiveOpsStoreItem;
} // namespace backends

namespace Game::Meta::Shop {

class UIButton;
class UIStoreItem;

// What a buy button sells: a store item, or a running offer.
using BuyButtonInfo =
    std::variant<const backends::LiveOpsStoreItem*, std::shared_ptr<const backends::LiveOpsOfferInstance>>;

// The page's buy callback: the thing sold, the slot it is sold from (none for
// an offer), and what the purchase route calls once it has answered (bought,
// failed, or nothing to do), so the button can take clicks again.
using OnBuyButtonClickedDelegate = std::function<void(const BuyButtonInfo& info, const backends::LiveOpsSlot* placement,
                                                      std::function<void()> answered)>;

// Where a live-ops buy button's store item, availability and look come from.
class IBuyButton {
public:
    explicit IBuyButton(OnBuyButtonClickedDelegate onBuyClicked) : _onBuyClicked(std::move(onBuyClicked)) {}
    virtual ~IBuyButton() = default;
    IBuyButton(const IBuyButton&) = delete;
    IBuyButton& operator=(const IBuyButton&) = delete;

    virtual const backends::LiveOpsStoreItem* GetStoreItem() const = 0;
    virtual bool IsAvailable() const { return true; }
    virtual int64_t GetSecondsLeftUntilAvailable() const { return 0; }
    virtual const UIStoreItem* GetUIData() const = 0;
    virtual const UIButton* GetButton() const;
    virtual std::string GetHintText() const { return {}; }
    virtual void StartPurchase(std::function<void()> answered) = 0;

protected:
    // Without a buy callback the route has nothing to do: answered at once.
    void Buy(const BuyButtonInfo& info, const backends::LiveOpsSlot* placement, std::function<void()> answered) const;

private:
    OnBuyButtonClickedDelegate _onBuyClicked;
};

} // namespace Game::Meta::Shop
