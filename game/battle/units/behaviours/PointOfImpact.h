#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"
#include "kit/tween/Sequence.h"
#include "kit/tween/Tweener.h"

namespace engine {
class CapsuleCollider;
class Renderer;
class Rigidbody;
class Transform;
} // namespace engine

namespace Game::Units {

class Ship;
class ShipDeckCargoHandler;
class ShipGameUnit;

// What makes a ship's torpedo hits visible: a hit heels it towards the struck
// side (and, toward bow or stern, stores a pitch it shows only when sinking),
// throws its deck cargo while it sails, and once the ship has stopped it dives
// with its tilt while its hull darkens. Its draws come from the engine's
// ShipLurchRandom, never from the shared generator, so a seeded run heels
// every ship the same way and leaves the other draws of the game alone.
class PointOfImpact : public engine::MonoBehaviour, public engine::ICollisionHandler {
public:
    static constexpr const char* DepthColorShift = "_Depth_Color_Shift";
    static constexpr const char* TorpedoTag = "Torpedo";
    // The wait between the ship's stop and its dive.
    static constexpr float SinkStartDelay = 0.1f;
    // How far the dive goes past its eased part, and how long that takes.
    static constexpr float TailDepth = 50.0f;
    static constexpr float TailDuration = 3.0f;

    // What the unit's model lays out.
    struct Parts {
        Units::Ship* Ship = nullptr;
        Units::ShipGameUnit* ShipGameUnit = nullptr;
        engine::Transform* Transform = nullptr;
        engine::Rigidbody* Rigidbody = nullptr;
        engine::CapsuleCollider* ShipMainColider = nullptr;
        std::vector<engine::Renderer*> SubMeshRenderers;
    };

    PointOfImpact() = default;
    PointOfImpact(const PointOfImpact& other);
    ~PointOfImpact() override;

    void SetParts(const Parts& parts);
    void SetDeckCargo(bool hasCargoOnDeck, ShipDeckCargoHandler* handler);

    void OnCollisionEnter(const engine::Collision& collision) override;

    // A torpedo struck at `otherPosition`: the heel (and the stored pitch),
    // one frame later.
    kit::Task<> CalculateLurch(engine::Vector3 otherPosition);
    // The sinking: the dive, the tilt and the darkening, once.
    kit::Task<> DestroyFeedback();
    void HandleCargoReaction(engine::Vector3 impactPos);

    // Uniform draws from their ranges, on the lurch's own generator.
    float GetTimeRotateSide();
    float GetTimeRotateSternStem();
    float GetDrowningTime();
    float GetSternStemLurchAngle();
    float GetSideLurchAngle();
    float GetAliveSideLurchAngle();
    static float GetSignedAngle(float a) { return a > 180.0f ? a - 360.0f : a; }

    float SideLurch() const { return _sideLurch; }
    float SternStemLurch() const { return _sternStemLurch; }
    bool IsSinking() const { return *_sinkingStarted; }
    const kit::Sequence& DrowningSequence() const { return *_drowningSequence; }

    // The editor's ranges, each (min, max): degrees and seconds.
    struct Ranges {
        engine::Vector2 SternStemLurchAngle{30.0f, 90.0f};
        engine::Vector2 SternStemLurchTime{25.0f, 30.0f};
        engine::Vector2 AliveSideLurchAngle{5.0f, 15.0f};
        engine::Vector2 SideLurchAngle{20.0f, 90.0f};
        engine::Vector2 SideLurchTime{10.0f, 20.0f};
        engine::Vector2 DrowningTime{15.0f, 20.0f};
    };
    void SetRanges(const Ranges& ranges);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float Draw(engine::Vector2 range);
    void SetDepthColorShift(float value);
    void SetRoll(float roll);

    engine::Ref<Ship> _ship;
    engine::Ref<ShipGameUnit> _shipGameUnit;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::CapsuleCollider> _shipMainColider;
    std::vector<engine::Ref<engine::Renderer>> _subMeshRenderers;
    bool _hasCargoOnDeck = false;
    engine::Ref<ShipDeckCargoHandler> _deckCargoHandler;
    engine::Vector2 _minMaxSternStemLurchAngle{30.0f, 90.0f};
    engine::Vector2 _minMaxSternStemLurchTime{25.0f, 30.0f};
    engine::Vector2 _minMaxAliveSideLurchAngle{5.0f, 15.0f};
    engine::Vector2 _minMaxSideLurchAngle{20.0f, 90.0f};
    engine::Vector2 _minMaxSideLurchTime{10.0f, 20.0f};
    engine::Vector2 _minMaxDrowningTime{15.0f, 20.0f};

    float _sternStemLurch = 0.0f;
    float _sideLurch = 0.0f;
    engine::Transient<kit::Tweener> _rotateTweener;
    engine::Transient<kit::Sequence> _drowningSequence;
    engine::Transient<kit::Task<>> _destroyFeedbackCoroutine;
    engine::Transient<bool> _sinkingStarted;
    engine::Transient<std::vector<kit::Task<>>> _lurches;
    engine::Transient<kit::CancellationTokenSource> _cts;
};

} // namespace Game::Units
