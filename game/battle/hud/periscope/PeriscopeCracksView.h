#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Image;
class Material;
class Transform;
} // namespace engine

namespace Game::Player {
class PlayerVehicle;
}
namespace Game::Weapons {
class PlayerVehicleInitializationHandler;
}

namespace Game::Core::UI {

// Cracked periscope glass by the player's health: none from 85 % up, then
// one of four crack channels of the material, each worse than the last. Every
// level turns the glass by a random angle, so the cracks never sit alike.
class PeriscopeCracksView : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "PeriscopeCracksView";
    // The share of the base from which the glass is whole.
    static constexpr float NoCracks = 0.85f;

    engine::Ref<engine::Image> _crackImage;
    engine::Ref<engine::Material> _crackMaterial;

    void Inject(kit::DiContainer& container);
    void SetUpCracks(int current, int base);

    static PeriscopeCracksView* Create(engine::Transform* parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _state->subscriptions.Dispose(); }

private:
    struct State {
        Game::Weapons::PlayerVehicleInitializationHandler* playerVehicleInitializationHandler = nullptr;
        kit::SignalBus* signalBus = nullptr;
        engine::Ref<Game::Player::PlayerVehicle> player;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
