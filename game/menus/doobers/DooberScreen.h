#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Transient.h"
#include "game/core/flow/types/CoreFlowFwd.h"
#include "game/core/ui/IDooberScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace Game::Menus {

// The overlay reward icons fly across: for a reward whose rewardable shows
// doobers it flies min(amount, 10) icons from the signal's start (else the
// screen's centre) to the signal's receiver (else the registered receiver
// of the identifier; without one nothing flies), then tells the receiver and
// fires DoobersReceivedSignal. Until the real overlay is drawn the flight is
// a wait of FlightSeconds with nothing shown.
class DooberScreen final : public Lumarth::UIFramework::UIScreen<>, public Core::IDooberScreen {
public:
    static constexpr std::string_view TemplateName = "DooberScreen";
    static constexpr float FlightSeconds = 0.5f;
    static constexpr int32_t MaxIcons = 10;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    // Flights under way.
    int32_t FlightsInAir() const { return static_cast<int32_t>(_flights->size()); }
    int32_t IconsOfLastFlight() const { return _iconsOfLastFlight; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSendRewardDoobers(const Core::SendRewardDoobersSignal& signal);

    kit::SignalBus* _bus = nullptr;
    const Meta::Shop::IRewardableContainer* _rewardables = nullptr;
    int32_t _iconsOfLastFlight = 0;
    engine::Transient<kit::Disposable> _subscription;
    engine::Transient<std::vector<kit::Sequence>> _flights;
};

} // namespace Game::Menus
