/*
 * Creates each UI material on first request and returns the same one afterwards. Each getter owns
 * a static slot, and Shared fills that slot when it is empty.
 */
#include "game/core/services/SharedUIMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Ref.h"

namespace Game::Core {
namespace {

engine::Material* Shared(engine::Ref<engine::Material>& slot, const char* shaderName) {
    // An empty slot covers both the first request and a material that has since gone, so the same
    // path rebuilds it.
    if (!slot) {
        engine::Shader* shader = engine::Shader::Find(shaderName);
        if (!shader) {
            // The shaders ship with the game: declare ours on first use.
            shader = engine::Shader::Create(shaderName);
        }
        engine::Material* material = engine::Material::Create(shader);
        material->SetName(shaderName);
        slot = material;
    }
    return slot.Get();
}

} // namespace

engine::Material* SharedUIMaterial::GetButtonEffectsMaterial() {
    // Each getter needs its own slot; a common one would return the first material for both
    // shaders.
    static engine::Ref<engine::Material> material;
    return Shared(material, "Custom/UI/ButtonShader");
}

engine::Material* SharedUIMaterial::GetUIBlurMaterial() {
    static engine::Ref<engine::Material> material;
    return Shared(material, "UI/BlurEffectShader");
}

} // namespace Game::Core
