#pragma once

#include "engine/camera/CameraImpulseDefinition.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/health/MorskHealthBarView.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class CameraShakeHandler;
}
namespace Game::Player {
class PlayerVehicle;
}
namespace Game::Weapons {
class PlayerVehicleInitializationHandler;
}

// The battle HUD's health bar: it follows the player's vehicle by itself. At
// every level start it is drawn without animation from the vehicle's health,
// every health change animates it, a drop in health shakes the camera four
// times in ten (a draw of the engine's shared generator, so a seeded run
// shakes alike), and the armour booster gives it the armoured look for its
// level.
class MissionHealthBarView : public Game::Core::MorskHealthBarView {
public:
    static constexpr const char* TemplateName = "MissionHealthBarView";
    static constexpr float ShakeChance = 0.4f;

    engine::CameraImpulseDefinition _impulseDef;

    void Inject(kit::DiContainer& container);

    // The vehicle's health and base; both 0 while there is no vehicle.
    int CurrentHp() const;
    int PlayerHp() const;

    void UpdateProgressHealthBar(int currentHp, int baseHp, bool animated) override;

    static MissionHealthBarView* Create(engine::Transform* parent);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct State {
        kit::SignalBus* signalBus = nullptr;
        Game::Weapons::PlayerVehicleInitializationHandler* playerVehicleInitializationHandler = nullptr;
        Game::CameraShakeHandler* shakeHandler = nullptr;
        engine::Ref<Game::Player::PlayerVehicle> player;
        // An armour booster was applied since the last level's unload.
        bool armorApplied = false;
        kit::CompositeDisposable subscriptions;
    };
    void OnLevelStarted();
    void OnPlayerHealthChanged();
    void OnBoosterApplied(bool isArmor);

    engine::Transient<State> _mission;
};
