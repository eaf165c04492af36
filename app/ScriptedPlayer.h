#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleView.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/battle/hud/results/JoystickThumb.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"

namespace engine {
class Engine;
class GameObject;
}
namespace Game::Core {
class UIManager;
}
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
// the vehicle's and the camera's turn, and it holds a finger on the open
// fire panel's button and lifts it (by the button's path, as a tap of the
// UI), which pulls the current gun's trigger. What it sees is what a player sees: where the enemy ships are,
// where they head and how fast, and whether the launcher is loaded and off
// its cooldown.
//
// Each frame it re-reads every enemy ship's course and speed, judged over
// the last second (a ship still getting under way is foreseen closing on
// its top speed), and works out where ship and torpedo meet (the torpedo's
// speed from its stats). A shot is good when the torpedo's life lasts the
// run, the ship sails straight (it is not turning), it is still on the same
// leg of its route when the torpedo gets there (a ship turns for its next
// route point some way before it) and the run passes no wreck, no wreck
// still to come and no ship of another side. It takes the good shot that
// goes first (the ship soonest out of reach), then the shortest one (else
// the shortest run, to be on it sooner), turns the launcher onto the meeting
// point's bearing, pitches it onto the ship's water line and fires once the
// launcher is ready and on it; a ship with no good shot is waited for (after
// Patience seconds without a shot, a ship in reach is fired at all the
// same). A ship fired at waits for its torpedo: a hit or the torpedo's
// expected run plus a margin frees it for another shot. Every shot is a
// "[Battle]" line in game time: its number, the ammunition, the target, the
// bearing and the range. In a tutorial it does as the lesson asks: one ship at
// a time, the one nearest its view first, turning to no other while its
// torpedo is on its way.
class ScriptedPlayer {
public:
    // Degrees off the lead bearing within which the launcher fires.
    static constexpr float FireTolerance = 0.75f;
    // Degrees off the wanted pitch within which it fires, and the seconds a
    // pitch must hold still under a pushed stick to count as at its end.
    static constexpr float PitchTolerance = 1.0f;
    static constexpr double PitchSettleTime = 0.3;
    // The error at which the stick is pushed all the way: closer in, it
    // eases off, so the turn settles instead of swinging past.
    static constexpr float FullStickError = 4.0f;
    // The share of a torpedo's life its run to the meeting point may take.
    static constexpr float ReachShare = 0.9f;
    // Seconds without a shot after which a ship in reach whose motion is
    // foreseen, but without a good shot, is fired at all the same.
    static constexpr double Patience = 30.0;
    // Seconds a ship fired at waits beyond its torpedo's expected run.
    static constexpr double MissMargin = 3.0;
    // Degrees a second of turn above which a ship is not led in a straight
    // line: its course is changing. It is led along its navigation path,
    // if it sails one and heads along it (within PathHeading degrees).
    static constexpr float SteadyTurnRate = 2.5f;
    static constexpr float PathHeading = 45.0f;
    // Metres a second by which the moves seen over the last second may
    // differ from the body's velocity (or that share of its speed, if more).
    static constexpr float SeenSpeedSlack = 1.0f;
    static constexpr float SeenSpeedShare = 0.2f;
    // Metres a second per second of speed change below which a ship counts
    // as sailing at a steady speed; a ship changing speed faster is fired at
    // only while it closes on a speed the way a hull against the water does
    // (less and less quickly), so that its run can be foreseen.
    static constexpr float SteadyAcceleration = 0.15f;
    // Seconds over which a ship's turn and speed change are judged: twice
    // this long a look tells a steady change of speed from a wavering one.
    static constexpr double SteadyWindow = 0.5;

    // Metres of its straight run a ship must still have left when the
    // torpedo meets it: a ship that turns for its next route point before
    // that sails off the lead.
    static constexpr float TurnMargin = 25.0f;
    // Metres from a route point at which a ship takes the next one (the
    // ships' own rule), and how far ahead of its middle its stem is.
    static constexpr float RoutePointReach = 70.0f;
    // Degrees a route bends by at a point that a ship is taken to sail
    // through as if straight on: its lead errs by little, as a torpedo
    // across its course still meets its hull.
    static constexpr float SlightBend = 10.0f;
    // Metres a torpedo keeps clear of a hull it must not strike, beyond the
    // hull's half beam.
    static constexpr float Clearance = 4.0f;
    // The deepest a torpedo runs (a torpedo under water runs 17.5 m down,
    // one on the surface at the surface), and the metres a hull stands over
    // the water line at most: a wreck below both is no obstacle.
    static constexpr float DeepestRun = 17.5f;
    static constexpr float HullAboveWater = 20.0f;
    // Metres a second above which a unit counts as moving, and the degrees
    // off the line to the vehicle within which it moves at it.
    static constexpr float DriftSpeed = 0.5f;
    static constexpr float DriftAim = 12.0f;
    // Seconds before it arrives within which a unit closing on the vehicle
    // is fired at without waiting for the torpedoes already on their way.
    static constexpr float SalvoWithin = 20.0f;

    // Against aircraft (a gun that is no torpedo launcher): degrees off the
    // lead within which the trigger is held, on the bearing and the pitch;
    // the rounds spread, and a burst walks onto the target.
    static constexpr float GunTolerance = 2.0f;
    // Seconds over which an aircraft's velocity is judged from where it was
    // seen: shorter than a ship's look, since planes bank and climb.
    static constexpr double FlightWindow = 0.25;
    // Seconds without a round after which a gun on an aircraft's lead fires
    // even out of the rounds' reach (planes circling until shot at come in).
    static constexpr double GunPatience = 5.0;
    // Degrees a second the full stick turns and pitches a gun's aim (the
    // aim's turn and pitch speeds at the widest view).
    static constexpr float GunTurnRate = 40.0f;
    static constexpr float GunPitchRate = 20.0f;
    // Seconds without a shot after which, in a level that the last torpedo
    // ends (the cargo hunt), a torpedo is fired at the best ship in sight
    // whether it reaches or not.
    static constexpr double SpendPatience = 5.0;
    // Seconds between two asks for the same gun: the switch takes a frame
    // or two, and a gun the vehicle cannot fit is not asked for again soon.
    static constexpr double SwitchRetry = 2.0;
    // The identifier of the gun that fires torpedoes at ships.
    static constexpr const char* TorpedoLauncherId = "TorpedoLauncher";
    // Seconds between two taps of an ability button (a tap is answered on
    // the next frames; a refused one is not pressed again at once).
    static constexpr double AbilityRetry = 1.0;
    // Seconds the view is raised at most for an ability that strikes the
    // ship in its sight, and the seconds of torpedo play before another try.
    static constexpr double SightPatience = 6.0;
    static constexpr double SightRest = 20.0;
    // Degrees off a ship's bearing within which the launcher is on it.
    static constexpr float AheadTolerance = 3.0f;
    // Seconds a sweep of the pitch keeps its way before it may turn back:
    // the pitch leaves its end only some frames after the stick turns.
    static constexpr double SweepTurnaround = 1.0;
    // Screen pixels a frame the finger drags the skip bombing's top view by,
    // the finger's id, and the grid of places tried to put it down on the sea.
    static constexpr float PanStep = 30.0f;
    static constexpr int PanFingerId = 7;
    static constexpr int PanGrid = 8;

    // How a ship sails on, as the player judges it from what it saw: along
    // its course, its speed closing on the speed it is getting to (as a
    // hull under way does against the water) or holding.
    struct Motion {
        engine::Vector3 Direction{0.0f, 0.0f, 1.0f};
        float Speed = 0.0f;
        float TopSpeed = 0.0f;
        // Seconds; 0: the speed holds.
        float TimeConstant = 0.0f;

        // The way ahead, when the ship sails a path: flat points from where
        // it is, followed and then its last leg sailed on. Without one, it
        // sails along Direction.
        std::vector<engine::Vector3> Path;

        float SpeedAfter(float seconds) const;
        float DistanceAfter(float seconds) const;
        // Where it is, from where it is now, once it has sailed `distance`.
        engine::Vector3 Offset(float distance) const;
        // The length of Path.
        float PathLength() const;
    };

    explicit ScriptedPlayer(BattleView& view);

    // A player who owns more than the basic torpedo tries each of them: the
    // ammunition switch after every torpedo shot. Off, it keeps the
    // ammunition the level starts with.
    void TryEachAmmunition(bool on) { _tryEachAmmunition = on; }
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
    // The same in the air: where a round of `speed` meets an aircraft at
    // `target` flying at `velocity`, height included (the round's drop is
    // not led: the guns' rounds fly straight over their range).
    static std::optional<engine::Vector3> Intercept3D(engine::Vector3 from, engine::Vector3 target,
                                                      engine::Vector3 velocity, float speed, float& time);
    // The stick's sideways deflection that turns a guided shot at `position`
    // heading along `forward` onto where it meets a ship at `target` moving
    // at `velocity` (the shot's own `speed`): full at FullStickError degrees
    // and beyond, none once it is on its way there.
    static float GuidanceTurn(engine::Vector3 position, engine::Vector3 forward, engine::Vector3 target,
                              engine::Vector3 velocity, float speed);
    // The gun a player picks for what the level holds: a gun against
    // aircraft while an enemy flies (the first of `guns` that is no torpedo
    // launcher), the torpedo launcher while only ships and obstacles are
    // left; "" to keep the current one (nothing better among `guns`).
    static std::string WantedGun(const std::vector<BattleView::UnitState>& units, const std::vector<std::string>& guns,
                                 const std::string& current);
    // An enemy ship afloat lies within AheadTolerance degrees of where a
    // gun at `from` points, over the water (the charm wave flies there).
    static bool ShipAhead(const std::vector<BattleView::UnitState>& units, engine::Vector3 from,
                          engine::Vector3 pointing);
    // The same for a ship sailing on as `motion` says, within `maxTime`.
    static std::optional<engine::Vector3> Intercept(engine::Vector3 from, engine::Vector3 target, const Motion& motion,
                                                    float speed, float maxTime, float& time);
    // How far a ship at `position` moving at `velocity` sails straight on
    // before it turns for the next point of its route: the route point it
    // heads for (or, through points where the route bends by no more than
    // SlightBend, the first where it bends more), less the reach at which
    // it takes the next one. Without a route (or a point it heads for) it
    // sails on: infinity.
    static float StraightRunLeft(engine::Vector3 position, engine::Vector3 velocity,
                                 const std::vector<engine::Vector3>& route);
    // The way ahead of a ship at `position` on its navigation path: from
    // where it is to the path's point after the leg nearest to it, then the
    // rest; empty for a path of fewer than two points.
    static std::vector<engine::Vector3> PathAhead(engine::Vector3 position, const std::vector<engine::Vector3>& path);
    // How far a ship sailing `motion` along its path sails on before it
    // turns for the next point of `route` (the path's end, or through
    // points where the route bends slightly, as StraightRunLeft says).
    static float PathRunLeft(const Motion& motion, const std::vector<engine::Vector3>* route);
    // Whether a static unit or a ship drifts or sails straight at the
    // player's vehicle at `from` (an iceberg or a ramming ship destroys what
    // it strikes), and in how many seconds its edge gets there.
    static bool ClosesOn(const BattleView::UnitState& state, engine::Vector3 from, float& arrives);
    // A ship a torpedo already on its way is expected to sink, and in how
    // many seconds: its wreck will lie where it is then.
    struct Sinking {
        const Game::Units::CoreGameUnit* Unit = nullptr;
        float After = 0.0f;
    };
    // Whether a torpedo leaving `from` at `speed` for `meet`, `run` seconds
    // away, passes something on its way that it must not strike: a wreck,
    // which stops it for nothing (also one still to come, of a ship in
    // `sinking`), a ship of another side (a friendly hospital ship struck
    // loses the level), or a static unit (an island, a port, a mine, an
    // iceberg), which spends it. The other enemy ships and the target are
    // fair game. Each ship is taken to sail on as it does now, and each
    // static unit to drift on.
    static bool Obstructed(engine::Vector3 from, engine::Vector3 meet, float speed, float run,
                           const std::vector<BattleView::UnitState>& units, const Game::Units::CoreGameUnit* target,
                           const std::vector<Sinking>& sinking = {});

private:
    struct Engagement {
        engine::Ref<Game::Units::CoreGameUnit> Target;
        // When the torpedo should strike, and when it is given up on.
        double Hits = 0.0;
        double Until = 0.0;
    };
    // What the player saw of a ship's course and speed over the last
    // moments, to tell a ship sailing straight at a steady speed from one
    // that turns or gets under way. One frame is too short a look: the
    // bodies move in fixed steps, and a frame without a step shows no change.
    struct Sample {
        double At = 0.0;
        float Course = 0.0f;
        float Speed = 0.0f;
        engine::Vector3 Position{0.0f};
    };
    struct Track {
        const Game::Units::CoreGameUnit* Unit = nullptr;
        std::vector<Sample> Samples;
    };
    // Where a static unit was seen over the last moments: an iceberg drifts
    // without a body to read its velocity from.
    struct Drift {
        const Game::Units::CoreGameUnit* Unit = nullptr;
        std::vector<std::pair<double, engine::Vector3>> Seen;
    };
    // A ship as the launcher could take it this frame.
    struct Option {
        BattleView::UnitState State;
        std::optional<engine::Vector3> Meet;
        float Run = 0.0f;
        bool InReach = false;
        // Its motion could be foreseen (straight, or along its path).
        bool Foreseen = false;
        // In reach, foreseen, and still on its leg when the torpedo gets
        // there.
        bool Good = false;
        // For a good shot, the seconds within which it stops being one
        // (the ship sails out of reach); infinity when it stays one.
        float WindowLeft = 0.0f;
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
    // The lesson's ship: the one it is after until it sinks, else the enemy
    // ship nearest the direction `pointing`; false while a torpedo is on its
    // way (the player waits to see it strike).
    bool TakeLessonTarget(engine::Vector3 from, engine::Vector3 pointing);
    // Updates the ship's track; true, with how it sails on, when it sails
    // straight at a speed that holds or changes foreseeably.
    // `seen` is the velocity its moves over the last second show (its body's
    // until then): a ship pressed against an obstacle has a body that says
    // it moves while it stays put, and is not judged to sail straight.
    bool Judge(const BattleView::UnitState& state, double now, Motion& motion, engine::Vector3& seen);
    // A static unit's velocity over the last second, from where it was seen.
    engine::Vector3 Drifting(const BattleView::UnitState& state, double now);

    // One frame against aircraft with a gun: the nearest flying enemy led in
    // three dimensions, the trigger held while the gun is on the lead.
    void PlayGun(Game::Weapons::IGunController& gun, engine::Vector3 muzzle, engine::Vector3 pointing, double now);
    // Asks for the gun a player would pick now, through the gun switch.
    void PickGun(const std::vector<BattleView::UnitState>& units, const std::string& current, double now);
    // An aircraft's velocity over the last moments, from where it was seen.
    engine::Vector3 Flying(const BattleView::UnitState& state, double now);
    // Ends a burst of the gun and tells it.
    void EndBurst();
    // Takes both hands off: the burst ended, the fire finger lifted, the
    // stick centred and the aim forgotten.
    void LetGo();
    // Taps the ability buttons that are ready, while an enemy is left.
    void UseAbilities(const std::vector<BattleView::UnitState>& units, engine::Vector3 muzzle, engine::Vector3 pointing,
                      double now);
    // While the skip bombing's top view is up: taps the marker of the enemy
    // ship with the most health left, then the fire button once it is
    // marked; false when the top view is not up.
    bool AnswerSkipBombing(double now);
    // The abilities' sight (the aim selection) is on an enemy ship.
    static bool ShipInSight(Game::Core::UIManager& ui);
    // Drags the top view with a finger on the sea so that the marker comes
    // toward the middle of the screen.
    void PanTowards(engine::GameObject& marker);
    // Lifts the panning finger; false when none was down.
    bool LiftPanFinger();
    // Steers a guided shot onto its ship with the stick; false when no
    // guidance runs.
    bool Guide();

    bool Ready(Game::Weapons::IGunController& gun) const;
    // The loaded torpedo's speed and life; false with nothing loaded.
    bool Torpedo(Game::Weapons::IGunController& gun, float& speed, float& lifeTime) const;
    // The stick's deflection: sideways turns, up and down pitches.
    void Steer(float turn, float pitch);
    // Whether the launcher's pitch has stayed put for a while although the
    // stick pushes it: it is at the end of its travel.
    bool PitchSettled(float elevation, double now);
    // Degrees above the horizontal.
    static float Elevation(engine::Vector3 direction);
    void PressFire(bool pressed);

    BattleView& _view;
    const void* _subscribedBus = nullptr;
    kit::CompositeDisposable _subscriptions;
    std::vector<Engagement> _engagements;
    std::vector<Track> _tracks;
    std::vector<Drift> _drifts;
    std::vector<Drift> _flights;
    // The gun asked for and when; the burst held on an aircraft.
    std::string _askedGun;
    double _askedAt = -1.0e9;
    struct Burst {
        std::string TargetName;
        std::string Ammunition;
        int Rounds = 0;
        float Bearing = 0.0f;
        float Elevation = 0.0f;
        float Range = 0.0f;
    };
    std::optional<Burst> _burst;
    int _bursts = 0;
    bool _tryEachAmmunition = false;
    bool _spendTorpedoes = false;
    // In a tutorial it does as the lesson says: the ship nearest its view
    // first, and no other ship while a torpedo is on its way.
    bool _oneShipAtATime = false;
    engine::Ref<Game::Units::CoreGameUnit> _lessonTarget;
    // The lead on the aircraft last frame, to keep up with its move.
    struct Lead {
        const Game::Units::CoreGameUnit* Target = nullptr;
        double At = 0.0;
        float Bearing = 0.0f;
        float Elevation = 0.0f;
    };
    std::optional<Lead> _lead;
    double _lastRoundAt = 0.0;
    bool _nextAmmunition = false;
    double _abilityTappedAt = -1.0e9;
    // An ability for the ship in the sight waits: the view is raised, since
    // when, and until when it rests after a while without a ship in it.
    bool _raiseSight = false;
    double _sightRaisedSince = -1.0;
    double _sightRestUntil = -1.0e9;
    bool _sweepUp = true;
    double _sweptAt = -1.0e9;
    // The ship picked on the skip bombing's top view, and the planes sent.
    Game::Units::CoreGameUnit* _skipBombTarget = nullptr;
    bool _skipBombFired = false;
    double _skipBombTappedAt = -1.0e9;
    // Where the finger panning the top view is, while it is down.
    std::optional<engine::Vector2> _panFinger;
    engine::Engine* _panEngine = nullptr;
    // The ship of the last torpedo shot: a guided one is steered onto it.
    engine::Ref<Game::Units::CoreGameUnit> _guidedTarget;
    bool _guidingSaid = false;
    std::optional<Aim> _aim;
    // The aim of the shot the fire button was pressed for, until it fires.
    std::optional<Aim> _pressedFor;
    bool _pressed = false;
    // The fire button's path while the player's finger holds it.
    std::string _heldPath;
    std::string _saidFireButton;
    std::string _lastRefusal;
    bool _noStickSaid = false;
    bool _noFireButtonSaid = false;
    Game::Core::UI::JoystickThumb _thumb;
    engine::Vector2 _stick{0.0f};
    float _pitchSeen = 0.0f;
    double _pitchSeenAt = 0.0;
    int _shots = 0;
    // The level's start counts as a shot: patience starts there.
    double _lastShotAt = 0.0;
    bool _playing = false;
};

} // namespace app
