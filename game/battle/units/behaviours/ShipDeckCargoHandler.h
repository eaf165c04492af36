#pragma once

#include <array>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
} // namespace engine

namespace kit {
class DiContainer;
}

namespace Game::Units {

// The cargo on a ship's deck. A torpedo hit throws the pieces near it off the
// deck by physics (each then watched for the water by its HitWaterView), and
// on models set up for it a fixed set of containers flies off along scripted
// arcs, each reporting its loss when it lands.
class ShipDeckCargoHandler : public engine::MonoBehaviour {
public:
    struct CargoReactionParams {
        // The impulse at the impact point.
        float ImpactPower = 0.0f;
        // World units the impact reaches.
        float ImpactRange = 0.0f;
        // (min, max) of the mass a thrown piece gets.
        engine::Vector2 MassRangePerItem{1.0f, 1.0f};

        CargoReactionParams() = default;
        CargoReactionParams(float impactPower, float impactRange, float massMin, float massMax)
            : ImpactPower(impactPower), ImpactRange(impactRange), MassRangePerItem(massMin, massMax) {}
    };

    // The scripted flight: seconds, spread, arc height, spin and the pause
    // before the containers go back.
    static constexpr float FlightMinDuration = 2.5f;
    static constexpr float FlightMaxDuration = 4.0f;
    static constexpr float FlightSpread = 120.0f;
    static constexpr float FlightLandingHeight = -4.0f;
    static constexpr float ArcMinHeight = 15.0f;
    static constexpr float ArcMaxHeight = 30.0f;
    static constexpr int SpinMinDegrees = 90;
    static constexpr int SpinMaxDegrees = 1080;
    static constexpr float EndPause = 1.0f;
    // Degrees per second squared of a thrown piece's tumble.
    static constexpr float TumbleAcceleration = 720.0f;

    ShipDeckCargoHandler() = default;
    ShipDeckCargoHandler(const ShipDeckCargoHandler& other);
    ~ShipDeckCargoHandler() override;

    void Inject(kit::DiContainer& container);

    // Editor values. Without pieces, every rigid body below the handler is one.
    void SetRigidBodies(const std::vector<engine::Rigidbody*>& bodies);
    void SetParams(const CargoReactionParams& params) { _params = params; }
    void SetSequentialAnimation(bool useSequentialAnims, const std::vector<engine::Transform*>& animatedAssets);
    void SetImpactFeedback(engine::GameObject* impactFeedback);

    // A torpedo hit at `impactPos` while the ship is alive.
    void ImpactCargo(engine::Vector3 impactPos);
    void PrepareRbCargo();
    void PlaySequentialAnimation();
    // The end of the scripted flight: every container off and back at the
    // local position it had when the last impact came.
    void ResetAnimatedAssets();

    const CargoReactionParams& Params() const { return _params; }
    bool IsFlightRunning() const { return _seqWasStarted; }
    const std::vector<engine::Vector3>& CachedPositions() const { return _cachedPositions; }
    std::vector<engine::Rigidbody*> RigidBodies() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    kit::SignalBus* _bus = nullptr;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidBodies;
    CargoReactionParams _params;
    bool _useSequentialAnims = false;
    std::vector<engine::Ref<engine::Transform>> _animatedAssets;
    engine::Ref<engine::GameObject> _impactFeedback;
    engine::Transient<kit::Sequence> _seq;
    std::vector<engine::Vector3> _cachedPositions;
    std::array<engine::Vector3, 3> _containerPath{};
    bool _seqWasStarted = false;
};

} // namespace Game::Units
