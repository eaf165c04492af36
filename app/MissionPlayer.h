#pragma once

#include <cstdint>

#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"

namespace engine {
class Engine;
}

namespace app {

// The runner's player of one mission, standing in for the menu's Play button
// and for the player's weapons, which a headless run cannot aim: once the
// title scene is shown it presses the battle start; while the level is being
// played it either destroys the enemies one by one with damage requests from
// the player's owner (a win) or fires shots that hit nothing until the
// torpedoes run out (a loss); it dismisses the win screen or leaves the loss
// screen; it is done once the game flow is back at the title scene. Every
// step is a "[Runner]" line of the log. Runner-only: nothing of the game
// knows it.
class MissionPlayer {
public:
    enum class Outcome { Win, Loss };

    MissionPlayer(engine::Engine& engine, Outcome outcome);
    ~MissionPlayer();
    MissionPlayer(const MissionPlayer&) = delete;
    MissionPlayer& operator=(const MissionPlayer&) = delete;

    // The mission ended as asked and the title scene is shown again.
    bool Done() const { return _step == Step::Done; }
    // The mission ended the other way.
    bool Failed() const { return _failed; }

    // Seconds between two of the runner's actions in a level.
    static constexpr double ActionInterval = 1.0;
    // Seconds from the title scene's announcement to the press.
    static constexpr double TitleSettleTime = 1.0;

private:
    enum class Step { WaitForTitle, WaitForLevel, Play, WaitForTitleAgain, Done };

    void OnFrame();
    void PressBattleStart();
    void Act();
    void DestroyNextEnemy();
    void FireAShot();
    void LeaveResultScreens();

    engine::Engine& _engine;
    Outcome _outcome;
    Step _step = Step::WaitForTitle;
    bool _failed = false;
    bool _ended = false;
    bool _won = false;
    bool _left = false; // a result screen was answered
    int64_t _titleChanges = 0;
    double _nextAction = 0.0;
    kit::PhaseHook _frameHook;
    kit::Disposable _missionEnded;
    kit::Disposable _sceneChanged;
    double _titleShownAt = -1.0;
    const void* _subscribedBus = nullptr;
};

} // namespace app
