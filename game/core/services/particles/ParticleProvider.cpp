/*
 * Builds a pool of effect instances lazily and hands instances out by id. The public calls, apart
 * from Inject and Dispose, run Build on first use, which settles on a particle container and fills
 * the pool with its templates. Spawned instances get a callback that returns them to the same pool
 * when they are disposed. Inject has to come before the first request, because Build reads the
 * injected container only once.
 */
#include "game/core/services/particles/ParticleProvider.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/services/particles/ParticleContainer.h"
#include "game/core/services/particles/ParticleControllerComponent.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

using Pool = PoolingSystem::source::Pools::MultiComponentPool<ParticleControllerComponent>;

ParticleProvider::ParticleProvider() = default;
ParticleProvider::~ParticleProvider() = default;

void ParticleProvider::Inject(kit::DiContainer& container) { _container = container.TryResolve<ParticleContainer>(); }

void ParticleProvider::Build() {
    // Set before the work, so a build that finds no container is not tried again and its error is
    // logged once.
    _built = true;
    if (!_container) {
        // Read when the first effect is asked for, not when the container
        // starts: a container that plays no effect never needs the asset.
        _shipped = ParticleContainer::GetInstance();
        // _container is a plain pointer; _shipped keeps the asset alive behind it.
        _container = _shipped.get();
    }
    // Made before the container check, so Spawn and HasTemplate have a pool to ask even when there
    // are no templates.
    _pool = std::make_unique<Pool>();
    _pool->OnGet = [this](ParticleControllerComponent* instance) {
        engine::Ref<ParticleControllerComponent> taken(instance);
        instance->OnDisposed() = [this, taken] {
            // The instance or the pool may be gone by the time the callback runs, so both are
            // checked first.
            if (ParticleControllerComponent* alive = taken.Get(); alive && _pool) {
                _pool->DeSpawn(alive);
            }
        };
    };
    // A waiting instance carries no callback, so disposing it again cannot return it to the pool
    // twice.
    _pool->OnRelease = [](ParticleControllerComponent* instance) { instance->OnDisposed() = nullptr; };
    if (!_container) {
        kit::Log::Error("ParticleProvider: no particle container; no effect can be played");
        return;
    }
    // Only the winner of a duplicated id: the container has said it once.
    for (ParticleControllerComponent* effect : _container->Templates()) {
        if (_container->Find(effect->Identifier()) == effect) {
            _pool->AddTemplate(effect->Identifier(), effect);
        }
    }
}

engine::Transform* ParticleProvider::Holder() {
    if (!_holder) {
        engine::GameObject* holder = engine::GameObject::Create("Particles");
        engine::Object::DontDestroyOnLoad(holder);
        _holder = engine::Ref<engine::Transform>(holder->transform());
    }
    return _holder.Get();
}

bool ParticleProvider::TryGetParticle(const std::string& id, ParticleControllerComponent*& instance) {
    if (!_built) {
        Build();
    }
    instance = _pool->Spawn(id, Holder());
    return instance != nullptr;
}

bool ParticleProvider::HasParticle(const std::string& id) {
    if (!_built) {
        Build();
    }
    return _pool->HasTemplate(id);
}

ParticleContainer* ParticleProvider::Container() {
    if (!_built) {
        Build();
    }
    return _container;
}

void ParticleProvider::Dispose() {
    // Without an earlier Build there is no pool and nothing to destroy.
    if (_pool) {
        _pool->Dispose();
    }
}

} // namespace Game::Core
