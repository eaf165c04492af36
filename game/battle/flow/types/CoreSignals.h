#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/MathTypes.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/player/types/BoosterOptionData.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/di/DiFwd.h"

namespace Game::Units {
class CoreGameUnit;
class Ship;
class ShipGameUnit;
} // namespace Game::Units

namespace Game::Weapons {
class Torpedo;
} // namespace Game::Weapons

namespace Game {

// The mission scene's signals, declared in the mission container. The units,
// torpedoes and projectiles they name are the sender's, alive while the
// signal is handled; a handler that keeps one must know how long it lives.
class CoreSignals {
public:
    // In this order, for the mission container and the shooting system's.
    static void DeclareSignals(kit::DiContainer& container);

    // The battle HUD was shown or hidden.
    struct TutorialVisibilitySignal {
        bool IsVisible = false;
        explicit TutorialVisibilitySignal(bool isVisible) : IsVisible(isVisible) {}
    };

    // A torpedo hit a unit.
    struct UnitHitSignal {
        Units::CoreGameUnit* Unit = nullptr;
        Weapons::Torpedo* Torpedo = nullptr;
        UnitHitSignal(Units::CoreGameUnit* unit, Weapons::Torpedo* torpedo) : Unit(unit), Torpedo(torpedo) {}
    };

    // A destroyed ship went under.
    struct UnitSunkSignal {
        UnitType Type = UnitType::None;
        Units::CoreGameUnit* Unit = nullptr;
        UnitSunkSignal(UnitType type, Units::CoreGameUnit* unit) : Type(type), Unit(unit) {}
    };

    // Asks the game controller to lose the level for this reason.
    struct GameLoseRequestSignal {
        ::Game::LoseType LoseType = ::Game::LoseType::None;
        explicit GameLoseRequestSignal(::Game::LoseType loseType) : LoseType(loseType) {}
    };

    // Follow this fatal torpedo to its target.
    struct KillCamRequestSignal {
        Weapons::Torpedo* Torpedo = nullptr;
        Units::Ship* Target = nullptr;
        KillCamRequestSignal(Weapons::Torpedo* torpedo, Units::Ship* target) : Torpedo(torpedo), Target(target) {}
    };

    struct KillCamEndRequestSignal {};
    // The cinematic camera is back on the game camera.
    struct KillCamEndedSignal {};

    struct ToggleCinematicUISignal {
        bool Enable = false;
        explicit ToggleCinematicUISignal(bool enable) : Enable(enable) {}
    };

    struct TogglePeriscopeSignal {
        bool IsEnabled = false;
        bool IsForced = false;
        float Delay = 0.0f; // seconds
        TogglePeriscopeSignal(bool isEnabled, bool isForced, float delay)
            : IsEnabled(isEnabled), IsForced(isForced), Delay(delay) {}
    };

    struct PlayNearMissSignal {
        bool IsMiss = false;
        explicit PlayNearMissSignal(bool isMiss) : IsMiss(isMiss) {}
    };

    struct TriggerScreenFlashSignal {};

    struct ToggleZoomUISignal {
        bool Enable = false;
        explicit ToggleZoomUISignal(bool enable) : Enable(enable) {}
    };

    // The result screens freeze the player's aim.
    struct CameraRotationFreezeSignal {};

    struct ApplyBoosterSignal {
        std::shared_ptr<MissionChunkData> ChunkData;
        Player::BoosterOptionData BoosterOption;
        ApplyBoosterSignal(std::shared_ptr<MissionChunkData> chunkData, Player::BoosterOptionData boosterOption)
            : ChunkData(std::move(chunkData)), BoosterOption(boosterOption) {}
        ::Game::BoosterType BoosterType() const { return BoosterOption.Type; }
    };

    // Extra torpedoes for a hard level.
    struct AddHardLevelTorpedoes {
        int32_t TorpedoesNum = 0;
        explicit AddHardLevelTorpedoes(int32_t torpedoesNum) : TorpedoesNum(torpedoesNum) {}
    };

    // Torpedoes bought in the pre-mission loadout.
    struct AddLoadOutTorpedosSignal {
        int32_t TorpedoCount = 0;
        explicit AddLoadOutTorpedosSignal(int32_t torpedoCount) : TorpedoCount(torpedoCount) {}
    };

    // A ship spotted a projectile coming at it. A value: equal when both
    // fields are, copied and taken apart as `auto [ship, projectile]`.
    struct ShipAlertedSignal {
        Units::ShipGameUnit* ShipGameUnit = nullptr;
        Weapons::IProjectile* AlertingProjectile = nullptr;

        ShipAlertedSignal(Units::ShipGameUnit* shipGameUnit, Weapons::IProjectile* alertingProjectile)
            : ShipGameUnit(shipGameUnit), AlertingProjectile(alertingProjectile) {}

        bool operator==(const ShipAlertedSignal&) const = default;
        size_t Hash() const;
        // "ShipAlertedSignal { ShipGameUnit = <unit>, AlertingProjectile =
        // <projectile> }". The record knows the two only by declaration, so
        // each is written as its address; a missing one as nothing.
        std::string ToString() const;
    };

    // The base of the reward-target family. None of them implements an
    // interface: each signal reaches the subscribers of its own type only,
    // and the reward panel subscribes to each kind.
    struct RequestDooberForCoreActionSignal {
        engine::Vector3 CargoPosition{0.0f};
        bool HasExtraFeedback = false;
        RequestDooberForCoreActionSignal(engine::Vector3 position, bool hasExtraFeedback)
            : CargoPosition(position), HasExtraFeedback(hasExtraFeedback) {}
    };
    struct BonusMissionPlaneDestroyedSignal : RequestDooberForCoreActionSignal {
        explicit BonusMissionPlaneDestroyedSignal(engine::Vector3 position)
            : RequestDooberForCoreActionSignal(position, false) {}
    };
    struct CargoDestroyedSignal : RequestDooberForCoreActionSignal {
        explicit CargoDestroyedSignal(engine::Vector3 position) : RequestDooberForCoreActionSignal(position, false) {}
    };
    struct ParatrooperKilledSignal : RequestDooberForCoreActionSignal {
        ParatrooperKilledSignal(engine::Vector3 position, bool hasExtraFeedback)
            : RequestDooberForCoreActionSignal(position, hasExtraFeedback) {}
    };
    struct CoreRewardTargetDestroyedSignal : RequestDooberForCoreActionSignal {
        CoreRewardTargetDestroyedSignal(engine::Vector3 position, bool hasExtraFeedback)
            : RequestDooberForCoreActionSignal(position, hasExtraFeedback) {}
    };
};

} // namespace Game

template <> struct std::hash<Game::CoreSignals::ShipAlertedSignal> {
    size_t operator()(const Game::CoreSignals::ShipAlertedSignal& signal) const { return signal.Hash(); }
};
