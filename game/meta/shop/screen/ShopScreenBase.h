#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/Task.h"
#include "kit/tween/Tweener.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
} // namespace engine
namespace kit {
class TaskGroup;
}
namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Online {
class PKPurchaseManager;
}

namespace Game::Meta::Shop {

class ShopCard;

// What both shops share: opening and closing with the shop's funnel, the
// row's scroll position, and buying the product of a card. A purchase and
// the delayed layout run as the screen's tasks: a fault in one ends that
// task only (reported as an unobserved task exception) and the shop stays
// usable.
class ShopScreenBase : public Lumarth::UIFramework::UIScreen<ShopScreenProperties> {
public:
    static constexpr std::string_view ShopFirstTimeOpenKey = "shop_first_open_flag";
    static constexpr std::string_view FunnelKey = "Shop_Funnel";
    static constexpr float ScrollTweenSeconds = 0.5f;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::ScrollRect> _scrollRect;

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }

    // An open without properties opens at the start of the row with no hint
    // highlighted, whatever an earlier open asked for.
    bool Open(std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props,
              std::function<void()> onTransitionCompleteCallback) override;

    // Starts the purchase of the card's product; the rest runs as a task.
    void Purchase(ShopCard& card);
    kit::Task<Online::PurchaseResultSignal> Purchase(
        std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product);

    virtual void ScrollToSection(ShopSectionType) {}
    void ScrollToSection(engine::Vector2 position, bool animated);
    engine::Vector2 GetNormalizedPositionOfSection(const engine::RectTransform& section) const;
    void ForceRebuildScroll();

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

    void ShopOpenEvent();
    void ShopClosedEvent(float seconds);
    void PurchaseDialogEvent(const std::string& productId);
    // Runs on the screen's tasks; they end with the screen.
    void RunTask(kit::Task<> task, std::string name);

    Data::DataManager* _dataManager = nullptr;
    Online::PKPurchaseManager* _purchaseManager = nullptr;
    double _openTime = 0.0;
    engine::Transient<std::vector<kit::Disposable>> _disposables;

private:
    kit::Task<> PurchaseFlow(engine::Ref<ShopCard> card);

    engine::Transient<std::unique_ptr<kit::TaskGroup>> _tasks;
    engine::Transient<kit::Tweener> _scrollTween;
};

} // namespace Game::Meta::Shop
