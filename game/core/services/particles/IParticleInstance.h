#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"

namespace Game::Util::Helpers {
struct TransformData;
}

namespace Game::Core {

// One effect instance: its particle systems and its pose. The UpdateTransform
// forms write only the parts they name (P position, R rotation, S scale).
class IParticleInstance {
public:
    using TransformData = Util::Helpers::TransformData;

    virtual ~IParticleInstance() = default;
    virtual const std::vector<engine::Ref<engine::ParticleSystem>>& Particles() const = 0;
    virtual bool IsLooping() const = 0;
    virtual void UpdateTransform(const TransformData& data) = 0;
    virtual void UpdateTransformPr(const TransformData& data) = 0;
    virtual void UpdateTransformPs(const TransformData& data) = 0;
    virtual void UpdateTransformRs(const TransformData& data) = 0;
    virtual void UpdateTransformP(const TransformData& data) = 0;
    virtual void UpdateTransformR(const TransformData& data) = 0;
    virtual void UpdateTransformS(const TransformData& data) = 0;
    virtual std::string Identifier() const = 0;
    // Gives the instance back to whoever handed it out.
    virtual void Dispose() = 0;
    // Takes the object's name as the identifier.
    virtual void EditorInitialization() = 0;
};

} // namespace Game::Core
