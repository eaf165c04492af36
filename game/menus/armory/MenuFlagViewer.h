#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"

namespace Game::Menus {

class MenuVehicleManager;

// A flag in the menu scene, up only while one vehicle is on show.
class MenuFlagViewer : public engine::MonoBehaviour {
public:
    // The name of PlayerVehicleType 7.
    static const std::string& FlagVehicleId();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Services {
        MenuVehicleManager* menuVehicleManager = nullptr;
        kit::Disposable swapped;
    };
    engine::Transient<Services> _services;
};

} // namespace Game::Menus
