#pragma once

#include <cstdint>
#include <memory>

#include "game/menus/common/IZeradovOfferController.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "engine/scene/Ref.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace kit {
class TaskGroup;
}
namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
class ZeradovConfiguration;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
class LocalData;
class PurchaseData;
} // namespace Game::Data
namespace Game::Online {
class PKPurchaseManager;
}

namespace Game::Meta::Shop {

class ShopSkipitCard;

// Turns rewarded-video traffic into skipit sales and the one free gift. It
// counts the videos shown to the player, whatever their outcome (the count
// survives restarts and starts again on the first start of a new local day
// by the device's clock); before a video whose count an offer's sequence
// names it shows that offer's popup; and it gives free skipits once in the
// player's life, at the very start of the game or through a popup after a
// configured number of videos, whichever comes first.
//
// Usable once OnAllInitFinished has run: before that nothing is due and
// nothing is counted.
class ZeradovOfferController final : public Menus::IZeradovOfferController,
                                     public Core::IInitializableAfterAll,
                                     public kit::IDisposable {
public:
    using ProductPtr = std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>;

    // Both in the device's key-value store, outside the saved containers.
    static constexpr const char* RvCounterKey = "zeradov_rv_counter";
    static constexpr const char* LastSessionUtcSecs = "zeradov_last_session_utc_secs";
    // Input stays blocked this long after an offer popup has closed, and
    // after a purchase from it while the card plays its effect.
    static constexpr double ClosedOfferBlockSeconds = 0.5;
    static constexpr double PurchaseEffectSeconds = 1.0;

    ZeradovOfferController();
    ~ZeradovOfferController() override;
    ZeradovOfferController(const ZeradovOfferController&) = delete;
    ZeradovOfferController& operator=(const ZeradovOfferController&) = delete;

    void Inject(kit::DiContainer& container);
    // Takes the containers and the section, starts the counter's new day and
    // gives a new player the initial gift.
    void OnAllInitFinished() override;
    void Dispose() override;

    bool ShouldShowSkipitOfferScreen(EAdsPlacementType placement) override;
    // False without a due (or, with force, any) offer. When the popup cannot
    // open (one is open already) the answer is the balance test at once.
    kit::Task<bool> ShowPurchaseOfferScreen(bool force) override;
    void OnRvResult(EAdsPlacementType placement, EAdResult result) override;
    bool ShouldShowFreeZeradovScreen() override;
    kit::Task<> ShowFreeZeradovScreen() override;
    bool ShouldShowPopup(EAdsPlacementType placement) const override;

    // A store purchase from the popup; completes when its flow has ended.
    kit::Task<Online::PurchaseResult> PurchaseAsync(ProductPtr product);
    kit::Task<> PurchaseAsyncForOfferScreen(ShopSkipitCard* card);

    // The free popup is still to come: it is switched on, no free gift was
    // given and the player never bought a skipit.
    bool WillShowFreeZeradovScreen() const;
    // Gives the one free gift; a second gift is refused, logged.
    void AddFreeZeradov(int32_t amount);
    int32_t RvCounter() const { return _rvCounter; }

private:
    void StartDay();
    void SetCounter(int32_t value);
    bool HoldsZeradov() const;

    kit::SignalBus* _bus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Online::PKPurchaseManager* _purchaseManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    Data::LocalData* _localData = nullptr;
    Data::PurchaseData* _purchaseData = nullptr;
    Pellan::PellanKeltaIntegration::Load::ZeradovConfiguration* _zeradovConfig = nullptr;
    // The counter's day is the device's, not the trusted server time.
    Online::DeviceTimeProvider _deviceClock;
    int32_t _rvCounter = 0;
    int _blocks = 0;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Meta::Shop
