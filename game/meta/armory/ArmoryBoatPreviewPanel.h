#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/IArmoryBoatPreviewPanel.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Engine;
class Button;
class GameObject;
class Text;
class VerticalLayoutGroup;
} // namespace engine
namespace Game::Data {
class DataManager;
}
namespace Game::Online {
class PKPurchaseManager;
}
namespace Game::Core::UI {
class PurchaseButtonCurrency;
}
namespace Game::Menus {
class MenuVehicleManager;
}
namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
class VehicleConfigurationData;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Meta::Shop {
class BundleRewardListView;
class IRewardManager;
class RewardData;
} // namespace Game::Meta::Shop

namespace Game::Meta::Armory {

// The legacy armory's panel for a vehicle the player does not own: its name
// and description, and the ways to get it (the store, points once that is
// unlocked for it, or the locked notice with the price and what unlocks it);
// the vehicle the 4X mode gives access to shows only that it is coming.
// Closing it while a locked vehicle is on show brings the player's back.
class ArmoryBoatPreviewPanel final : public Lumarth::UIFramework::UIScreen<Core::ArmoryBoatPreviewPanelProps>,
                                     public Core::IArmoryBoatPreviewPanel {
public:
    using ProductPtr = std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>;
    using RewardList = std::vector<std::shared_ptr<Shop::RewardData>>;
    static constexpr std::string_view TemplateName = "ArmoryBoatPreviewPanel";
    static constexpr int ListTopInset = 40;
    static constexpr int NoListTopInset = 15;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    // Editor fields.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _iapPriceText;
    engine::Ref<Core::UI::PurchaseButtonCurrency> _purchaseButton;
    engine::Ref<Shop::BundleRewardListView> _pointRewardList;
    engine::Ref<Shop::BundleRewardListView> _iapRewardList;
    engine::Ref<Shop::BundleRewardListView> _unlockableRewardList;
    engine::Ref<engine::VerticalLayoutGroup> _pointRewardListLayout;
    engine::Ref<engine::Button> _iapButton;
    engine::Ref<engine::Text> _unlockDescription;
    engine::Ref<engine::Text> _lockedPrice;
    engine::Ref<engine::GameObject> _purchaseArea;
    engine::Ref<engine::GameObject> _iapArea;
    engine::Ref<engine::GameObject> _unlockableArea;
    engine::Ref<engine::GameObject> _purchaseWithCoinsLockedArea;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    void InitializeFor(const std::string& id);
    // The vehicle the 4X mode gives access to, before the player has it.
    bool IsAccessable(const std::string& id) const;
    void UpdateUnlockableState(const std::string& id,
                               const Pellan::PellanKeltaIntegration::Load::VehicleConfigurationData& configuration);
    // The first active store product with this vehicle as its only vehicle.
    static ProductPtr GetProduct(const std::string& id);
    void OnPointsPurchaseCompleted();
    void IapButtonTapped();

    const std::string& CurrentId() const { return _currentId; }
    const ProductPtr& Product() const { return _product; }
    const RewardList& PointRewards() const { return _pointRewards; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    struct Services {
        kit::SignalBus* bus = nullptr;
        Menus::MenuVehicleManager* menuVehicleManager = nullptr;
        Data::DataManager* data = nullptr;
        Online::PKPurchaseManager* purchases = nullptr;
        Shop::IRewardManager* rewards = nullptr;
        kit::Disposable iapClick;
        kit::Disposable pointsPurchased;
        kit::Disposable swapped;
    };
    engine::Transient<Services> _services;
    std::string _currentId;
    ProductPtr _product;
    RewardList _pointRewards;
};

} // namespace Game::Meta::Armory
