/*
 * Draws the camera colour through the night-vision material and keeps the moving noise offset.
 * Setup must name the targets before Execute, which refreshes the offset, records the blits and
 * submits them; FrameCleanup then gives back the temporary texture.
 */
#include "game/core/services/NightvisionPass.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/Shader.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core {

NightvisionPass::NightvisionPass(engine::Material* material, float updateTime, std::string tag)
    : _material(material), _tag(std::move(tag)), _updateTime(updateTime) {
    renderPassEvent = engine::RenderPassEvent::AfterRenderingPostProcessing;
}

void NightvisionPass::Setup(const engine::RenderTargetIdentifier& source,
                            const engine::RenderTargetIdentifier& destination) {
    _source = source;
    _destination = destination;
}

void NightvisionPass::UpdateNoise() {
    static const int offsetX = engine::Shader::PropertyToID("_NoiseOffsetX");
    static const int offsetY = engine::Shader::PropertyToID("_NoiseOffsetY");
    const double now = engine::Time::time();
    // The offset is kept between changes but written on each call, because the feature resets the
    // material's offset to zero before the pass runs.
    if (_lastUpdateTime <= now - _updateTime) {
        kit::EngineRandom& random = kit::EngineRandom::Shared();
        _noiseOffset.x = random.Range(0.0f, 1.0f);
        _noiseOffset.y = random.Range(0.0f, 1.0f);
        _lastUpdateTime = now;
    }
    if (_material) {
        _material->SetFloat(offsetX, _noiseOffset.x);
        _material->SetFloat(offsetY, _noiseOffset.y);
    }
}

void NightvisionPass::Execute(engine::ScriptableRenderContext& context, engine::RenderingData&) {
    engine::CommandBuffer cmd(_tag);
    UpdateNoise();
    // For the camera target the result must end up in the source itself. A draw cannot reliably
    // read and write one texture, so it goes through a temporary and is copied back.
    if (_destination == engine::RenderTargetIdentifier::CameraTarget()) {
        cmd.GetTemporaryRT(_tempTexture, TextureSize, TextureSize, -1, engine::FilterMode::Point);
        const engine::RenderTargetIdentifier temporary(_tempTexture);
        cmd.Blit(_source, temporary, _material, _blitShaderPassIndex);
        cmd.Blit(temporary, _source);
    } else {
        cmd.Blit(_source, _destination, _material, _blitShaderPassIndex);
    }
    context.ExecuteCommandBuffer(cmd);
}

void NightvisionPass::FrameCleanup(engine::CommandBuffer& cmd) {
    // The same test as in Execute, so a release is recorded only when a temporary was acquired;
    // _destination must not change in between.
    if (_destination == engine::RenderTargetIdentifier::CameraTarget()) {
        cmd.ReleaseTemporaryRT(_tempTexture);
    }
}

} // namespace Game::Core
