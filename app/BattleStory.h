#pragma once

#include <cstdint>
#include <string>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "kit/core/Disposable.h"

namespace Game::Core {
struct LevelEndedSignal;
}
namespace Game::Core::UI {
class LoseScreenProperties;
class WinScreenProperties;
} // namespace Game::Core::UI
namespace Game::Weapons {
class IPlayerHealthDamagedSignal;
class IUnitHealthDamagedSignal;
class OwnerRef;
struct GunSwitchedSignal;
class PlayerFiredSignal;
} // namespace Game::Weapons

namespace app {

class BattleView;

// Tells the battle in the log as it happens, one "[Battle]" line each in
// game time: every hit on a unit (the unit, the damage, the health left),
// every sinking and every plane down, every hit on the player's vehicle (and
// what dealt it), each change of the current gun, the end of each level (won or lost, and why) and the
// mission's result (won or lost, torpedoes used, and the rewards of the
// record its result screen opened with: what a win paid, or what the lost
// level would have paid). The shots are the scripted player's own lines. Units are named as
// the battle view names them, never by instance id, so two runs of one seed
// tell the same story.
class BattleStory {
public:
    explicit BattleStory(BattleView& view);
    ~BattleStory();
    BattleStory(const BattleStory&) = delete;
    BattleStory& operator=(const BattleStory&) = delete;

    // Follows the mission scene's bus and writes the lines held back in the
    // frame; call once a frame, late in it.
    void Follow();

    // The record the win or loss screen opened with, told with the
    // mission's result.
    void NoteWinRecord(const Game::Core::UI::WinScreenProperties& record);
    void NoteLoseRecord(const Game::Core::UI::LoseScreenProperties& record);

    // "[Battle] <game time> s: <text>", written now or as a text.
    static void Line(const std::string& text);
    static std::string Text(const std::string& text);

private:
    static void OnLevelBuilt();
    void OnDamaged(const Game::Weapons::IUnitHealthDamagedSignal& signal);
    void OnVehicleDamaged(const Game::Weapons::IPlayerHealthDamagedSignal& signal);
    void OnFired(const Game::Weapons::PlayerFiredSignal& signal);
    static void OnGunSwitched(const Game::Weapons::GunSwitchedSignal& signal);
    // What hit the player: the unit as the view names it, a named source,
    // or none seen.
    std::string SourceOf(const Game::Weapons::OwnerRef& source) const;
    void OnLevelEnded(const Game::Core::LevelEndedSignal& signal);
    void OnMissionEnded(const Game::MissionEndedSignal& signal);

    BattleView& _view;
    const void* _subscribedBus = nullptr;
    // The game's referee hears a sinking before the story does and ends the
    // level inside it; the end waits for the frame's later lines.
    std::string _heldBack;
    // The level has ended (until the next one is built).
    bool _levelOver = false;
    int _shots = 0;
    int _rounds = 0;
    // Upgrade points, gold hammers and rank points of the last record seen.
    struct Rewards {
        bool known = false;
        int64_t upgradePoints = 0;
        int64_t goldHammers = 0;
        int64_t rankPoints = 0;
    };
    Rewards _winRecord;
    Rewards _loseRecord;
    kit::CompositeDisposable _subscriptions;
};

} // namespace app
