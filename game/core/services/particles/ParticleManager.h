#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/services/particles/IParticleReference.h"
#include "game/core/util/scene/TransformData.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"

namespace Game::Core {

class ParticleControllerComponent;
class ParticleProvider;

// Plays effects by id and looks after every live one once a frame, in the
// late phase after all other per-frame work: it follows a transform, ends
// with a linked object, and gives the instance back to its pool after a life
// time or once its particles have died out. A looping effect never dies out:
// it needs a life time, a link or its owner's Dispose.
class ParticleManager : public kit::IInitializable, public kit::IDisposable {
public:
    // After the tweens and everything else of the late phase.
    static constexpr int UpdateOrder = kit::PhaseOrder::Destruction;

    // One live effect.
    class ParticleUpdateData final : public IParticleReference {
    public:
        explicit ParticleUpdateData(ParticleControllerComponent& instance);

        const std::vector<engine::Ref<engine::ParticleSystem>>& Particles() const override;
        IParticleReference& WithInitialTransformData(const Util::Helpers::TransformData& data) override;
        IParticleReference& WithLifeTime(float seconds) override;
        IParticleReference& WithManualDisposal() override;
        IParticleReference& Follow(engine::Transform* transform, ParticleAttachmentType attachmentType) override;
        IParticleReference& Link(engine::GameObject* sceneObject) override;
        void Dispose() override;
        bool IsDisposed() const override { return _isDisposed; }

        ParticleDespawnType DespawnType() const { return _despawnType; }
        ParticleAttachmentType AttachmentType() const { return _attachmentType; }
        // One frame of the rules; deltaTime in seconds of game time.
        void Update(float deltaTime);

    private:
        engine::Ref<ParticleControllerComponent> _instance;
        engine::Ref<engine::GameObject> _linkedObject;
        engine::Ref<engine::Transform> _targetTransform;
        ParticleAttachmentType _attachmentType = ParticleAttachmentType::None;
        ParticleDespawnType _despawnType = ParticleDespawnType::ParticleDepletion;
        float _lifeTime = 0.0f;
        float _timeLeft = 0.0f;
        float _elapsed = 0.0f;
        bool _hasLink = false;
        bool _everEmitted = false;
        bool _isDisposed = false;
    };

    ParticleManager();
    ~ParticleManager() override;
    ParticleManager(const ParticleManager&) = delete;
    ParticleManager& operator=(const ParticleManager&) = delete;

    void Inject(kit::DiContainer& container);
    void Initialize() override;
    void Dispose() override;

    // The template list has the id.
    bool CanPlay(const std::string& id) const;
    // Null when no instance could be taken for the id.
    std::shared_ptr<IParticleReference> PlayParticle(const std::string& id);
    // An instance nobody looks after: its taker disposes it.
    bool TryGetParticleInstance(const std::string& id, ParticleControllerComponent*& instance);

    // Live effects, in play order.
    size_t LiveCount() const { return _particles.size(); }
    void UpdateParticles();

private:
    ParticleProvider* _provider = nullptr;
    std::vector<std::shared_ptr<ParticleUpdateData>> _particles;
    kit::PhaseHook _update;
};

} // namespace Game::Core
