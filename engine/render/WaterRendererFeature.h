#pragma once

#include "engine/render/ScriptableRendererFeature.h"

namespace engine {

// The water package's pass (reflections and depth of the sea); the ocean of
// the middle qualities needs it on.
class WaterRendererFeature : public ScriptableRendererFeature {};

} // namespace engine
