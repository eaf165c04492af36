#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleView.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"

namespace Game::Units {
class CoreGameUnit;
}
namespace Game::Weapons {
class IGunController;
class IUnitHealthDamagedSignal;
} // namespace Game::Weapons

namespace app {

// The runner's player in a level, playing only through a player's inputs:
// it deflects the on-screen joystick, which the gun aim handler turns into
// the vehicle's and the camera's turn, and it presses and releases the fire
// button (FireButtonStateChangedSignal), which pulls the current gun's
// trigger. What it sees is what a player sees: where the enemy ships are,
// where they head and how fast, and whether the launcher is loaded and off
// its cooldown.
//
// Each frame it re-reads every enemy ship's velocity and works out where
// ship and torpedo meet (the torpedo's speed from its stats). A shot is good
// when the torpedo's life lasts the run, the ship sails straight (it is not
// turning) and it is still on the same leg of its route when the torpedo
// gets there (a ship turns for its next route point some way before it).
// It takes the ship with the shortest good run (else the shortest run, to
// be on it sooner), turns the launcher onto the meeting point's bearing and
// fires once the launcher is ready and on it; a ship with no good shot is
// waited for (after Patience seconds without a shot, a ship in reach is
// fired at all the same). A ship fired at waits for its torpedo: a hit or the torpedo's
// expected run plus a margin frees it for another shot. Every shot is a
// "[Battle]" line in game time: its number, the ammunition, the target, the
// bearing and the range.
class ScriptedPlayer {
public:
    // Degrees off the lead bearing within which the launcher fires.
    static constexpr float FireTolerance = 0.75f;
    // The error at which the stick is pushed all the way: closer in, it
    // eases off, so the turn settles instead of swinging past.
    static constexpr float FullStickError = 4.0f;
    // The share of a torpedo's life its run to the meeting point may take.
    static constexpr float ReachShare = 0.9f;
    // Seconds without a shot after which a ship in reach but without a good
    // shot is fired at all the same.
    static constexpr double Patience = 30.0;
    // Seconds a ship fired at waits beyond its torpedo's expected run.
    static constexpr double MissMargin = 3.0;
    // Degrees a second of turn above which a ship is not fired at: its
    // course is about to change, so no lead holds.
    static constexpr float SteadyTurnRate = 1.5f;
    // Metres a second per second of speed change above which a ship is not
    // fired at either (it is still getting under way).
    static constexpr float SteadyAcceleration = 0.15f;
    // Metres of its straight run a ship must still have left when the
    // torpedo meets it: a ship that turns for its next route point before
    // that sails off the lead.
    static constexpr float TurnMargin = 25.0f;
    // Metres from a route point at which a ship takes the next one (the
    // ships' own rule), and how far ahead of its middle its stem is.
    static constexpr float RoutePointReach = 70.0f;

    explicit ScriptedPlayer(BattleView& view);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // One frame of play; call it in the update phase while a level runs.
    void Play();
    // Lets go of the stick and the fire button (the level ended).
    void Stop();

    int ShotsFired() const { return _shots; }

    // Where a torpedo of `speed` leaving `from` meets a target at `target`
    // moving at `velocity`, over the water (y ignored); none when it cannot
    // catch it. `time` is the torpedo's run.
    static std::optional<engine::Vector3> Intercept(engine::Vector3 from, engine::Vector3 target,
                                                    engine::Vector3 velocity, float speed, float& time);
    // How far a ship at `position` moving at `velocity` sails straight on
    // before it turns for the next point of its route: the route point it
    // heads for, less the reach at which it takes the next one. Without a
    // route (or a point it heads for) it sails on: infinity.
    static float StraightRunLeft(engine::Vector3 position, engine::Vector3 velocity,
                                 const std::vector<engine::Vector3>& route);

private:
    struct Engagement {
        engine::Ref<Game::Units::CoreGameUnit> Target;
        double Until = 0.0;
    };
    // What the player saw of a ship's course last frame, to tell a ship
    // sailing straight from one that turns.
    struct Track {
        const Game::Units::CoreGameUnit* Unit = nullptr;
        float Course = 0.0f;
        double At = 0.0;
        float TurnRate = 0.0f;
        float Speed = 0.0f;
        float Acceleration = 0.0f;
        bool Seen = false;
    };
    // A ship as the launcher could take it this frame.
    struct Option {
        BattleView::UnitState State;
        std::optional<engine::Vector3> Meet;
        float Run = 0.0f;
        bool InReach = false;
        // In reach, sailing straight and still straight when the torpedo
        // gets there.
        bool Good = false;
    };
    struct Aim {
        const Game::Units::CoreGameUnit* Target = nullptr;
        std::string TargetName;
        float Bearing = 0.0f;
        float Range = 0.0f;
        double Run = 0.0;
    };

    void Subscribe();
    void OnFired(const Game::Weapons::PlayerFiredSignal& signal);
    void OnHit(const Game::Weapons::IUnitHealthDamagedSignal& signal);
    bool Engaged(const Game::Units::CoreGameUnit* unit) const;
    // The ship with the best shot: a good one with the shortest run, else
    // the shortest run, else the nearest ship.
    std::optional<Option> ChooseTarget(engine::Vector3 from, bool loaded, float speed, float lifeTime);
    // Updates the ship's track; true when it sails straight at a steady
    // speed.
    bool Steady(const BattleView::UnitState& state, double now);
    bool Ready(Game::Weapons::IGunController& gun) const;
    // The loaded torpedo's speed and life; false with nothing loaded.
    bool Torpedo(Game::Weapons::IGunController& gun, float& speed, float& lifeTime) const;
    void Steer(float input);
    void PressFire(bool pressed);

    BattleView& _view;
    const void* _subscribedBus = nullptr;
    kit::CompositeDisposable _subscriptions;
    std::vector<Engagement> _engagements;
    std::vector<Track> _tracks;
    std::optional<Aim> _aim;
    // The aim of the shot the fire button was pressed for, until it fires.
    std::optional<Aim> _pressedFor;
    bool _pressed = false;
    bool _noStickSaid = false;
    float _stick = 0.0f;
    int _shots = 0;
    // The level's start counts as a shot: patience starts there.
    double _lastShotAt = 0.0;
    bool _playing = false;
};

} // namespace app
