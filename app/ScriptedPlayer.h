#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleView.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "kit/core/Disposable.h"

namespace Game::Units {
class CoreGameUnit;
}
namespace Game::Weapons {
class IGunController;
class PlayerFiredSignal;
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
// Each frame it takes the nearest enemy ship not already waiting for a
// torpedo, works out where ship and torpedo meet (the ship's velocity, the
// torpedo's speed from its stats), turns the launcher onto that bearing and
// fires once the launcher is ready and on it, and the torpedo's life lasts
// the run (after Patience seconds without a shot, also when it does not). A
// ship fired at waits for its torpedo: a hit or the torpedo's expected run
// plus a margin frees it for another shot. Every shot is a "[Battle]" line in game time: its number,
// the ammunition, the target, the bearing and the range.
class ScriptedPlayer {
public:
    // Degrees off the lead bearing within which the launcher fires.
    static constexpr float FireTolerance = 0.75f;
    // The error at which the stick is pushed all the way: closer in, it
    // eases off, so the turn settles instead of swinging past.
    static constexpr float FullStickError = 20.0f;
    // The share of a torpedo's life its run to the meeting point may take.
    static constexpr float ReachShare = 0.9f;
    // Seconds without a shot after which a ship out of reach is fired at
    // all the same.
    static constexpr double Patience = 20.0;
    // Seconds a ship fired at waits beyond its torpedo's expected run.
    static constexpr double MissMargin = 3.0;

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

private:
    struct Engagement {
        engine::Ref<Game::Units::CoreGameUnit> Target;
        double Until = 0.0;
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
    std::optional<BattleView::UnitState> ChooseTarget(engine::Vector3 from) const;
    bool Ready(Game::Weapons::IGunController& gun) const;
    // The loaded torpedo's speed and life; false with nothing loaded.
    bool Torpedo(Game::Weapons::IGunController& gun, float& speed, float& lifeTime) const;
    void Steer(float input);
    void PressFire(bool pressed);

    BattleView& _view;
    const void* _subscribedBus = nullptr;
    kit::CompositeDisposable _subscriptions;
    std::vector<Engagement> _engagements;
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
