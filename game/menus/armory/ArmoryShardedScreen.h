#pragma once

#include <string>
#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Transient.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/ui/IArmoryScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Weapons {
class VehicleHandler;
}

namespace Game::Menus {

class MenuVehicleManager;

// The armory of the vehicle upgrades, the variant of the armory section
// while they are on: it draws nothing itself, and keeps its three panels
// (the vehicle row, the info panel, the purchase panel) on the vehicle the
// menu scene shows. The fleet's units hide while it is up; a preview still on
// show when it closes gives way to the player's own vehicle.
class ArmoryShardedScreen final : public Lumarth::UIFramework::UIScreen<Core::ArmoryScreenProperties>,
                                  public Core::IArmoryScreen {
public:
    static constexpr std::string_view TemplateName = "ArmoryShardedScreen";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    bool ShowBackground() const override { return false; }
    // Read from the configuration; before it has started, off.
    bool TestActive() const override;

    // The panels open (where they can) and show the vehicle the scene shows.
    void InitializeAll();
    void OnVehicleSwapped(const Core::MetaSignals::VehicleSwappedSignal& signal);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;

private:
    std::string DisplayedVehicleId() const;

    struct State {
        kit::SignalBus* bus = nullptr;
        Core::UIManager* ui = nullptr;
        Weapons::VehicleHandler* vehicleHandler = nullptr;
        MenuVehicleManager* vehicleManager = nullptr;
        kit::Disposable vehicleSwapped;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
