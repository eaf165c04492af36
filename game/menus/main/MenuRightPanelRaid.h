#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/menus/main/MenuConfiguration.h"
#include "game/menus/types/IMenuRightPanelRaid.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine
namespace Game::Core {
class MorskHealthBarView;
}
namespace Game::Core::UI {
class AdsButton;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Events {
class IRaidEventController;
}

namespace Game::Menus {

// The main menu's right panel while the progression is the raid event: the
// raid vehicle's health and its heal for a rewarded video, the warnings, the
// raid level and score, and the withdraw button (quit at the first raid
// level, withdraw from the second on). The regular layout; the compact one
// (MenuRightPanelCompactRaid) is taken while V35MenuRedesign is on.
class MenuRightPanelRaid : public Lumarth::UIFramework::UIScreen<>, public IMenuRightPanelRaid {
public:
    static constexpr std::string_view TemplateName = "MenuRightPanelRaid";

    // Editor fields.
    engine::Ref<engine::Button> _infoButton;
    engine::Ref<engine::Button> _leaderboardButton;
    engine::Ref<engine::Button> _rewardsPanel;
    engine::Ref<engine::Button> _withdrawButton;
    engine::Ref<engine::Image> _withdrawImage;
    engine::Ref<engine::Sprite> _withdrawSprite;
    engine::Ref<engine::Sprite> _quitSprite;
    engine::Ref<engine::Text> _withdrawTxt;
    engine::Ref<Core::MorskHealthBarView> _hpView;
    engine::Ref<Core::UI::AdsButton> _healButton;
    engine::Ref<engine::Text> _healText;
    engine::Ref<engine::GameObject> _hpWarning;
    engine::Ref<engine::GameObject> _boatWarning;
    engine::Ref<engine::GameObject> _tutorialFinger;
    engine::Ref<engine::Text> _missionNumberText;
    engine::Ref<engine::Text> _egpScoreText;

    // What the panel shows of the raid when it is made.
    struct Facts {
        float currentHp = 0.0f;
        float baseHp = 0.0f;
        bool raidStarted = false;
        int32_t raidLevel = 0;
        int32_t highScore = 0;
        bool canHeal = false;
    };
    struct Arrangement {
        bool hpWarning = false;
        bool boatWarning = false;
        bool tutorialFinger = false;
        bool healShown = false;
        // The withdraw button's text key; its sprite goes with it.
        std::string withdrawKey;
        bool operator==(const Arrangement&) const = default;
    };
    static Arrangement Arrange(const Facts& facts);

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    bool TestActive() const override { return !MenuConfiguration::Read().V35MenuRedesign; }

    // The heal button's rewarded video ended, with its reward or without.
    void OnHealRewarded(bool rewarded);

protected:
    static void BuildTree(engine::GameObject& root, MenuRightPanelRaid& panel);

    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    void SetHp(bool animated);

    struct State {
        kit::SignalBus* bus = nullptr;
        Data::DataManager* data = nullptr;
        // None bound: no raid, whose vehicle has no hit points of its own.
        ::Game::Events::IRaidEventController* raid = nullptr;
        int32_t healPercent = 0;
        kit::Disposable rewardsClick;
        kit::Disposable withdrawClick;
    };
    engine::Transient<State> _state;
};

// The compact layout of the raid's right panel.
class MenuRightPanelCompactRaid final : public MenuRightPanelRaid {
public:
    static constexpr std::string_view TemplateName = "MenuRightPanelCompactRaid";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    bool TestActive() const override { return MenuConfiguration::Read().V35MenuRedesign; }
};

} // namespace Game::Menus
