/*
 * Draws a camera's image through a night-vision material. Awake makes the material, provided that
 * the object has a camera and the shader is found; OnRenderImage then refreshes it from Settings
 * before recording the blit, so edited settings show in the next image.
 */
#include "game/core/services/Nightvision.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core {

void Nightvision::Awake() {
    if (!gameObject()->GetComponent<engine::Camera>()) {
        kit::Log::Error("Nightvision on \"" + gameObject()->name() + "\" needs a camera; it draws nothing");
        return;
    }
    engine::Shader* shader = engine::Shader::Find(NightvisionFeature::ShaderName);
    if (!shader) {
        kit::Log::Error(std::string("The night-vision shader \"") + NightvisionFeature::ShaderName +
                        "\" is not in the build; the camera's night vision draws nothing");
        return;
    }
    _nvMaterial = engine::Material::Create(shader);
    UpdateMaterial();
}

void Nightvision::UpdateMaterial() {
    const double now = engine::Time::time();
    // UpdateTime is read anew on each call. With 0.5 and a last change at 2.0 s, the offset stays
    // until 2.5 s; with 0 it changes on every call.
    if (_lastTime <= now - Settings.Noise.UpdateTime) {
        kit::EngineRandom& random = kit::EngineRandom::Shared();
        _noiseOffset.x = random.Range(0.0f, 1.0f);
        _noiseOffset.y = random.Range(0.0f, 1.0f);
        _lastTime = now;
    }
    if (_nvMaterial) {
        Settings.UpdateMaterial(*_nvMaterial, _noiseOffset);
    }
}

void Nightvision::OnRenderImage(const engine::RenderTargetIdentifier& source,
                                const engine::RenderTargetIdentifier& destination, engine::CommandBuffer& cmd) {
    UpdateMaterial();
    cmd.Blit(source, destination, _nvMaterial.Get());
}

} // namespace Game::Core
