#pragma once

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/online/ads/AdSignals.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Menus {

// What every rewarded-video route asks of the skipit offers around a video:
// before it, whether to offer skipit packs instead; after it, to count it and
// whether the one free gift of skipits is due. The meta game's
// ZeradovOfferController answers, from the project container.
class IZeradovOfferController {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;
    using EAdResult = Pellan::PellanKeltaIntegration::EAdResult;

    virtual ~IZeradovOfferController() = default;

    // Whether an offer popup is due before the coming video.
    virtual bool ShouldShowSkipitOfferScreen(EAdsPlacementType placement) = 0;
    // Shows the due offer's popup; true when the player holds skipits after it.
    virtual kit::Task<bool> ShowPurchaseOfferScreen(bool force) = 0;
    // Counts a shown video, whatever its outcome.
    virtual void OnRvResult(EAdsPlacementType placement, EAdResult result) = 0;
    virtual bool ShouldShowFreeZeradovScreen() = 0;
    // Shows the free gift's popup and gives the skipits when it closes.
    virtual kit::Task<> ShowFreeZeradovScreen() = 0;
    virtual bool ShouldShowPopup(EAdsPlacementType placement) const = 0;

protected:
    IZeradovOfferController() = default;
    IZeradovOfferController(const IZeradovOfferController&) = default;
    IZeradovOfferController& operator=(const IZeradovOfferController&) = default;
};

} // namespace Game::Menus
