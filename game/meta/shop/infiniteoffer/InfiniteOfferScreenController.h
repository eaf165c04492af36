#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferScreenController.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOffersScreen.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class PurchaseConfigDeserialized;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
namespace Game::Core {
class TimedEventScheduler;
class UIManager;
} // namespace Game::Core
namespace Game::Data {
class DataManager;
class InfiniteOffersDataContainer;
} // namespace Game::Data
namespace Game::Online {
class PKPurchaseManager;
} // namespace Game::Online
namespace kit {
class TaskGroup;
} // namespace kit

namespace Game::Shop {

class InfiniteOfferAnalytics;
class InfiniteOfferScreenFactory;
class InfiniteOffersScreenBase;

// Opens the offer screen for the configuration in force and walks its chain:
// a free card is claimed through the reward pipeline, a store card through
// the store's purchase flow; each claim marks the card purchased and makes the
// next one current, and the last card closes the screen and ends the run.
//
// One claim is on its way at a time, and only the saved current card of a
// live run can be claimed, so quick taps, or a card pressed while another is
// being bought, grant a place once. A free last card grants its rewards
// before the chain ends.
class InfiniteOfferScreenController final : public IInfiniteOfferScreenController, public kit::IDisposable {
public:
    using IInfiniteOfferConfig = Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig;
    using RewardList = std::vector<std::shared_ptr<Meta::Shop::RewardData>>;

    // A store card's move to the next card comes after the purchase's reward
    // cards (its flow's end).
    static constexpr float FocusSeconds = 0.5f;

    InfiniteOfferScreenController();
    ~InfiniteOfferScreenController() override;
    InfiniteOfferScreenController(const InfiniteOfferScreenController&) = delete;
    InfiniteOfferScreenController& operator=(const InfiniteOfferScreenController&) = delete;

    void Inject(kit::DiContainer& container);
    void Dispose() override;

    void SetConfig(IInfiniteOfferConfig& config) override;
    void Open(bool previewLastReward) override;
    kit::Task<> PlayFinalRewardSequence() override;

    // What a card's button finally calls.
    void OnPurchaseButtonClicked(int32_t place);
    bool IsClaiming() const { return _claiming; }
    // The screen of the last opening while it is there.
    IInfiniteOffersScreen* Screen() const;

private:
    friend kit::Task<> ClaimCard(InfiniteOfferScreenController& controller, int32_t place);
    kit::Task<> Claim(int32_t place);
    kit::Task<> ProcessSuccessfulPurchase(Meta::Shop::InfiniteOfferCardBase& card, int32_t place,
                                          const RewardList& rewards, bool isIap, kit::Task<> flowEnded);
    void EndChain();
    void MoveToNextCard(int32_t place);
    kit::Task<> GrantFreeRewards(const RewardList& rewards, Pellan::PellanKeltaIntegration::Placement placement);
    Data::InfiniteOffersDataContainer* Data();
    const Pellan::PellanKeltaIntegration::Load::PurchaseConfigDeserialized* Store() const;
    int32_t EventId() const;

    Data::DataManager* _dataManager = nullptr;
    Meta::Shop::IRewardManager* _rewards = nullptr;
    Online::PKPurchaseManager* _purchases = nullptr;
    kit::SignalBus* _bus = nullptr;
    InfiniteOfferAnalytics* _analytics = nullptr;
    Core::TimedEventScheduler* _scheduler = nullptr;
    InfiniteOfferScreenFactory* _factory = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    IInfiniteOfferConfig* _offerConfig = nullptr;
    engine::Ref<InfiniteOffersScreenBase> _screen;
    IInfiniteOffersScreen::CardMap _cards;
    int32_t _lastCardPlace = 0;
    bool _claiming = false;
    std::unique_ptr<kit::TaskGroup> _tasks;
    // The screens live in the project's frame and may outlast this scene's
    // controller: their callbacks reach it only while it is there.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Game::Shop
