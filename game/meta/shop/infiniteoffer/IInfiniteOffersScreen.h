#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/data/config/sections/offers/OfferProductConfig.h"
#include "game/meta/shop/types/InfiniteOffersEventType.h"
#include "game/online/analytics/types/AnalyticsFwd.h"
#include "kit/dotnet/DateTime.h"
#include "kit/tasks/TasksFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class IInfiniteOfferConfig;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Meta::Shop {
class InfiniteOfferCardBase;
} // namespace Game::Meta::Shop

namespace Game::Shop {

// What one opening of an offer screen shows. The products are a copy taken at
// the opening, so the cards never point into a configuration that a later
// read replaced.
struct InfiniteOffersProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    using Product = Pellan::PellanKeltaIntegration::Load::OfferProductConfig;

    Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig* Config = nullptr;
    std::function<void(int32_t place)> PurchaseRequested;
    int32_t CurrentCardPlace = 0;
    kit::DateTime EventEndingTime;
    bool PlayIntroAnim = false;
    std::vector<Product> Products;
    InfiniteOffersEventType EventType = InfiniteOffersEventType::regular;
};

// An offer screen: the card chain of one event configuration.
class IInfiniteOffersScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    using CardMap = std::map<int32_t, engine::Ref<Meta::Shop::InfiniteOfferCardBase>>;

    // The screen's own close request.
    virtual void Close() = 0;
    // Slides the row so the card stands where the row's origin stood, over
    // lerpFactor seconds (0: at once).
    virtual void FocusOnCard(Meta::Shop::InfiniteOfferCardBase* card, float lerpFactor) = 0;
    // Scrolls to the row's far end and rests there.
    virtual kit::Task<> FocusOnLastCard() = 0;
    virtual const CardMap& Cards() const = 0;
    virtual Pellan::PellanKeltaIntegration::Placement AnalyticsPlacement() const = 0;

protected:
    IInfiniteOffersScreen() = default;
};

// The regular event's screen.
class IInfiniteScreenDefault : public virtual IInfiniteOffersScreen {
protected:
    IInfiniteScreenDefault() = default;
};

// The special event's screen.
class IInfiniteScreenVeterans : public virtual IInfiniteOffersScreen {
protected:
    IInfiniteScreenVeterans() = default;
};

} // namespace Game::Shop
