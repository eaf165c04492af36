#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderFwd.h"
#include "engine/render/ScriptableRenderPass.h"

namespace Game::Core {

// Draws the camera's picture through the night-vision material at a fixed
// 512 x 512 and copies it back: phones pay for that size, not the screen's.
class NightvisionPass : public engine::ScriptableRenderPass {
public:
    static constexpr int TextureSize = 512;

    NightvisionPass(engine::Material* material, float updateTime, std::string tag);

    void Setup(const engine::RenderTargetIdentifier& source, const engine::RenderTargetIdentifier& destination);
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& renderingData) override;
    void FrameCleanup(engine::CommandBuffer& cmd) override;
    // A new noise offset once the update time has passed (game time); the
    // offset is written in every case.
    void UpdateNoise();

    engine::Vector2 noiseOffset() const { return _noiseOffset; }

private:
    engine::Material* _material;
    engine::RenderTargetIdentifier _source;
    engine::RenderTargetIdentifier _destination;
    std::string _tempTexture = "_TemporaryTexture";
    std::string _tag;
    engine::Vector2 _noiseOffset{0.0f, 0.0f};
    float _updateTime;
    double _lastUpdateTime = 0.0;
    int _blitShaderPassIndex = 0;
};

} // namespace Game::Core
