#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/meta/shop/liveops/IBuyButton.h"
#include "game/meta/shop/screen/ShopScreenBase.h"
#include "game/online/analytics/types/Placement.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"

namespace backends {
class LiveOpsClient;
class LiveOpsOfferInstance;
class LiveOpsSlot;
class LiveOpsStoreItem;
} // namespace backends
namespace Game::Core {
class UIManager;
} // namespace Game::Core
namespace Game::Data {
class CurrencyData;
} // namespace Game::Data
namespace Game::Menus {
class IZeradovOfferController;
} // namespace Game::Menus
namespace Pellan::PellanKeltaIntegration {
class PKAdsManager;
} // namespace Pellan::PellanKeltaIntegration

namespace Game::Meta::Shop {

class IRewardManager;
class LiveOpsInitWrapper;
class LiveOpsProductConverter;
class MorskRewardLootBox;
class MyCustomSlot;
class PageViewBase;
class ShopCategoryBarLiveOps;
class ShopWindow;

// The shop on the live-ops service's store, in place of the game's own shop
// while the live-ops switch is on. Every buy click of a slot or an offer
// goes one of four ways: free, a rewarded video (or a skipit in its place),
// soft currency through the spend request, or a store product through the
// purchase service. A free, video or soft purchase is granted here, told to
// the service only once the grant has succeeded, and its loot boxes open one
// after another. The service's vehicle items follow the vehicles the player
// owns. Purchases run as the screen's tasks and finish after a close.
class LiveOpsShopScreen final : public ShopScreenBase, public IShopScreen {
public:
    static constexpr std::string_view TemplateName = "LiveOpsShopScreen";
    static constexpr std::string_view PageTemplateName = "LiveOpsShopScreen/Page";
    static constexpr std::string_view OffersTemplateName = "LiveOpsShopScreen/Offers";
    // A skipit is spent this long after the tap, under the input block.
    static constexpr double SkipitDelaySeconds = 0.25;
    static constexpr std::string_view AdPlacementName = "ShopAmmoCrate";

    engine::Ref<ShopWindow> _shopWindow;
    // Optional: told of each opening once the window's pages have settled.
    engine::Ref<ShopCategoryBarLiveOps> _categoryBar;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    bool TestActive() const override;
    // The live-ops pages carry no section kinds: the shop opens at the start.
    using ShopScreenBase::ScrollToSection;
    void ScrollToSection(ShopSectionType) override {}

    void AnimateToSection(const PageViewBase* pageView);
    using ShopScreenBase::GetNormalizedPositionOfSection;
    engine::Vector2 GetNormalizedPositionOfSection(const PageViewBase* pageView) const;

    // The window's buy callback: an offer instance or a store item, and the
    // slot clicked (none for an offer). `answered` is called once the route
    // is done, whatever its outcome.
    void OnLiveOpsBuyClicked(const BuyButtonInfo& item, const backends::LiveOpsSlot* placement,
                             std::function<void()> answered);
    void CheckPurchases();
    // One owned vehicle, one item; none for a locked one.
    void SynchLockedSubmarinesFromInventory();

    bool HaveZeradov() const;
    bool RewardedAvailable() const;
    // Whether the layout after the latest pages update has run.
    bool LayoutSettled() const { return _layoutSettled; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    struct Bought {
        std::shared_ptr<const backends::LiveOpsOfferInstance> offer;
        const backends::LiveOpsStoreItem* storeItem = nullptr;
        const MyCustomSlot* slot = nullptr;
        std::function<void()> answered;
    };

    void UpdateCategoryBar();
    kit::Task<> HandleLayoutDelayed();
    void WasPurchased(Bought bought, Pellan::PellanKeltaIntegration::Placement placement);
    void OnSoftButtonClicked(const backends::LiveOpsStoreItem& storeItem, const MyCustomSlot* slot,
                             std::function<void(bool)> onComplete);
    kit::Task<> AdRoute(Bought bought);
    kit::Task<> StoreRoute(std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product,
                           std::function<void()> answered);
    // Both give the route's answer: none when nothing was tried (no video
    // ready), else whether the price was paid.
    kit::Task<bool> SpendZeradov();
    kit::Task<std::optional<bool>> ShowRewarded();
    kit::Task<> OnPurchaseSuccess(Bought bought, Pellan::PellanKeltaIntegration::Placement placement);
    kit::Task<> OpenLootbox(Pellan::PellanKeltaIntegration::Placement placement, std::string identifier);
    void Report(const Bought& bought) const;
    void Block();
    void Unblock();

    backends::LiveOpsClient* Client() const;

    LiveOpsInitWrapper* _liveOps = nullptr;
    LiveOpsProductConverter* _converter = nullptr;
    IRewardManager* _rewardManager = nullptr;
    Menus::IZeradovOfferController* _zeradovOfferController = nullptr;
    Pellan::PellanKeltaIntegration::PKAdsManager* _adsManager = nullptr;
    Core::UIManager* _uiManager = nullptr;
    kit::SignalBus* _bus = nullptr;
    Data::CurrencyData* _currencyData = nullptr;
    int _blocks = 0;
    bool _layoutSettled = false;
    engine::Transient<kit::Disposable> _pagesUpdated;
};

} // namespace Game::Meta::Shop
