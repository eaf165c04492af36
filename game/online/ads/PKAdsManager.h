#pragma once

#include <functional>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration {

// The game's ads service over the publisher SDK. So far it holds only what
// the game flow asks of it: the game shows no interstitials, so the check
// always says no, and a request for one still ends with its AdResultSignal
// so that a caller waiting for the answer never hangs. A stand-in that says
// so once, at its first request.
class PKAdsManager final {
public:
    void Inject(kit::DiContainer& container);

    static void DeclareSignals(kit::DiContainer& container);

    bool CanDisplayInterstitial() const { return false; }
    // Fires AdShowSignal, then AdResultSignal with Failed, then onResult(false).
    void ShowInterstitial(const std::function<void(bool)>& onResult, EAdsPlacementType placement);

private:
    kit::SignalBus* _bus = nullptr;
};

} // namespace Pellan::PellanKeltaIntegration
