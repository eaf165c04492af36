#pragma once

#include <vector>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "game/core/services/particles/ParticleTypes.h"

namespace Game::Util::Helpers {
struct TransformData;
}

namespace Game::Core {

// A live effect, set up builder style: every call returns the same
// reference. Once the effect has ended (IsDisposed) its instance may already
// play for someone else, so the calls change nothing any more and Particles
// is empty.
class IParticleReference {
public:
    virtual ~IParticleReference() = default;
    virtual const std::vector<engine::Ref<engine::ParticleSystem>>& Particles() const = 0;
    // Places the instance once: position, rotation and scale.
    virtual IParticleReference& WithInitialTransformData(const Util::Helpers::TransformData& data) = 0;
    // Above 0: ends after that many seconds of game time; 0 or less changes nothing.
    virtual IParticleReference& WithLifeTime(float seconds) = 0;
    // Ends only by Dispose.
    virtual IParticleReference& WithManualDisposal() = 0;
    // Copies those parts of the transform every frame; a null transform follows nothing.
    virtual IParticleReference& Follow(engine::Transform* transform, ParticleAttachmentType attachmentType) = 0;
    // Ends with the object: when it is destroyed or no longer active.
    virtual IParticleReference& Link(engine::GameObject* sceneObject) = 0;
    // Ends the effect now; a second call does nothing.
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

} // namespace Game::Core
