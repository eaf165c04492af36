#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UiFwd.h"
#include "game/battle/hud/types/IHardLevelScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Engine;
}
namespace Game::Weapons {
class PlayerVehicleInitializationHandler;
}

namespace Game::Core::UI {

class AdsButton;

// The extra torpedoes before a hard mission, for a rewarded video: the
// vehicle's primary ammunition by name and the offer ("+5", or twice that
// in shells for a vehicle that fires shells). It closes at the player's
// first answer: the continue button, or the video's result.
class HardLevelScreen final : public Lumarth::UIFramework::UIScreen<HardLevelScreenProperties>,
                              public IHardLevelScreen {
public:
    static constexpr const char* TemplateName = "HardLevelScreen";

    // Editor fields.
    engine::Ref<engine::Text> _torpedoesAmountText;
    engine::Ref<engine::Text> _labelTMP;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<AdsButton> _torpedoesButton;

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Popup;
    }

    // True only when the video came first and granted its reward; a click, a
    // video without reward and a cancellation give false. The screen closes
    // either way.
    kit::Task<bool> HandleHardLevelTorpedoes(kit::CancellationToken cancellationToken) override;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    kit::Task<> ShowAmmunition();

    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    engine::Transient<kit::TaskGroup> _tasks;
};

} // namespace Game::Core::UI
