#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "game/core/pools/MultiComponentPool.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"

namespace Game::Core {

class ParticleContainer;
class ParticleControllerComponent;

// Pools of effect instances, one per template of the particle container,
// under the template's id. A taken instance gives itself back through its
// Dispose(). Instances wait and play under one holder kept across scene
// loads, so a pool stays warm from one scene to the next.
class ParticleProvider : public kit::IDisposable {
public:
    ParticleProvider();
    ~ParticleProvider() override;
    ParticleProvider(const ParticleProvider&) = delete;
    ParticleProvider& operator=(const ParticleProvider&) = delete;

    // Takes the container bound in the container (tests bind their own),
    // else the shipped one, read on first use.
    void Inject(kit::DiContainer& container);

    // An enabled (playing) instance; false, after the pool's logged error,
    // for an id without template.
    bool TryGetParticle(const std::string& id, ParticleControllerComponent*& instance);
    bool HasParticle(const std::string& id);
    // Destroys every instance.
    void Dispose() override;

    ParticleContainer* Container();

private:
    void Build();
    engine::Transform* Holder();

    bool _built = false;
    ParticleContainer* _container = nullptr;
    std::shared_ptr<ParticleContainer> _shipped;
    std::unique_ptr<PoolingSystem::source::Pools::MultiComponentPool<ParticleControllerComponent>> _pool;
    engine::Ref<engine::Transform> _holder;
};

} // namespace Game::Core
