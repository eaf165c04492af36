/*
 * Builds the radial blur's material and pass once the shader is found, then on each camera render
 * aims the pass at the colour target, writes the settings into the material and queues the pass.
 * Create has to succeed first: if the shader is not found it returns early, and with no material
 * or pass AddRenderPasses queues nothing.
 */
#include "game/core/services/MobilePostProcessingFeature.h"

#include "engine/render/ScriptableRenderer.h"
#include "engine/render/Shader.h"
#include "game/core/services/MobilePostProcessPass.h"
#include "kit/core/Log.h"

namespace Game::Core {

MobilePostProcessingFeature::MobilePostProcessingFeature() = default;

MobilePostProcessingFeature::~MobilePostProcessingFeature() = default;

void MobilePostProcessingFeature::Create() {
    engine::Shader* shader = engine::Shader::Find(ShaderName);
    if (!shader) {
        kit::Log::Error(std::string("The radial blur shader \"") + ShaderName +
                        "\" is not in the build; the post-processing draws nothing");
        return;
    }
    _material = engine::Material::Create(shader);
    _mobilePostProcessPass = std::make_unique<MobilePostProcessPass>(_material.Get(), name());
}

void MobilePostProcessingFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData&) {
    if (!_material || !_mobilePostProcessPass) {
        return;
    }
    // Setup comes before EnqueuePass, so the queued pass already knows this frame's colour target.
    _mobilePostProcessPass->Setup(renderer.cameraColorTarget(), engine::RenderTargetIdentifier::CameraTarget());
    UpdateMaterial();
    // The wetness material gets the copy of the frame before: this frame's
    // is drawn only when the pass runs.
    _tex = _mobilePostProcessPass->_blittedTexture.Get();
    renderer.EnqueuePass(_mobilePostProcessPass.get());
}

void MobilePostProcessingFeature::UpdateMaterial() {
    static const int blurTextureId = engine::Shader::PropertyToID("_TemporaryTexture_blur");
    if (!_material) {
        return;
    }
    Settings.UpdateMaterial(*_material);
    // An empty ScreenWetnessMat skips just this hand-over; the blur's own material is already
    // written by then.
    if (ScreenWetnessMat) {
        ScreenWetnessMat->SetTexture(blurTextureId, _tex.Get());
    }
}

} // namespace Game::Core
