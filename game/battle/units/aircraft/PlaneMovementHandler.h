#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/util/scene/TransformData.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"

namespace engine {
class Rigidbody;
}

namespace Game::Weapons {
class IHaveHealthPoints;
}

namespace Game::Units {

// How a plane of the newer movement flies, from its asset.
struct PlaneMovementParameters {
    // Units per second: the speed cap and the thrust scale.
    float maxMovementSpeed = 0.0f;
    // Degrees per second: the turn rate limit and the bank's fastest change.
    float maxAngularSpeed = 0.0f;
};

// Flies an enemy plane of the newer movement: its users queue destinations
// (a position and the heading to pass it in) and set a throttle; every
// physics step it steers the plane's body along a curved path to the current
// destination with a small flight model (turn rate limit, banking, smoothed
// throttle, drag that grows with speed and turning, gravity offset, speed
// cap), and says when the last destination has been reached.
class PlaneMovementHandler : public engine::MonoBehaviour {
public:
    using TransformData = Util::Helpers::TransformData;

    static constexpr size_t DestinationCapacity = 32;
    // The share of the requested throttle a plane flying straight keeps at
    // least, and the floor the applied throttle never goes under.
    static constexpr float CruiseThrottle = 0.4f;
    static constexpr float MinimumThrottle = 0.3f;
    static constexpr float ThrottleSmoothTime = 0.075f;
    static constexpr float ThrottleMaxRate = 0.5f;
    static constexpr float MaxBankAngle = 75.0f;
    static constexpr float AngularDamping = 0.675f;
    // A point counts as reached this far ahead, more when the plane flies
    // past it at an angle (up to 60 degrees).
    static constexpr float ReachRadius = 75.0f;
    static constexpr float ReachRadiusAtAngle = 45.0f;
    // Ahead of a plane that has nowhere to go.
    static constexpr float StraightAheadDistance = 200.0f;

    // The points to the current destination: a cubic Bezier curve from the
    // plane, leaving along its flight, to the destination, arriving along its
    // heading, cut into points about 165 units apart. The curve is built on
    // one spline per engine, one path at a time; each path keeps its queue.
    class Path {
    public:
        static constexpr size_t PointCapacity = 16;
        static constexpr float PointSpacing = 165.0f;

        // What the last GeneratePath worked out, in the order it did.
        struct Shape {
            engine::Vector3 StartDirection{0.0f};
            engine::Vector3 EndDirection{0.0f};
            float Angle = 0.0f;
            bool HasCrossing = false;
            engine::Vector3 Crossing{0.0f};
            float Curviness = 0.0f;
            float StartHandle = 0.0f;
            float EndHandle = 0.0f;
            int SampleRate = 0;
            float Length = 0.0f;
            int PointCount = 0;
        };

        Path();

        // Refills the queue for the plane of `movementHandler` and the
        // destination `end`. Sample override 1: the destination alone (squad
        // followers); 0: the geometry decides; any other positive value: short
        // handles, and that sample rate to measure the curve.
        void GeneratePath(const PlaneMovementHandler& movementHandler, const TransformData& end, int sampleOverride);

        // The points still to fly, in order.
        std::span<const engine::Vector3> PointQueue() const;
        bool HasPoints() const { return _head < _points.size(); }
        engine::Vector3 Front() const { return _points[_head]; }
        void Pop();
        void Clear();
        const Shape& LastShape() const { return _shape; }

        // A flight direction with its climb or dive flattened: the vertical
        // part divided by the pitch angle (in degrees, once it is 1 or more).
        static engine::Vector3 FlattenedDirection(engine::Vector3 direction);

    private:
        void Push(engine::Vector3 point) { _points.push_back(point); }

        std::vector<engine::Vector3> _points;
        size_t _head = 0;
        Shape _shape;
    };

    PlaneMovementHandler() = default;
    PlaneMovementHandler(const PlaneMovementHandler& other);
    ~PlaneMovementHandler() override;

    PlaneMovementParameters MovementParameters;
    // Seconds the bank takes to settle.
    float rotationSmoothTime = 0.5f;

    engine::Rigidbody* Rigidbody() const;
    // Authoring; without one, the first rigid body among the children is taken.
    void SetRigidbody(engine::Rigidbody* body);

    bool IsActive() const { return _isActive; }
    // Flying means a body the physics moves; an inactive plane's body is
    // kinematic and hangs where it is. Without a body, nothing changes.
    void SetIsActive(bool value);
    float Throttle() const { return _throttle; }
    // Clamped to [0, 1].
    void SetThrottle(float value);
    // The throttle the flight step applies (smoothed, never under 0.3).
    float CurrentThrottle() const { return _currentThrottle; }

    engine::Vector3 TargetDestination() const { return _targetDestination; }
    void SetTargetDestination(engine::Vector3 value) { _targetDestination = value; }
    bool HasDestination() const { return _destinations->head < _destinations->items.size(); }
    bool HasPath() const { return _currentPath->HasPoints(); }
    std::span<const TransformData> DestinationQueue() const;
    const Path& CurrentPath() const { return *_currentPath; }

    // Appends; an empty queue starts the point at once.
    void AddDestination(const TransformData& point, int sampleOverride = 0);
    void AddDestination(std::span<const TransformData> points);
    // Empties the queue without abort notices, then adds.
    void SetDestination(const TransformData& point, int sampleOverride = 0);
    void SetDestination(std::span<const TransformData> points);
    // Tells OnDestinationAborted of every queued destination in queue order,
    // then empties the queue. The path's points stay but are not followed.
    void Clear();
    // The path to the head destination, and its first point as the target.
    void NextDestination(int sampleOverride);
    void NextPoint();

    kit::CallbackList<const TransformData&>& OnDestinationAborted() { return *_onDestinationAborted; }
    kit::CallbackList<>& OnAllDestinationsReached() { return *_onAllDestinationsReached; }

    // One flight step, run every physics step while the plane flies.
    // Allocates nothing; a path is made only when a destination starts.
    void UpdateMovement();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void DropHeadDestination();
    void ClearQueue();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<Weapons::IHaveHealthPoints> _owner;
    bool _hasOwner = false;
    bool _isActive = false;
    engine::Vector3 _targetDestination{0.0f};
    float _throttle = 1.0f;
    float _currentThrottle = 1.0f;
    float _zAngleVelocity = 0.0f;
    float _throttleChangeRate = 0.0f;
    engine::Transient<Path> _currentPath;
    // A vector read from its head: taking the head off allocates nothing, and
    // the storage is reused once the queue runs empty.
    struct Destinations {
        Destinations() { items.reserve(DestinationCapacity); }
        std::vector<TransformData> items;
        size_t head = 0;
    };
    engine::Transient<Destinations> _destinations;
    engine::Transient<kit::Disposable> _movementUpdateHandle;
    engine::Transient<kit::CallbackList<const TransformData&>> _onDestinationAborted;
    engine::Transient<kit::CallbackList<>> _onAllDestinationsReached;
};

} // namespace Game::Units
