#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Units {

// The authored values of the behaviours a unit model may carry, each a member
// of the unit model file (UnitModelData) that its builder reads; the
// defaults are the components' own.

// "Ship" models: the deck cargo a torpedo hit throws. Pieces and containers
// are placed in the cargo's own space (the hull's: x across, y up, z along).
struct DeckCargoModelData {
    bool HasCargoOnDeck = false;
    float ImpactPower = 0.0f;
    float ImpactRange = 0.0f;
    float MassMin = 1.0f;
    float MassMax = 1.0f;
    // Boxes thrown by physics.
    std::vector<engine::Vector3> Pieces;
    engine::Vector3 PieceSize{2.0f, 2.0f, 2.0f};
    // Containers that fly off along scripted arcs.
    bool UseSequentialAnims = false;
    std::vector<engine::Vector3> Containers;
    engine::Vector3 ContainerSize{2.5f, 2.5f, 6.0f};
    // The water watch of each piece: the water's height, the physics steps
    // between two looks, and the seconds until a piece in the water goes.
    float WaterLevelYPos = 0.0f;
    float SampleRate = 15.0f;
    float TerminationDelay = 3.0f;

    static void Describe(kit::TypeBuilder<DeckCargoModelData>& type);
};

// "Ship" models: the crew an explosion throws overboard. No figures, no crew.
struct CrewModelData {
    int32_t Count = 0;
    // Where the spawner sits on the ship, and its values.
    engine::Vector3 Position{0.0f};
    float SpawnChance = 0.8f;
    engine::Vector3 SpawnBounds{1.0f, 1.0f, 1.0f};
    float ExplosionForce = 5.0f;
    float ExplosionSize = 1.0f;
    engine::Vector3 ExplosionPosition{0.0f};
    bool Bleeding = false;

    static void Describe(kit::TypeBuilder<CrewModelData>& type);
};

// Models that carry paratroopers (the paratrooper plane): how they drop
// them. No troopers per sweep, no controller.
struct ParatrooperReleaseModelData {
    int32_t TroopCountPerSweep = 0;
    float DropInterval = 1.0f;
    float DeploymentInterval = 10.0f;
    bool DeployOnStartWithDelay = false;
    float InitDelay = 5.0f;

    static void Describe(kit::TypeBuilder<ParatrooperReleaseModelData>& type);
};

// One key of an authored curve.
struct CurveKeyData {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    static void Describe(kit::TypeBuilder<CurveKeyData>& type);
};

// "Paratrooper" models: the fall and the two hit boxes (boxes in the
// trooper's space).
struct ParatrooperModelData {
    float FallSpeed = 5.0f;
    std::vector<CurveKeyData> FallCurve;
    float ApplyCurveUntil = 2.0f;
    engine::Vector3 BodyCenter{0.0f, 1.0f, 0.0f};
    engine::Vector3 BodySize{1.0f, 2.0f, 1.0f};
    engine::Vector3 ParachuteCenter{0.0f, 5.0f, 0.0f};
    engine::Vector3 ParachuteSize{5.0f, 1.5f, 5.0f};
    // Seconds a trooper that came down in the water stays before it goes.
    float WaterLandingStay = 3.0f;

    static void Describe(kit::TypeBuilder<ParatrooperModelData>& type);
};

} // namespace Game::Units
