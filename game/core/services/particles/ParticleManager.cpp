/*
 * Takes effect instances from the provider by id and wraps each in an entry that is shared between
 * the live list and the caller. A hook in the late phase updates the entries once a frame: first
 * following, then the link, then the despawn rule. An entry that ends gives its instance back
 * through the controller's Dispose and is dropped from the list in the same walk. The caller may
 * keep its reference longer, and the disposed flag then turns its calls into no-ops. Inject must
 * run before effects can be played, and Initialize before they are updated.
 */
#include "game/core/services/particles/ParticleManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/services/particles/ParticleControllerComponent.h"
#include "game/core/services/particles/ParticleProvider.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

namespace {
// Particles returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<engine::Ref<engine::ParticleSystem>> NoParticles;
} // namespace

// ---- one live effect ----

ParticleManager::ParticleUpdateData::ParticleUpdateData(ParticleControllerComponent& instance) : _instance(&instance) {}

const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleManager::ParticleUpdateData::Particles() const {
    ParticleControllerComponent* instance = _instance.Get();
    return _isDisposed || !instance ? NoParticles : instance->Particles();
}

IParticleReference& ParticleManager::ParticleUpdateData::WithInitialTransformData(
    const Util::Helpers::TransformData& data) {
    // After disposal the pool may have handed the instance to another effect, so an old reference
    // must not move it.
    if (ParticleControllerComponent* instance = _isDisposed ? nullptr : _instance.Get()) {
        instance->UpdateTransform(data);
    }
    return *this;
}

IParticleReference& ParticleManager::ParticleUpdateData::WithLifeTime(float seconds) {
    // Zero or a negative time leaves the current despawn rule as it is, so a caller can pass an
    // unset duration straight through.
    if (!_isDisposed && seconds > 0.0f) {
        _despawnType = ParticleDespawnType::Timer;
        _lifeTime = seconds;
        _timeLeft = seconds;
    }
    return *this;
}

IParticleReference& ParticleManager::ParticleUpdateData::WithManualDisposal() {
    if (!_isDisposed) {
        _despawnType = ParticleDespawnType::None;
    }
    return *this;
}

IParticleReference& ParticleManager::ParticleUpdateData::Follow(engine::Transform* transform,
                                                               ParticleAttachmentType attachmentType) {
    if (!_isDisposed) {
        _targetTransform = engine::Ref<engine::Transform>(transform);
        // A null transform switches following off, whatever attachment type came with it.
        _attachmentType = transform ? attachmentType : ParticleAttachmentType::None;
    }
    return *this;
}

IParticleReference& ParticleManager::ParticleUpdateData::Link(engine::GameObject* sceneObject) {
    if (!_isDisposed) {
        _linkedObject = engine::Ref<engine::GameObject>(sceneObject);
        // The flag tells "never linked" from "linked to something since destroyed": in both cases
        // the reference reads null, but only the second ends the effect.
        _hasLink = sceneObject != nullptr;
    }
    return *this;
}

void ParticleManager::ParticleUpdateData::Dispose() {
    if (_isDisposed) {
        return;
    }
    // Set before the instance is given back, so a nested Dispose from the action returns at once
    // and the instance isn't released twice.
    _isDisposed = true;
    if (ParticleControllerComponent* instance = _instance.Get()) {
        instance->Dispose();
    }
}

void ParticleManager::ParticleUpdateData::Update(float deltaTime) {
    if (_isDisposed) {
        return;
    }
    ParticleControllerComponent* instance = _instance.Get();
    if (!instance) {
        // Destroyed with its scene or by someone else: nothing to give back.
        _isDisposed = true;
        return;
    }

    // The target is read anew each frame and the type picks the parts copied: PR moves and turns
    // the effect but leaves its scale alone.
    if (_attachmentType != ParticleAttachmentType::None) {
        if (engine::Transform* target = _targetTransform.Get()) {
            const Util::Helpers::TransformData data(*target);
            switch (_attachmentType) {
            case ParticleAttachmentType::P: instance->UpdateTransformP(data); break;
            case ParticleAttachmentType::R: instance->UpdateTransformR(data); break;
            case ParticleAttachmentType::S: instance->UpdateTransformS(data); break;
            case ParticleAttachmentType::PR: instance->UpdateTransformPr(data); break;
            case ParticleAttachmentType::PS: instance->UpdateTransformPs(data); break;
            case ParticleAttachmentType::RS: instance->UpdateTransformRs(data); break;
            case ParticleAttachmentType::All: instance->UpdateTransform(data); break;
            case ParticleAttachmentType::None: break;
            }
        } else {
            // The followed object is gone: the effect stays where it was.
            _attachmentType = ParticleAttachmentType::None;
        }
    }

    // A link ends the effect under any despawn type, so it is checked ahead of the switch, where
    // manual disposal returns at once.
    if (_hasLink) {
        engine::GameObject* linked = _linkedObject.Get();
        if (!linked || !linked->activeInHierarchy()) {
            Dispose();
            return;
        }
    }

    switch (_despawnType) {
    case ParticleDespawnType::None:
        return;
    case ParticleDespawnType::Timer:
        _timeLeft -= deltaTime;
        if (_timeLeft <= 0.0f) {
            Dispose();
        }
        return;
    case ParticleDespawnType::ParticleDepletion: {
        _elapsed += deltaTime;
        const auto& systems = instance->Particles();
        if (systems.empty()) {
            Dispose();
            return;
        }
        int alive = 0;
        bool stillToCome = false;
        for (const engine::Ref<engine::ParticleSystem>& ref : systems) {
            const engine::ParticleSystem* system = ref.Get();
            if (!system) {
                continue;
            }
            alive += system->particleCount();
            // A delayed system counts as pending until the effect's own clock passes its delay:
            // with a delay of 0.5 s it still does at 0.48 s.
            if (system->isEmitting() || system->main().startDelay > _elapsed) {
                stillToCome = true;
            }
        }
        if (alive > 0) {
            _everEmitted = true;
            return;
        }
        // No particles before the first one was seen doesn't mean the effect is over, so it waits
        // while a system is emitting or delayed. With nothing left to come it ends without having
        // shown a particle.
        if (!_everEmitted && stillToCome) {
            return;
        }
        Dispose();
        return;
    }
    }
}

// ---- the manager ----

ParticleManager::ParticleManager() { _particles.reserve(32); }
ParticleManager::~ParticleManager() = default;

void ParticleManager::Inject(kit::DiContainer& container) { _provider = &container.Resolve<ParticleProvider>(); }

void ParticleManager::Initialize() {
    // The hook is kept in a member because resetting it is what ends the updates.
    _update = kit::MainLoop::Require().AddHook(kit::Phase::LateUpdate, UpdateOrder, [this] { UpdateParticles(); });
}

void ParticleManager::Dispose() { _update.Reset(); }

bool ParticleManager::CanPlay(const std::string& id) const { return _provider && _provider->HasParticle(id); }

std::shared_ptr<IParticleReference> ParticleManager::PlayParticle(const std::string& id) {
    ParticleControllerComponent* instance = nullptr;
    if (!_provider || !_provider->TryGetParticle(id, instance)) {
        return nullptr;
    }
    // Shared ownership lets the reference stay valid for the caller after the list has dropped the
    // entry.
    auto entry = std::make_shared<ParticleUpdateData>(*instance);
    _particles.push_back(entry);
    return entry;
}

bool ParticleManager::TryGetParticleInstance(const std::string& id, ParticleControllerComponent*& instance) {
    instance = nullptr;
    return _provider && _provider->TryGetParticle(id, instance);
}

void ParticleManager::UpdateParticles() {
    const float deltaTime = engine::Time::deltaTime();
    // In place and in order; an effect played by an update joins at the end
    // and is looked after in this same walk.
    size_t kept = 0;
    // Survivors are moved down over ended entries. With A, B, C and B ended, A stays at 0, C moves
    // from 2 to 1 and the resize to 2 cuts the rest. The size is read on each pass so that effects
    // added meanwhile are reached.
    for (size_t i = 0; i < _particles.size(); ++i) {
        // Indexed afresh after the update: giving an instance back may play
        // another effect and grow the list.
        _particles[i]->Update(deltaTime);
        // This also sweeps out entries their owner disposed between frames; until then LiveCount
        // still includes them.
        if (!_particles[i]->IsDisposed()) {
            if (kept != i) {
                _particles[kept] = std::move(_particles[i]);
            }
            ++kept;
        }
    }
    _particles.resize(kept);
}

} // namespace Game::Core
