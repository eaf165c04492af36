#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"

namespace engine {

// A navigation agent as the game drives it: a destination, speed, angular
// speed, acceleration, stopping distance and braking, with the velocity and
// remaining distance the game reads back.
//
// The headless engine has no navigation mesh: the agent steers straight for
// its destination over open water (the ships that use one sail decorative
// loops at sea), in the horizontal plane at its own height. Each frame, once
// started, it accelerates towards the speed (or brakes, within the stopping
// distance and, with auto-braking, when it could not otherwise stop there),
// moves its transform by its velocity over the frame's scaled time and turns
// towards its heading at the angular speed.
class NavMeshAgent : public Behaviour {
public:
    // Sets the goal; false (and nothing changes) for a non-finite point.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return _destination; }
    bool hasPath() const { return _motion->hasPath; }
    // Forgets the destination; the agent brakes to a stop.
    void ResetPath();

    float speed = 3.5f;
    // Degrees per second.
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool isStopped = false;
    // Off: the agent computes its motion but leaves the transform's position
    // or rotation to the game.
    bool updatePosition = true;
    bool updateRotation = true;

    Vector3 velocity() const { return _motion->velocity; }
    // Straight-line distance from the agent to its destination along the
    // ground plane; 0 without a destination.
    float remainingDistance() const;
    // Where the agent's simulation stands (the transform's position while
    // updatePosition is on).
    Vector3 nextPosition() const { return _motion->position; }

    // Moves the agent to a place at once, with no velocity.
    void Warp(Vector3 position);

protected:
    void OnEnable() override;
    void EngineUpdate() override;

private:
    struct Motion {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        bool hasPath = false;
        bool placed = false;
    };
    Vector3 _destination{0.0f};
    Transient<Motion> _motion;
};

} // namespace engine
