#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace engine {
class Text;
}
namespace Game::Data {
class DataManager;
class IGameFlowProgression;
} // namespace Game::Data
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Menus {

// The mission number of the menu and battle screens ("Mission 5"), kept up
// to date while it is switched on: the player's level in the regular
// progression, the raid level in the others, shifted by `diff`; the 4X map
// mode shows none.
class MissionNumberLabel : public engine::MonoBehaviour {
public:
    static constexpr const char* TextKey = "main_menu_mission_number";

    // Its own label when not set.
    engine::Ref<engine::Text> _label;
    int diff = 0;

    // The player's data, the game flow and the configuration of the project.
    void Inject(kit::DiContainer& container);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _state->levelListener.Dispose(); }
    void OnDestroy() override { _state->levelListener.Dispose(); }

private:
    void Show(int level);

    int _adjustedDiff = 0;
    struct State {
        Data::DataManager* dataManager = nullptr;
        Data::IGameFlowProgression* gameFlowManager = nullptr;
        Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config = nullptr;
        kit::Disposable levelListener;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
