/*
 * Records the blits of a material effect and hands them to the render context. Setup has to come
 * before Execute because it names the source and destination, and FrameCleanup reads the same
 * destination to decide whether a temporary texture must be given back. Drawing to the camera
 * target takes the longer path with a kept copy and a temporary texture; any other destination
 * needs a single blit.
 */
#include "game/core/services/MobilePostProcessPass.h"

#include "engine/render/Material.h"
#include "engine/render/ScriptableRenderContext.h"
#include "game/core/services/quality/IQualitySettingsHandler.h"

namespace Game::Core {

MobilePostProcessPass::MobilePostProcessPass(engine::Material* material, std::string tag)
    : _material(material), _tag(std::move(tag)) {
    renderPassEvent = engine::RenderPassEvent::AfterRenderingPostProcessing;
}

MobilePostProcessPass::~MobilePostProcessPass() = default;

void MobilePostProcessPass::Setup(const engine::RenderTargetIdentifier& source,
                                  const engine::RenderTargetIdentifier& destination) {
    _source = source;
    _destination = destination;
}

void MobilePostProcessPass::Execute(engine::ScriptableRenderContext& context, engine::RenderingData&) {
    engine::CommandBuffer cmd(_tag);
    if (_destination == engine::RenderTargetIdentifier::CameraTarget()) {
        if (!_blittedTexture) {
            engine::RenderTexture* copy = engine::RenderTexture::Create(BlittedSize, BlittedSize, 0);
            copy->SetName("_BlittedTexture_blur");
            copy->filterMode = engine::FilterMode::Bilinear;
            copy->useMipMap = false;
            copy->wrapMode = engine::TextureWrapMode::Clamp;
            copy->anisoLevel = 0;
            copy->enableRandomWrite = false;
            _blittedTexture = copy;
        }
        const engine::RenderTargetIdentifier blitted(_blittedTexture.Get());
        cmd.SetRenderTarget(blitted);
        cmd.ClearRenderTarget(true, true, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        // Taken before the source is overwritten below; afterwards the copy would have the effect
        // applied twice.
        cmd.Blit(_source, blitted, _material, blitShaderPassIndex);

        const IQualitySettingsHandler& quality =
            _qualitySettingsHandler ? *_qualitySettingsHandler : IQualitySettingsHandler::Instance();
        const bool ultra = quality.CurrentSettingType() == QualitySettingType::Ultra;
        const int size = ultra ? 2048 : 1024;
        cmd.GetTemporaryRT(_tempTexture, size, size, 0, engine::FilterMode::Bilinear);
        const engine::RenderTargetIdentifier temporary(_tempTexture);
        // The detour through a temporary texture avoids reading and writing the source in the same
        // blit.
        cmd.Blit(_source, temporary, _material, blitShaderPassIndex);
        // Copied back without the material, so that the effect is applied only once.
        cmd.Blit(temporary, _source);
    } else {
        cmd.Blit(_source, _destination, _material, blitShaderPassIndex);
    }
    context.ExecuteCommandBuffer(cmd);
}

void MobilePostProcessPass::FrameCleanup(engine::CommandBuffer& cmd) {
    // The same test as in Execute, so a release is recorded only where a temporary texture was
    // requested. The destination must not change between the two calls.
    if (_destination == engine::RenderTargetIdentifier::CameraTarget()) {
        cmd.ReleaseTemporaryRT(_tempTexture);
    }
}

} // namespace Game::Core
