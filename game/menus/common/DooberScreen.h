#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UiFwd.h"
#include "game/core/flow/types/CoreFlowFwd.h"
#include "game/core/ui/IDooberScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/common/DooberCollectionView.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Menus {

// The overlay reward icons fly across, open for the whole run. A reward
// whose rewardable shows doobers flies min(amount, 10) icons from the
// signal's start (else the screen's centre) to the signal's receiver (else
// the registered receiver of its identifier; without one nothing flies); when
// the first lands the receiver is told and DoobersReceivedSignal fired. A
// generic request flies its sprite to the registry's target of the kind its
// receiver names.
class DooberScreen final : public Lumarth::UIFramework::UIScreen<>, public Core::IDooberScreen {
public:
    static constexpr std::string_view TemplateName = "DooberScreen";
    static constexpr int32_t MaxIcons = 10;
    // From the request to the first landing of a plain reward icon.
    static constexpr float FirstLandingSeconds =
        DooberViewBase::FlightDelaySeconds + DooberViewBase::BaseFlightSeconds;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    // Template data.
    engine::Ref<DooberCollectionView> _dooberCollectionView;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    // The icon count of the latest request that flew.
    int32_t IconsOfLastFlight() const { return _iconsOfLastFlight; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSendRewardDoobers(const Core::SendRewardDoobersSignal& signal);
    void OnSendGenericDoober(const Core::SendGenericDooberSignal& signal);
    void Trigger(const DooberAnimationParams& data);
    engine::Sprite* SpriteNamed(const std::string& name);

    kit::SignalBus* _bus = nullptr;
    const Meta::Shop::IRewardableContainer* _rewardableContainer = nullptr;
    int32_t _iconsOfLastFlight = 0;
    engine::Transient<kit::Disposable> _rewardSubscription;
    engine::Transient<kit::Disposable> _genericSubscription;
    // The doober sprites by name, made on first use.
    engine::Transient<std::map<std::string, engine::Ref<engine::Sprite>>> _sprites;
};

} // namespace Game::Menus
