#pragma once

#include <functional>
#include <string>

#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace Game::Units {

// A shell of a ship's artillery as it is seen and heard: each time it is
// switched on it plays its firing sound; on land it stops where it is and
// stays shown; in the ocean it stops, splashes, hides once the splash is
// over and tells OnWaterHit. It deals no damage of its own.
class ShipProjectileView : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    static constexpr const char* LandTag = "Land";

    struct Range {
        float Min = 0.0f;
        float Max = 0.0f;
    };

    // The parts a model authors.
    struct Parts {
        engine::ParticleSystem* ContactWaterParticle = nullptr;
        engine::AudioSource* AudioSource = nullptr;
        engine::AudioClip* WaterContactSfx = nullptr;
        engine::AudioClip* ShellSfx = nullptr;
    };

    ShipProjectileView() = default;
    ShipProjectileView(const ShipProjectileView& other);
    ~ShipProjectileView() override;

    void SetParts(const Parts& parts);

    bool IsActive() const;
    // Pitch and volume drawn from their ranges, then the clip once.
    void PlayProjectileSfx(engine::AudioClip* clip);
    // The splash sound and effect; `onComplete` once the effect has played
    // out (at once when there is none).
    void PlayWaterContactFX(std::function<void()> onComplete);
    void HideProjectile();

    void OnTriggerEnter(engine::Collider* other) override;

    // Run when the shell touches the ocean; the artillery sets it per shot.
    std::function<void()> OnWaterHit;

    Range _pitchRange{0.9f, 1.1f};
    Range _volumeRange{0.05f, 0.1f};
    std::string _oceanTag = "Ocean";

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StopFlight();

    engine::Ref<engine::ParticleSystem> _contactWaterParticle;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioClip> _waterContactSfx;
    engine::Ref<engine::AudioClip> _shellSfx;
    engine::Transient<kit::TaskGroup> _tasks;
};

} // namespace Game::Units
