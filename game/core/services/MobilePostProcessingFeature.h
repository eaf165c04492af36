#pragma once

#include "engine/render/ScriptableRendererFeature.h"

namespace Game::Core {

// The mobile post-processing pass of the mission's pipeline. Effects drawn
// by it (water on the periscope lens) exist only while it is active.
class MobilePostProcessingFeature : public engine::ScriptableRendererFeature {};

} // namespace Game::Core
