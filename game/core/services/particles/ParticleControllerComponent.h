#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/services/particles/IParticleInstance.h"

namespace Game::Core {

// The component on every effect template and instance. Enabled (taken from
// its pool) it plays every particle system of its object and children;
// disabled (given back) it rewinds and stops them, clearing their particles.
class ParticleControllerComponent : public engine::MonoBehaviour, public IParticleInstance {
public:
    // The template id; empty means the object's name without "(Clone)".
    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }
    std::string Identifier() const override;

    // Collected once, when the object is made (or first asked, for a template).
    const std::vector<engine::Ref<engine::ParticleSystem>>& Particles() const override;
    bool IsValid() const { return !Particles().empty(); }
    bool IsLooping() const override;

    void UpdateTransform(const TransformData& data) override;
    void UpdateTransformPr(const TransformData& data) override;
    void UpdateTransformPs(const TransformData& data) override;
    void UpdateTransformRs(const TransformData& data) override;
    void UpdateTransformP(const TransformData& data) override;
    void UpdateTransformR(const TransformData& data) override;
    void UpdateTransformS(const TransformData& data) override;

    // Runs OnDisposed; nothing when none is set.
    void Dispose() override;
    void EditorInitialization() override { _identifier = name(); }

    // Set by the provider while the instance is out of its pool. Never copied
    // to a clone.
    std::function<void()>& OnDisposed() { return *_onDisposed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect() const;

    std::string _identifier;
    struct Collected {
        bool done = false;
        std::vector<engine::Ref<engine::ParticleSystem>> systems;
    };
    mutable engine::Transient<Collected> _particles;
    engine::Transient<std::function<void()>> _onDisposed;
};

} // namespace Game::Core
