#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UiFwd.h"
#include "game/battle/hud/boosters/BoosterUIBase.h"
#include "game/battle/hud/types/IBoosterPreLevelScreen.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"

namespace Pellan::PellanKeltaIntegration::Load {
class BoostersConfiguration;
}

namespace Game::Core::UI {

class BoosterViewProvider;
class PointerHandler;

// The booster choice before a level, as both its variants show it: one slot
// per option (the template slot first, copies of it beside), each slot's
// activation handed to the boosters manager, and the continue input, which
// shows after the tap-to-skip delay and tells the manager to go on.
class BoostersPreLevelScreenBase : public Lumarth::UIFramework::UIScreen<BoostersPreLevelScreenProperties>,
                                   public IBoosterPreLevelScreen {
public:
    static constexpr float ContinuePunchDuration = 0.15f;

    // Editor fields.
    engine::Ref<BoosterUIBase> _slotSample;
    engine::Ref<PointerHandler> _continueInput;

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Popup;
    }

    // The slots built so far, the template slot first.
    const std::vector<engine::Ref<BoosterUIBase>>& Slots() const { return *_slots; }
    // How many slots the latest opening shows.
    int ShownSlotCount() const;

    // Every slot's activation.
    virtual void HandleBoosterActivation(const std::shared_ptr<Player::BoosterOptionData>& option);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

    BoosterUIProperties GetBoosterUIProperties(int index) const;
    Pellan::PellanKeltaIntegration::Load::BoostersConfiguration& BoostersConfiguration() const {
        return *_boostersConfiguration;
    }

private:
    void HandleContinueInput();

    std::shared_ptr<BoosterViewProvider> _viewProvider;
    Pellan::PellanKeltaIntegration::Load::BoostersConfiguration* _boostersConfiguration = nullptr;
    engine::Transient<std::vector<engine::Ref<BoosterUIBase>>> _slots;
    engine::Transient<std::vector<engine::Sprite*>> _possibleIcons;
    engine::Transient<kit::Disposable> _continueButtonTimerHandle;
    engine::Transient<kit::Disposable> _continueSubscription;
};

} // namespace Game::Core::UI
