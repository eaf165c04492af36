#pragma once

#include <string>

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderFwd.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderPass.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

class IQualitySettingsHandler;

// The radial blur's pass. It keeps a 256 x 256 copy of the blurred picture
// for the periscope's wetness material and draws the blur itself at a fixed
// size (2048 only at the top quality), copied back to the camera's picture.
class MobilePostProcessPass : public engine::ScriptableRenderPass {
public:
    static constexpr int BlittedSize = 256;
    static constexpr const char* TempTextureName = "_TemporaryTexture_blur";

    MobilePostProcessPass(engine::Material* material, std::string tag);
    ~MobilePostProcessPass() override;

    void Setup(const engine::RenderTargetIdentifier& source, const engine::RenderTargetIdentifier& destination);
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& renderingData) override;
    void FrameCleanup(engine::CommandBuffer& cmd) override;
    // The quality the blur's size follows; the engine's handler unless set.
    void SetQualitySettingsHandler(const IQualitySettingsHandler* handler) { _qualitySettingsHandler = handler; }

    // The persistent low-resolution copy; made on first use.
    engine::Ref<engine::RenderTexture> _blittedTexture;

private:
    engine::Material* _material;
    engine::RenderTargetIdentifier _source;
    engine::RenderTargetIdentifier _destination;
    std::string _tempTexture = TempTextureName;
    std::string _tag;
    int blitShaderPassIndex = 0;
    const IQualitySettingsHandler* _qualitySettingsHandler = nullptr;
};

} // namespace Game::Core
