#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderFwd.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRendererFeature.h"
#include "engine/scene/Ref.h"
#include "game/core/services/MobilePostProcessSettings.h"

namespace Game::Core {

class MobilePostProcessPass;

// The mobile post-processing feature of the mission's pipeline: a radial
// blur with colour grading and noise. Its low-resolution copy of the screen
// feeds the periscope's wetness material, so effects drawn by it (water on
// the lens) exist only while it is active.
class MobilePostProcessingFeature : public engine::ScriptableRendererFeature {
public:
    // The shipped radial screen-blur shader the feature's material is made from.
    static constexpr const char* ShaderName = "Hidden/RadialScreenBlur";

    MobilePostProcessingFeature();
    ~MobilePostProcessingFeature() override;

    MobilePostProcessSettings Settings;
    // May stay empty.
    engine::Ref<engine::Material> ScreenWetnessMat;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& renderingData) override;
    void UpdateMaterial();
    // The wetness is fed by UpdateMaterial; nothing else refracts.
    void UpdatePeriscopeRefraction() {}

    engine::Material* material() const { return _material.Get(); }
    MobilePostProcessPass* pass() const { return _mobilePostProcessPass.get(); }
    // The copy handed to the wetness material, as last seen.
    engine::RenderTexture* blittedTexture() const { return _tex.Get(); }

private:
    engine::Ref<engine::Material> _material;
    std::unique_ptr<MobilePostProcessPass> _mobilePostProcessPass;
    engine::Ref<engine::RenderTexture> _tex;
};

} // namespace Game::Core
