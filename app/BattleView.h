#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace kit::ecs {
class World;
}
namespace Game {
class MissionManager;
}
namespace Game::Units {
class CoreGameUnit;
class GameBootstrap;
class IUnitsContainer;
class ParatrooperView;
class ShipGameUnit;
} // namespace Game::Units
namespace Game::Player {
class PlayerVehicle;
}
namespace Game::Weapons {
class IGunController;
class IHaveHealthPoints;
class PlayerGunSystemsManager;
class PlayerVehicleInitializationHandler;
class ProjectileBase;
} // namespace Game::Weapons

namespace app {

// The runner's eyes on the battle: what an observer of the running mission
// (the scripted player, a picture of the scene) reads each frame. It looks
// the mission scene's services up through the scene-context registry at the
// start of every frame (a reload of the game brings new containers) and
// keeps the level's units by reference from the frame they spawn, so a sunk
// ship is still seen while its wreck floats, and a unit whose object went
// is skipped rather than read.
//
// What it hands out is good for the frame it is read in: the level's
// objects come and go with its loads and unloads, so keep none of it across
// frames. Outside a mission everything is null or empty.
class BattleView {
public:
    // One unit of the level as it is this frame.
    struct UnitState {
        Game::Units::CoreGameUnit* Unit = nullptr;
        // The unit's type and its place among the level's units
        // ("Destroyer 1"): the same from run to run, unlike instance ids.
        std::string Name;
        bool Enemy = false;
        // A ship (naval), not a plane or a static object.
        bool Ship = false;
        // A plane, or what flies or falls through the air (paratroopers).
        bool Aerial = false;
        bool Alive = false;
        int Health = 0;
        int BaseHealth = 0;
        engine::Vector3 Position{0.0f};
        // Metres per second; zero for a unit without a body.
        engine::Vector3 Velocity{0.0f};
        // Degrees about the vertical, see HeadingOf.
        float Heading = 0.0f;
        // A ship's hull over the water: its length along the heading and its
        // beam, in metres; zero for a unit that is no ship.
        float Length = 0.0f;
        float Beam = 0.0f;
        // The authored route, in world coordinates (the unit's own list).
        const std::vector<engine::Vector3>* Route = nullptr;
        // The path a ship sails to the route point it heads for, as its
        // navigation last found it (world points); null before the first.
        const std::vector<engine::Vector3>* Path = nullptr;
        // A static unit (an island, a port, a mine, an iceberg), and how
        // far its solid colliders reach from its position over the water;
        // 0 once none is left (a shattered iceberg).
        bool Static = false;
        float Radius = 0.0f;
    };

    // One projectile out of its pool this frame.
    struct ProjectileState {
        Game::Weapons::ProjectileBase* Projectile = nullptr;
        // The blueprint's identifier ("BasicTorpedoHead").
        std::string Identifier;
        bool FiredByPlayer = false;
        engine::Vector3 Position{0.0f};
        engine::Vector3 Velocity{0.0f};
    };

    explicit BattleView(engine::Engine& engine);
    ~BattleView();
    BattleView(const BattleView&) = delete;
    BattleView& operator=(const BattleView&) = delete;

    // The mission scene's container and bus (its own signals and, through
    // it, the project's); null outside the mission scene.
    kit::DiContainer* MissionContainer() const { return _mission; }
    kit::SignalBus* MissionBus() const { return _missionBus; }
    Game::MissionManager* Mission() const { return _missionManager; }
    // A level of the mission is being played.
    bool LevelOngoing() const;
    Game::Units::IUnitsContainer* UnitsContainer() const { return _units; }
    // The battle world: the navigation quadtree and the level's record.
    Game::Units::GameBootstrap* Bootstrap() const { return _bootstrap; }
    // The player's vehicle of the level; null between levels.
    Game::Player::PlayerVehicle* Vehicle() const;
    // The gun the fire button pulls; null before the guns are fitted.
    Game::Weapons::IGunController* CurrentGun() const;
    // The identifiers of the guns the vehicle carries that work in this
    // level, in the order the gun switch goes through them.
    std::vector<std::string> ActiveGuns() const;
    // The level being played ends when its last torpedo is fired (a cargo
    // hunt): its torpedoes are its clock, not its means to sink ships.
    bool TorpedoesEndTheLevel() const;
    // The level being played is a tutorial: it teaches one ship at a time.
    bool IsTutorial() const;

    // Every unit of the level whose object still exists, sunk ones
    // included, in the order they spawned.
    std::vector<UnitState> Units() const;
    // A unit's state as Units() reports it; its name from its place, its
    // path from `world` (the level's entity world) when given.
    static UnitState StateOf(Game::Units::CoreGameUnit& unit, size_t place, kit::ecs::World* world = nullptr);
    // The name Units() gives the unit, or "" for one it has not seen.
    std::string NameOf(const Game::Units::CoreGameUnit* unit) const;
    // The projectiles out of their pools (fired, not yet back).
    std::vector<ProjectileState> ProjectilesInFlight() const;

    // Degrees about the vertical of a direction over the water: 0 along +z,
    // 90 along +x, in [0, 360).
    static float HeadingOf(engine::Vector3 direction);

    // Looks everything up again and takes in the units spawned since; the
    // view does it itself first thing every frame.
    void Refresh();

private:
    kit::PhaseHook _refresh;
    kit::DiContainer* _mission = nullptr;
    kit::SignalBus* _missionBus = nullptr;
    Game::MissionManager* _missionManager = nullptr;
    Game::Units::IUnitsContainer* _units = nullptr;
    Game::Units::GameBootstrap* _bootstrap = nullptr;
    Game::Weapons::PlayerGunSystemsManager* _guns = nullptr;
    Game::Weapons::PlayerVehicleInitializationHandler* _vehicles = nullptr;
    // One unit of the level as the view met it: what stays the same while
    // its object lives is found once, not in every frame's reads.
    struct Seen {
        engine::Ref<Game::Units::CoreGameUnit> Unit;
        std::string Name;
        Game::Units::ShipGameUnit* Ship = nullptr;
        const Game::Units::ParatrooperView* Trooper = nullptr;
        // Found again once destroyed or while there is none.
        engine::Ref<Game::Weapons::IHaveHealthPoints> Health;
    };
    static UnitState StateOf(Seen& seen, kit::ecs::World* world);
    static std::string NameFor(const Game::Units::CoreGameUnit& unit, size_t place);
    static UnitState Fill(Game::Units::CoreGameUnit& unit, std::string name, Game::Units::ShipGameUnit* ship,
                          const Game::Units::ParatrooperView* trooper, Game::Weapons::IHaveHealthPoints* health,
                          kit::ecs::World* world);
    void ForgetUnits();

    // The level's units in spawn order, each kept by a reference that knows
    // when its object is destroyed.
    mutable std::vector<Seen> _seen;
    // Where each unit is in `_seen`.
    std::unordered_map<const Game::Units::CoreGameUnit*, size_t> _places;
};

} // namespace app
