/*
 * Plays a shell's sounds and ends its flight on contact. Enabling the object plays the firing
 * sound; a trigger contact with land or ocean kills the tweens on its transform. Land ends there,
 * while the ocean also starts the splash and a task that waits it out before switching the object
 * off. OnWaterHit is called without waiting for that task.
 */
#include "game/battle/units/behaviours/ShipProjectileView.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweens.h"

namespace Game::Units {
namespace {

// Frame by frame while the splash still exists and plays, then the end.
kit::Task<> AwaitSplash(engine::Ref<engine::ParticleSystem> splash, std::function<void()> onComplete) {
    // The reference is tested again each frame, since the splash can be destroyed during the wait;
    // a missing one skips the loop and goes straight to the callback.
    while (splash && splash->isPlaying()) {
        co_await kit::NextFrame(kit::Phase::Update);
    }
    if (onComplete) {
        onComplete();
    }
}

} // namespace

// A copy is a new shell: no callback of the one it was copied from.
ShipProjectileView::ShipProjectileView(const ShipProjectileView& other)
    : engine::MonoBehaviour(other),
      engine::ITriggerHandler(other),
      _pitchRange(other._pitchRange),
      _volumeRange(other._volumeRange),
      _oceanTag(other._oceanTag),
      _contactWaterParticle(other._contactWaterParticle),
      _audioSource(other._audioSource),
      _waterContactSfx(other._waterContactSfx),
      _shellSfx(other._shellSfx) {}

ShipProjectileView::~ShipProjectileView() = default;

void ShipProjectileView::SetParts(const Parts& parts) {
    _contactWaterParticle = parts.ContactWaterParticle;
    _audioSource = parts.AudioSource;
    _waterContactSfx = parts.WaterContactSfx;
    _shellSfx = parts.ShellSfx;
}

bool ShipProjectileView::IsActive() const {
    return gameObject()->activeSelf();
}

void ShipProjectileView::OnEnable() {
    PlayProjectileSfx(_shellSfx.Get());
}

void ShipProjectileView::OnDestroy() {
    StopFlight();
    OnWaterHit = nullptr;
    _tasks->KillAll();
}

// Each sound takes two draws from the shared generator, pitch before volume; without an audio
// source it returns before drawing any.
void ShipProjectileView::PlayProjectileSfx(engine::AudioClip* clip) {
    engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) {
        return;
    }
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    source->pitch = random.Range(_pitchRange.Min, _pitchRange.Max);
    source->volume = random.Range(_volumeRange.Min, _volumeRange.Max);
    source->PlayOneShot(clip);
}

void ShipProjectileView::PlayWaterContactFX(std::function<void()> onComplete) {
    PlayProjectileSfx(_waterContactSfx.Get());
    if (engine::ParticleSystem* splash = _contactWaterParticle.Get()) {
        splash->Play(true);
    }
    _tasks->Run(AwaitSplash(_contactWaterParticle, std::move(onComplete)), "ShipProjectileView.Splash");
}

void ShipProjectileView::HideProjectile() {
    gameObject()->SetActive(false);
}

// Stops only movement run as tweens on this transform.
void ShipProjectileView::StopFlight() {
    kit::Tweens::Kill(transform());
}

void ShipProjectileView::OnTriggerEnter(engine::Collider* other) {
    if (other == nullptr) {
        return;
    }
    // Land returns before the ocean branch, so neither the splash nor OnWaterHit follows.
    if (other->CompareTag(LandTag)) {
        StopFlight();
        return;
    }
    if (!other->CompareTag(_oceanTag)) {
        return;
    }
    StopFlight();
    // The callback can run frames later, so it holds a reference it can test instead of a bare
    // `this`.
    engine::Ref<ShipProjectileView> self(this);
    PlayWaterContactFX([self] {
        if (ShipProjectileView* view = self.Get()) {
            view->HideProjectile();
        }
    });
    // A copy: the callback may stop the fire, which clears this one.
    if (std::function<void()> onWaterHit = OnWaterHit) {
        onWaterHit();
    }
}

} // namespace Game::Units
