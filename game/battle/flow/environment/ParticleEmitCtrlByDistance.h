#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

// Thins out a particle effect (a wake, a smoke trail) as it moves away from
// its anchor: every `_refreshRate` frames its emission is scaled by a factor
// from 1 at the near distance to 0 at the far one, never set below the
// particle floor, and at the disappear distance the trail objects are hidden
// for good and the rate over time (or the burst) goes to 0.
class ParticleEmitCtrlByDistance : public engine::MonoBehaviour {
public:
    enum class EmissionType : int32_t {
        rateOverLifeTime = 0,
        rateOverDistance = 1,
        bursts = 2,
    };

    // Scene data.
    EmissionType _emissionType = EmissionType::rateOverLifeTime;
    engine::Vector2 _minMaxDistance{0.0f, 200.0f};
    float _disappearDistance = 400.0f;
    float _minParticleLimit = 10.0f;
    int _refreshRate = 15;
    std::vector<engine::Ref<engine::GameObject>> _trailTiers;
    bool _useInitialPositionAsAnchor = false;
    engine::Ref<engine::Transform> _initialAnchorTransform;

    // 1 at or inside the near distance, 0 at or beyond the far one; 0 when
    // the two are the same.
    static float Factor(float distance, engine::Vector2 minMaxDistance);
    // The check the frames run every `_refreshRate` frames.
    void ApplyDistance();
    float DistanceFromAnchor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct State {
        int tick = 0;
        engine::Vector3 initialPos{0.0f};
        engine::Ref<engine::ParticleSystem> particles;
        float initialEmissionRateOvertime = 0.0f;
        float initialEmissionRateDistance = 0.0f;
        float initialEmissionRateBurst = 0.0f;
        bool isDataSet = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game
