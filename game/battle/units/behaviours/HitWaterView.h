#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

namespace kit {
class DiContainer;
}

namespace Game::Units {

// Watches one deck cargo piece once an impact threw it: every few physics
// steps it looks whether the piece has reached the water, and then reports
// the lost cargo once, shows the splash and, after a while, switches the
// piece off unless an impact armed it again meanwhile.
class HitWaterView : public engine::MonoBehaviour {
public:
    static constexpr float DefaultSampleRate = 15.0f;

    HitWaterView() = default;
    HitWaterView(const HitWaterView& other);
    ~HitWaterView() override;

    void Inject(kit::DiContainer& container);
    void SetParts(engine::Rigidbody* rb, engine::GameObject* waterHitFeedback);
    // The world height of the water, the physics steps between two looks and
    // the seconds (real time) from the water entry to the switch-off.
    void SetValues(float waterLevelYPos, float sampleRate, float terminationDelay);

    // Arms the water check.
    void Init();
    bool IsChecking() const { return _isChecking; }
    // Whether the piece is at or below the water.
    bool CheckYPos() const;
    kit::Task<> OnHitsWaterAsync();

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    kit::SignalBus* _bus = nullptr;
    float _waterLevelYPos = 0.0f;
    float _sampleRate = DefaultSampleRate;
    engine::Ref<engine::GameObject> _waterHitFeedback;
    float _terminationDelay = 3.0f;
    engine::Ref<engine::Rigidbody> _rb;
    bool _isChecking = false;
    float _tick = 0.0f;
    engine::Transient<kit::Task<>> _waterEntry;
    engine::Transient<kit::CancellationTokenSource> _cts;
};

} // namespace Game::Units
