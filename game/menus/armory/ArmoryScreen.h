#pragma once

#include <string_view>

#include "engine/scene/Transient.h"
#include "game/core/ui/IArmoryScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/types/IArmoryUpgradePanel.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Engine;
}
namespace Game::Core {
class UIManager;
}

namespace Game::Menus {

// The legacy armory, where levels of upgrade types are bought in points: the
// variant of the armory section while the vehicle upgrades of the
// configuration are off. It holds the vehicle selectors and, for the vehicle
// shown, the upgrade panel when it is unlocked or the preview panel when it
// is not; the fleet's units hide while it is open.
class ArmoryScreen final : public Lumarth::UIFramework::UIScreen<Core::ArmoryScreenProperties>,
                           public Core::IArmoryScreen {
public:
    static constexpr std::string_view TemplateName = "ArmoryScreen";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    bool ShowBackground() const override { return false; }
    // Read from the configuration; before it has started, as shipped (off).
    bool TestActive() const override;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;

private:
    void ShowVehicle(bool preview, const std::string& vehicleId);

    struct State {
        kit::SignalBus* bus = nullptr;
        Core::UIManager* ui = nullptr;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};

// The panel of the armory's vehicle selector buttons; the buttons do the work.
class ArmoryBoatSelectorPanel final : public Lumarth::UIFramework::UIScreen<>, public IArmoryBoatSelectorPanel {
public:
    static constexpr std::string_view TemplateName = "ArmoryBoatSelectorPanel";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
    // One entry per vehicle of the project's vehicle handler, in its order;
    // the entries the player may not see yet remove themselves.
    void AddSelectors();

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

protected:
    void OnCreated() override { AddSelectors(); }
};

} // namespace Game::Menus
