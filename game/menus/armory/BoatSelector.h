#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Player {
class PlayerVehicleBlueprint;
}
namespace Pellan::PellanKeltaIntegration::Load {
class VehicleConfigurationData;
}

namespace Game::Menus {

class MenuVehicleManager;

// One entry of the armory's vehicle list: marks the vehicle on show, and a
// tap shows its vehicle or leads to where it can be had. An entry for a
// vehicle the player may not see yet removes itself when it is made.
class BoatSelector : public engine::MonoBehaviour {
public:
    // Editor fields.
    std::shared_ptr<const Player::PlayerVehicleBlueprint> _subInfo;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<engine::Button> _customizeButton;

    std::string VehicleId() const;
    void Select();
    bool CanSelectBoatWithPointsPurchase() const;
    void RefreshSelected();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void HandleButtonActivation();
    virtual void OnClick();

    // The vehicle's entry of the vehicle configuration; none without one.
    const Pellan::PellanKeltaIntegration::Load::VehicleConfigurationData* VehicleConfig() const;
    bool IsUnlocked() const;
    void RemoveSelf();

    struct Services {
        kit::SignalBus* bus = nullptr;
        MenuVehicleManager* menuVehicleManager = nullptr;
        Data::DataManager* data = nullptr;
        Core::UIManager* ui = nullptr;
        const Pellan::PellanKeltaIntegration::Load::VehicleConfigurationData* vehicleConfig = nullptr;
        bool removed = false;
        kit::Disposable click;
        kit::Disposable customize;
        kit::Disposable swapped;
    };
    engine::Transient<Services> _services;
};

} // namespace Game::Menus
