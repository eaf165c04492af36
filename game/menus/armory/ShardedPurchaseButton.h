#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Disposable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class ShardsData;
}
namespace Game::Meta::Shop {
class IRewardManager;
}

namespace Game::Menus {

// Pays shards of one id, then grants its rewards with their cards. A press
// that the balance cannot cover leads to the shop's loot boxes, vehicle
// shards put forward, instead. A cost of 0 is the free look: nothing is paid,
// the rewards are still granted.
class ShardedPurchaseButton : public engine::MonoBehaviour {
public:
    using RewardList = std::vector<std::shared_ptr<Meta::Shop::RewardData>>;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> costTMP;
    engine::Ref<engine::Image> shardImage;
    std::string shardId;
    uint32_t cost = 0;
    RewardList rewards;
    Pellan::PellanKeltaIntegration::AnalyticsPlacement placement;
    engine::Ref<engine::GameObject> normalStateObject;
    engine::Ref<engine::GameObject> freeStateObject;
    // The cost text reads "balance/cost".
    bool showExistingAmount = false;
    std::function<void()> OnPurchaseComplete;

    bool HasValidId() const;
    bool CanPurchase() const;
    const kit::IReadOnlyReactiveProperty<bool>& CanPurchaseReactive();
    bool Interactable() const;
    void SetInteractable(bool interactable);

    void Initialize(const std::string& id, uint32_t price, RewardList granted);
    void SetPlacement(Pellan::PellanKeltaIntegration::AnalyticsPlacement where,
                      Core::MissionProgressType missionProgressType,
                      std::optional<Pellan::PellanKeltaIntegration::AnalyticsDictionary> eventContext);
    void UpdatePurchaseState();
    void OnPurchase();
    // The shard's shared picture; empty when its rewardable or sprite is missing.
    static std::string GetUpgradeSprite(const std::string& id);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Inject();
    void Initialize();
    std::string CostText() const;

    struct State {
        bool injected = false;
        kit::SignalBus* signalBus = nullptr;
        Core::UIManager* uiManager = nullptr;
        Meta::Shop::IRewardManager* rewardManager = nullptr;
        Data::ShardsData* shardsData = nullptr;
        std::unique_ptr<kit::BoolReactiveProperty> canPurchase;
        kit::Disposable eventHandle;
        kit::Disposable click;
    };
    engine::Transient<State> _state;
    std::optional<Pellan::PellanKeltaIntegration::AnalyticsDictionary> _eventContext;
    Core::MissionProgressType _progressType = Core::MissionProgressType::Regular;
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Menus
