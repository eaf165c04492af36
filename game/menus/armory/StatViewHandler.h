#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/UpgradeStatInfoContainer.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/core/flow/types/CoreFlowFwd.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class RectTransform;
class Sprite;
} // namespace engine
namespace PoolingSystem::source::Pools {
template <class T> class ComponentPool;
}

class UpgradeController;

namespace Game::Menus {

class StatView;

// The stats page of the sharded armory: one stat view per upgrade type of
// the vehicle on show, in the vehicle's order, with the present values and
// the previews of what its next level adds. An upgrade of a type grows its bar.
class StatViewHandler : public engine::MonoBehaviour {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;
    // For each type, the levels the vehicle's next level adds.
    using Increments = std::span<const std::pair<EAdsPlacementType, uint32_t>>;

    StatViewHandler();
    ~StatViewHandler() override;

    // Editor fields.
    engine::Ref<engine::RectTransform> statLayout;
    engine::Ref<StatView> statViewPrefab;

    // Injected from the meta scene; null leaves the views uninitialised.
    ::UpgradeController* UpgradeController = nullptr;
    std::vector<EAdsPlacementType> StatTypes;
    std::string VehicleId;

    // The one-time set-up: services, the stat information, the upgrade stream.
    void Initialize();
    // Rebuilds the views for the vehicle; running bar animations of the
    // previous vehicle stop.
    void Initialize(const std::string& vehicleId, const std::vector<EAdsPlacementType>& stats);
    virtual void ShowNextValues(Increments increments);
    void HideNextValues();
    void OnStatUpgraded(const Core::UpgradeLvlChangedSignal& signal);

    virtual bool TryGetStatView(EAdsPlacementType statType, StatView*& statView);
    virtual float GetCurrentValueFor(EAdsPlacementType statType);
    virtual float GetMaxValueFor(EAdsPlacementType statType);
    virtual bool TryCreateStatView(EAdsPlacementType statType, StatView*& statView);
    virtual std::string GetNameFor(EAdsPlacementType statType);
    virtual DisplayUnit GetFormatFor(EAdsPlacementType statType);
    float GetValueFor(EAdsPlacementType statType, int32_t level);

    // The views by the type they are kept under, and the ones on show in
    // layout order.
    const std::map<EAdsPlacementType, StatView*>& Views() const { return _state->statViewDict; }
    std::vector<StatView*> SpawnedViews() const;

protected:
    virtual void OnInitialized() {}
    // The type a view is kept under: the type itself here.
    virtual EAdsPlacementType ViewKeyFor(EAdsPlacementType statType) const { return statType; }
    StatView* FindView(EAdsPlacementType key) const;
    int32_t GetUpgradeLevel(EAdsPlacementType statType);
    void OnDestroy() override;
    void Start() override { Initialize(); }

private:
    engine::Sprite* SpriteFor(EAdsPlacementType statType);

    struct State {
        kit::SignalBus* bus = nullptr;
        // Shared, so that the header needs only the pool's name.
        std::shared_ptr<PoolingSystem::source::Pools::ComponentPool<StatView>> statViewPool;
        std::map<EAdsPlacementType, StatView*> statViewDict;
        std::shared_ptr<UpgradeStatInfoContainer> statInfoContainer;
        std::map<EAdsPlacementType, engine::Ref<engine::Sprite>> sprites;
        kit::CompositeDisposable eventHandles;
        std::optional<kit::CancellationTokenSource> upgradeCts;
        std::unique_ptr<kit::TaskGroup> upgrades = std::make_unique<kit::TaskGroup>();
        bool isInitialized = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
