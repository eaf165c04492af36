#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/menus/main/MenuConfiguration.h"
#include "game/menus/types/IMenuRightPanelRegular.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Engine;
class RectTransform;
class ScrollRect;
} // namespace engine
namespace Game::Data {
class DataManager;
}
namespace Game::Events {
class IRaidEventController;
}

namespace Game::Menus {

class GoToSectionButton;

// The main menu's right panel outside the raid: the raid event's badge and
// the column of event widgets, which other parts of the game fill and which
// scrolls only when it is taller than its view. The regular layout; the
// compact one (MenuRightPanelCompactRegular) is taken while V35MenuRedesign
// is on.
class MenuRightPanelRegular : public Lumarth::UIFramework::UIScreen<>, public IMenuRightPanelRegular {
public:
    static constexpr std::string_view TemplateName = "MenuRightPanelRegular";

    // Editor fields.
    engine::Ref<GoToSectionButton> _raidWidget;
    engine::Ref<engine::RectTransform> _widgetsContainer;
    engine::Ref<engine::ScrollRect> _widgetsScroll;

    // The raid badge shows while the raid is on and unlocked (or the compact
    // layout shows it locked); the widgets from level 1 on.
    static bool RaidWidgetShown(bool raidEnabled, bool raidUnlocked, bool menuRedesign) {
        return raidEnabled && (raidUnlocked || menuRedesign);
    }

    // Puts the widgets of higher parts of the game (which the menus may not
    // name) into the event widgets' column when the template is built.
    using EventWidgets = std::function<void(engine::RectTransform& column)>;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine, EventWidgets eventWidgets = {});

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    bool TestActive() const override { return !MenuConfiguration::Read().V35MenuRedesign; }

    // Rebuilds the column at once; it scrolls only when taller than its view.
    void Relayout();

protected:
    static void BuildTree(engine::GameObject& root, MenuRightPanelRegular& panel, const EventWidgets& eventWidgets);

    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    struct State {
        Data::DataManager* data = nullptr;
        // None bound: the raid is off.
        const ::Game::Events::IRaidEventController* raid = nullptr;
        kit::Disposable widgetsChanged;
    };
    engine::Transient<State> _state;
};

// The compact layout of the regular right panel.
class MenuRightPanelCompactRegular final : public MenuRightPanelRegular {
public:
    static constexpr std::string_view TemplateName = "MenuRightPanelCompactRegular";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine, EventWidgets eventWidgets = {});

    bool TestActive() const override { return MenuConfiguration::Read().V35MenuRedesign; }
};

} // namespace Game::Menus
