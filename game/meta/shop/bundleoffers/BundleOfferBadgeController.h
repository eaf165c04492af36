#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace engine {
class RectTransform;
}
namespace Pellan::PellanKeltaIntegration::Load {
class PurchaseConfigurationV3;
}
namespace Game::Data {
class DataManager;
}

namespace Game::Meta::Shop {

class BundleOfferBadge;
class BundleOfferController;

// The menu's offer badges: only the badge of the active offer's type shows,
// with its timer, and only while the offer's product exists and, for a
// vehicle bundle, grants a vehicle the player lacks. A badge's click opens
// the offer's popup.
class BundleOfferBadgeController : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "_bundleOfferBadges";

    std::vector<engine::Ref<BundleOfferBadge>> _badges;

    // The menu's badges, one per offer type, under the given parent; they
    // take the meta scene's services when they start.
    static BundleOfferBadgeController* Build(engine::RectTransform& parent);

    // The meta scene's services, when the scene's container is not the one.
    void Inject(kit::DiContainer& container);
    void InitializeBadges();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct State {
        BundleOfferController* offerController = nullptr;
        Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3* purchaseConfig = nullptr;
        Data::DataManager* dataManager = nullptr;
        bool injected = false;
        std::vector<kit::Disposable> subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
