#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/CoreFwd.h"
#include "game/battle/hud/types/HudFwd.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"

namespace Lumarth::UIFramework {
class ScreenPropertiesBase;
}

namespace app {

class BattleStory;
class BoosterChoicePlayer;
class BattleView;
class MenuVisitor;
class ScriptedPlayer;

// The runner's player of one mission, standing in for the person at the
// screen: once the title scene is shown it taps the menu's Play button;
// while a level is played the scripted player aims and fires through the
// player's inputs and the battle story tells it in the log; it reads each
// mission hint that comes up and taps the hint's background once it takes a
// tap; it leaves the win screen by its continue button and the loss screen
// by its give-up button; it is done once the game flow is back at the title
// scene (or at the ports, where a win screen offering them leads), and then
// logs what the player data holds; when asked, back at the title scene it
// waits for the top pane's rank view to have shown the mission's rank points;
// back at the title scene (not at the ports) it looks into the menu's shop
// and ammunition inventory (MenuVisitor) before it is done. Every tap waits until the
// element takes one; one that never does within TapTimeout is a runner error
// naming its path, and ends the run.
// Every step is a "[Runner]" line of the log. Runner-only: nothing of the
// game knows it.
class MissionPlayer {
public:
    // `veteran`: before the mission the player data becomes a long-time
    // player's (Veteran()).
    // `waitForRankView`: back at the title scene it is done only once the
    // top pane's rank view has shown the mission's rank points (for a
    // picture of the UI after the mission).
    explicit MissionPlayer(engine::Engine& engine, bool veteran = false, bool waitForRankView = false);
    ~MissionPlayer();
    MissionPlayer(const MissionPlayer&) = delete;
    MissionPlayer& operator=(const MissionPlayer&) = delete;

    // The battle start was pressed (or the game started a mission itself).
    bool Started() const { return _step != Step::WaitForTitle; }
    // The mission ended and the title scene is shown again (and the menu
    // visited), or the ports are.
    bool Done() const { return _step == Step::Done; }
    bool Won() const { return _won; }
    // The battle as the player sees it, for other observers of the run.
    BattleView& View() { return *_view; }

    // Seconds from the title scene's announcement to the first try at Play:
    // a tap's click comes two frames after it, so the battle starts a second
    // after the title, as the runner's sessions have always started it.
    static constexpr double TitleSettleTime = 1.0 - 2.0 / 60.0;
    // Seconds a tap waits for its element to take one.
    static constexpr double TapTimeout = 30.0;
    static constexpr const char* WinContinuePath = "WinScreen/_bottomPane/Buttons/_buttonContinue";
    static constexpr const char* LossGiveUpPath = "LoseScreen/egpGiveUpButton";
    // Seconds the top pane's rank view has, back at the title scene, to play
    // the mission's rank points (a pause, the bar's fill, a rank-up).
    static constexpr double RankViewTimeout = 10.0;
    // A veteran's player level, and the stock of each ammunition it owns.
    static constexpr int32_t VeteranLevel = 20;
    static constexpr int32_t VeteranStock = 30;
    // The upgrade points a veteran has at least.
    static constexpr int64_t VeteranUpgradePoints = 2000;

private:
    enum class Step { WaitForTitle, WaitForLevel, Play, WaitForTitleAgain, WaitForRankView, VisitMenu, Done };

    enum class TapOutcome { Waiting, Tapped, TimedOut };

    void OnFrame();
    // The veteran's player data when asked for, and the summary before the mission.
    void PrepareForTheMission();
    // Taps the element at `path` once it takes a tap, logging it; Waiting
    // until then, TimedOut (a logged error) after TapTimeout.
    TapOutcome TapWhenItTakesIt(const std::string& path, const std::string& what);
    // The player data of a player long in the game, as its progress would
    // have left it: the level, the vehicle's guns unlocked, every
    // ammunition unlocked and stocked. Only the player data changes: the
    // levels and the configuration stay as shipped.
    static void BecomeVeteran();
    void LeaveResultScreens();
    // Tells the hint on the screen once and continues it as a player would,
    // by tapping its background as soon as that takes a tap.
    void ContinueHints();
    // Taps the load-out's free choice once it takes a tap, once per opening.
    void AnswerLoadOut();
    // "level 1, Xp 40, UpgradePoints 150, ..." from the player data.
    static std::string PlayerDataSummary();
    // The player's total rank points; 0 without player data.
    static int64_t PlayerXp();
    // The player's level; 0 without player data.
    static int PlayerLevel();

    std::unique_ptr<BattleView> _view;
    std::unique_ptr<ScriptedPlayer> _player;
    std::unique_ptr<BattleStory> _story;
    std::unique_ptr<BoosterChoicePlayer> _boosters;
    std::unique_ptr<MenuVisitor> _menu;
    Step _step = Step::WaitForTitle;
    bool _ended = false;
    bool _won = false;
    bool _left = false; // a result screen was answered
    bool _notedResult = false;
    bool _preparedForTheMission = false;
    std::string _waitingFor;
    double _waitingSince = 0.0;
    bool _veteran = false;
    bool _waitForRankView = false;
    kit::PhaseHook _frameHook;
    kit::Disposable _missionEnded;
    kit::Disposable _sceneChanged;
    kit::Disposable _rankUpdated;
    bool _rankShown = false;
    double _rankWaitSince = 0.0;
    double _titleShownAt = -1.0;
    bool _portsShown = false;
    const void* _subscribedBus = nullptr;
    std::string _dataBefore;
    int64_t _xpBefore = 0;
    std::weak_ptr<Game::Core::UI::HintScreenProps> _toldHint;
    std::weak_ptr<Game::Core::UI::HintScreenProps> _tappedHint;
    std::weak_ptr<Lumarth::UIFramework::ScreenPropertiesBase> _answeredLoadOut;
};

} // namespace app
