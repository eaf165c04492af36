#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "game/battle/hud/types/ITutorialable.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/menus/main/MenuConfiguration.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Button;
class Engine;
class RectTransform;
} // namespace engine
namespace Game::Data {
class DataManager;
}
namespace Game::Events {
class IRaidEventController;
}

namespace Game::Menus {

class GoToSectionButton;

// The main menu's left panel: the section buttons of the armory, the
// ammunition, the fleet and the ports. Each opening shows the buttons the
// player's level, the raid and the configuration allow; a locked section
// button shows its unlock condition when tapped. The regular layout; the
// compact one (MenuLeftCompactPanel) is taken while V35MenuRedesign is on.
class MenuLeftPanel : public Lumarth::UIFramework::UIScreen<>, public IMenuLeftPanel, public Core::UI::ITutorialable {
public:
    static constexpr std::string_view TemplateName = "MenuLeftPanel";

    // Editor fields.
    engine::Ref<engine::Button> _armoryButton;
    engine::Ref<engine::Button> _ammoButton;
    engine::Ref<GoToSectionButton> _fleetButton;
    engine::Ref<GoToSectionButton> _portsButton;
    // Opens the shop (ShopButtonController on it).
    engine::Ref<engine::Button> _shopButton;
    // Where the reward calendar puts its widget.
    engine::Ref<engine::RectTransform> RewardCalendarWidgetContainer;

    // What an opening reads, and what it shows.
    struct Facts {
        int level = 0;
        bool raidRunning = false;
        MenuConfiguration config;
    };
    struct Arrangement {
        bool armoryShown = false;
        bool ammoShown = false;
        bool portsShown = false;
        bool portsLocked = false;
        bool fleetShown = false;
        bool fleetLocked = false;
        bool operator==(const Arrangement&) const = default;
    };
    static Arrangement Arrange(const Facts& facts);

    // Puts the ports' badge on the ports button: the badge reads the ports,
    // which sit above the menus.
    using PortsBadge = std::function<void(engine::RectTransform& portsButton)>;
    // Puts the shop's badge on the shop button, for the same reason.
    using ShopBadge = std::function<void(engine::RectTransform& shopButton)>;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine, PortsBadge portsBadge = {},
                                                             ShopBadge shopBadge = {});

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    bool TestActive() const override { return !MenuConfiguration::Read().V35MenuRedesign; }

    // The ports button for OpenPorts, the armory button for OpenArmory and
    // OpenShardedArmory.
    engine::RectTransform* GetTutorialElement(::EMetaTutorialStep step) override;

protected:
    // The tree of either layout under the panel's root.
    static void BuildTree(engine::GameObject& root, MenuLeftPanel& panel);
    static void PlacePortsBadge(MenuLeftPanel& panel, const PortsBadge& portsBadge);
    static void PlaceShopBadge(MenuLeftPanel& panel, const ShopBadge& shopBadge);

    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    struct State {
        kit::SignalBus* bus = nullptr;
        Data::DataManager* data = nullptr;
        // None bound: no raid runs.
        const ::Game::Events::IRaidEventController* raid = nullptr;
        kit::Disposable armoryClick;
        kit::Disposable ammoClick;
    };
    engine::Transient<State> _state;
};

// The compact layout of the left panel, taken while V35MenuRedesign is on.
class MenuLeftCompactPanel final : public MenuLeftPanel {
public:
    static constexpr std::string_view TemplateName = "MenuLeftCompactPanel";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine, PortsBadge portsBadge = {},
                                                             ShopBadge shopBadge = {});

    bool TestActive() const override { return MenuConfiguration::Read().V35MenuRedesign; }
};

} // namespace Game::Menus
