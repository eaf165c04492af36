#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace kit {
class DiContainer;
}

namespace Game::Weapons {
class IHaveHealthPoints;
}

namespace Game::Units {

class PlaneGameUnit;

// The older plane mover: flies its plane along the closed Catmull-Rom curve
// through the plane's move points, at a constant speed along the curve,
// banking into the turns. It moves only while the level runs: from its start
// (or a resume) to its end or a pause.
class BezierMover : public engine::MonoBehaviour {
public:
    // The parameter search stops once its interval is this narrow.
    static constexpr float BisectionTolerance = 0.0001f;
    // Enough halvings of [time, time + 1] to pass the tolerance (2^-14 is
    // below it); a bound, so a parameter without that many digits cannot
    // keep the search going.
    static constexpr int MaxBisections = 32;
    static constexpr float TangentStep = 0.001f;
    // How far ahead along the curve the banking looks.
    static constexpr float LookAhead = 0.15f;
    // A wreck this far below the sea has no more use for its mover.
    static constexpr float WreckDepth = -5.0f;

    BezierMover() = default;
    BezierMover(const BezierMover& other);
    ~BezierMover() override;

    void Inject(kit::DiContainer& container);
    // Authoring: the plane it flies (else the first among its parents).
    void SetPlane(PlaneGameUnit* plane);

    // The curve's point at parameter t: its integer part picks the segment
    // (wrapping round the points), its fraction the place in it. Without
    // move points, the mover's own position.
    engine::Vector3 Position(float t) const;
    // The curve's control points: the plane's move points.
    const std::vector<engine::Vector3>& Points() const;
    // The plane as a health holder; null without one.
    Weapons::IHaveHealthPoints* Plane() const;
    bool IsActive() const { return _isActive; }

    // Editor values: units per second along the curve, the banking strength.
    float Speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    float TiltAmount() const { return _tiltAmount; }
    void SetTiltAmount(float value) { _tiltAmount = value; }
    // The curve parameter, also the start one. Kept within one lap of the
    // curve as the plane flies, which changes no position.
    float time = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Advance(float step);
    void WrapTime();

    engine::Ref<PlaneGameUnit> _planeGameUnit;
    float _speed = 1.0f;
    float _tiltAmount = 1.0f;
    bool _isActive = false;
    kit::SignalBus* _signalBus = nullptr;
    engine::Transient<kit::CompositeDisposable> _subscriptions;
};

} // namespace Game::Units
