#pragma once

#include <memory>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "kit/di/Installer.h"

namespace Game::Weapons {

// The precision markers' material, and the installer that binds it: the
// container shares the wrapper (it binds itself as a single instance), so
// the markers' material outlives any mission that uses it. Its glow,
// "_LightVisibility", shows a marker at 1 and hides it at 10; the shipped
// material starts hidden.
class PrecisionZoneShaderWrapper final : public kit::Installer,
                                         public std::enable_shared_from_this<PrecisionZoneShaderWrapper> {
public:
    static constexpr const char* ShaderName = "Pellan/PrecisionZone";
    static constexpr const char* GlowProperty = "_LightVisibility";
    static constexpr float ShownGlow = 1.0f;
    static constexpr float HiddenGlow = 10.0f;

    explicit PrecisionZoneShaderWrapper(engine::Material* precisionZoneShader);

    // The game's wrapper, one per engine (the material is an engine asset).
    static std::shared_ptr<PrecisionZoneShaderWrapper> Shipped();

    // Null once the material was destroyed.
    engine::Material* PrecisionZoneShader() const { return _precisionZoneShader.Get(); }

    void InstallBindings(kit::DiContainer& container) override;

private:
    engine::Ref<engine::Material> _precisionZoneShader;
};

} // namespace Game::Weapons
