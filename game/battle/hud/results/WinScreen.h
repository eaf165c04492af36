#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IWinScreen.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/events/leagues/types/LeaguesFwd.h"
#include "game/events/timed/types/TimedFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine
namespace Game {
class MissionConfig;
class MissionManager;
} // namespace Game
namespace Game::Data {
class CurrencyData;
class DataManager;
class IRankManager;
class ProgressData;
} // namespace Game::Data
namespace Game::Menus {
class CurrencyValuesUI;
}
namespace Game::Online {
class ITimeProvider;
}
namespace Lumarth::UIFramework {
class GenericUITransitionsBase;
}
namespace Pellan::PellanKeltaIntegration {
class ResultAnalytics;
}

namespace Game::Core::UI {

class BadgeViewController;
class ResultBottomPane;
class RouletteMultiplierComponent;
class AdsButton;
class UpgradesMetaTutorial;

// Closes a won mission: the badges of its deeds, the rewards it paid (or a
// raid mission's score), the league move, and one offer per opening to
// multiply the reward by a rewarded video, by the configured multiplier or
// the roulette's. Continue leaves it (towards the ports when they are due)
// with MissionWinUiDismissSignal; the mission flow then closes it.
//
// The first mission's win (level 0) may give the multiplier for free: that
// opening shows no continue button until the free reward's sequence has
// ended, when it comes back unless the configuration dismisses the screen
// by itself then.
class WinScreen : public Lumarth::UIFramework::UIScreen<WinScreenProperties>, public IWinScreen {
public:
    static constexpr std::string_view TemplateName = "WinScreen";
    static constexpr float CountUpDelaySeconds = 1.0f;
    static constexpr float RewardSequenceSeconds = 2.0f;
    static constexpr const char* MultiplyKey = "menu_victory_multiply";
    static constexpr const char* MultiplyXKey = "menu_victory_multiply_x";
    static constexpr const char* FourXContinueKey = "fourx_win_continue_button";
    static constexpr const char* PortKey = "game_win_button_port";
    static constexpr const char* ContinueKey = "game_win_button_continue";
    static constexpr const char* AddPointsSubPlacement = "addPoints";

    // What the screen reads of the configuration when it opens.
    struct Rules {
        float winScreenPointMultiplier = 3.0f;
        bool rouletteEnabled = true;
        float rouletteSpeed = 1.0f;
        std::vector<float> multipliers{2.0f, 3.0f, 5.0f, 3.0f, 2.0f};
        std::vector<int> weights{2, 1, 1, 1, 2};
        std::vector<float> multipliersRaid{1.1f, 1.5f, 2.0f, 1.5f, 1.1f};
        std::vector<int> weightsRaid{2, 1, 1, 1, 2};
        bool freeFirstWinRV = false;
        bool goToTitleOnWinReward = false;
        bool waitLeaguesForWinReward = false;
        bool portsOn = true;
        int32_t portsStartLevel = 3;
        int32_t portsLevelsBetween = 3;
        int32_t portsMaxLevel = 25;
        int32_t portsButtonShownCooldownMinutes = 0;
        int32_t portsVisitedButtonCooldownMinutes = 0;
        bool leaguesActivated = true;
        bool promoteOnTopEnabled = true;
        int32_t menuHealPercent = 10;
    };

    // The game adds the events' views to their objects ("_leaderboard" a
    // league block, "_raidResult" a raid score block); a view left out
    // leaves its block empty.
    struct EventViews {
        std::function<void(engine::GameObject&)> leaderboard;
        std::function<void(engine::GameObject&)> raidResult;
    };

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine, EventViews views = {});

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    void Inject(kit::DiContainer& container);
    // For a screen outside a running game: the rules to follow (else the
    // configuration's at each opening).
    void UseRules(std::optional<Rules> rules) { _state->givenRules = std::move(rules); }

    // Scene references, in the template's order.
    engine::Ref<Menus::CurrencyValuesUI> _reward;
    engine::Ref<BadgeViewController> _badges;
    engine::Ref<engine::GameObject> _leaderboard;
    engine::Ref<engine::GameObject> _subHeader;
    engine::Ref<engine::Button> _buttonContinue;
    engine::Ref<engine::Text> _labelContinue;
    engine::Ref<engine::GameObject> _buttonAccentContainer;
    engine::Ref<AdsButton> _adsButtonMultiply;
    engine::Ref<AdsButton> _adsButtonRaid;
    // Optional.
    engine::Ref<RouletteMultiplierComponent> _roulette;
    engine::Ref<engine::GameObject> _raidResult;
    // Optional.
    engine::Ref<engine::Text> _labelMultiplier;
    engine::Ref<engine::Text> _labelRepair;
    engine::Ref<Lumarth::UIFramework::GenericUITransitionsBase> _badgesTransition;
    engine::Ref<Lumarth::UIFramework::GenericUITransitionsBase> _leaguesTransition;
    engine::Ref<ResultBottomPane> _bottomPane;
    engine::Ref<engine::Image> _victoryToken;
    engine::Ref<engine::Sprite> _defaultVictory;
    engine::Ref<engine::Sprite> _hardLevelVictory;
    // Optional.
    engine::Ref<engine::GameObject> _hardLabel;

    void OnContinueSelected();
    void OnMultiplyPressed();
    void OnMultiplied(bool success);
    void OnRaidPressed();
    void OnRaidRewarded(bool success);
    void OnRoulettePressed();
    bool IsGoToPortsShowing() const;
    void SetButtonsLock(bool locked);

    float PointsMultiplier() const { return _state->pointsMultiplier; }
    // The reward's 2 s sequence is running.
    bool IsRewardSequenceRunning() const { return _state->rewardSequence.Count() > 0; }

    // m × amount in single precision, to the nearest integer, halves to the
    // even neighbour.
    static int32_t Extra(float multiplierMinusOne, int64_t amount);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    void TakeServices();
    Rules ReadRules() const;
    void SetVictoryTokenType(bool isHardLevel);
    void SetContinueButtonText();
    void InitRouletteMultiplierComponent(bool isRaid);
    void UpdateButtonAccentContainer();
    void UpdateLeaguesOnMultiplied();
    void HandlePromotion(std::shared_ptr<Leagues::UserProfileData> user);
    void ShowBottomTransition();
    void Continue();
    void OnRewardSequenceEnded();
    void OnRewardedStarted();
    void ReleaseOpening();
    Leagues::ILeagueLeaderboardView* Leaderboard() const;
    ::Game::Events::IRaidResultUI* RaidResult() const;
    MissionProgressType ProgressType() const;
    const MissionConfig* Mission() const;

    struct State {
        std::optional<Rules> givenRules;
        std::optional<Rules> boundRules;
        Rules rules;
        kit::SignalBus* signalBus = nullptr;
        Data::DataManager* dataManager = nullptr;
        Data::IRankManager* rankManager = nullptr;
        Leagues::ILeaguesPlayerData* leaguesPlayerData = nullptr;
        Leagues::ILeagueAssetsProvider* leaguesAssets = nullptr;
        ::Game::Events::IRaidProgressHandler* raidHandler = nullptr;
        const Online::ITimeProvider* timeProvider = nullptr;
        MissionManager* missionManager = nullptr;
        UpgradesMetaTutorial* upgradesTutorialController = nullptr;
        Data::ProgressData* progressData = nullptr;
        Data::CurrencyData* currencyData = nullptr;
        float pointsMultiplier = 3.0f;
        engine::Ref<engine::Button> multiplyButton;
        std::unique_ptr<Pellan::PellanKeltaIntegration::ResultAnalytics> analytics;
        engine::Ref<AdsButton> activeRvButton;
        // The free first-win reward hid the continue button until its
        // sequence ends.
        bool continueHeldForFreeReward = false;
        // This opening's offer was taken.
        bool offerTaken = false;
        kit::TaskGroup rewardSequence;
        // The badges' pops; the screen is opened once they and the bottom
        // pane have come in.
        kit::TaskGroup openingTasks;
        bool badgesShown = false;
        bool paneShown = false;
        std::vector<kit::Disposable> subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
