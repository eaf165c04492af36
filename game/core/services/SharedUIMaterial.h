#pragma once

#include "engine/render/RenderFwd.h"

namespace Game::Core {

// The UI materials every mesh effect shares, made on first request from the
// project's UI shaders ("Custom/UI/ButtonShader", "UI/BlurEffectShader") and
// kept for the run (made again only if the engine that owned them is gone).
class SharedUIMaterial {
public:
    static engine::Material* GetButtonEffectsMaterial();
    static engine::Material* GetUIBlurMaterial();
};

} // namespace Game::Core
