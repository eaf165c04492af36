#pragma once

#include <string>
#include <vector>

#include "engine/render/GraphicsState.h"
#include "engine/render/RenderFwd.h"

namespace engine {

// The numbered quality levels and the one in use. Each level may name the
// render pipeline it renders with. The defaults are the engine's six levels
// ("Very Low" to "Ultra", the last in use); the game sets its own at start-up.
class QualitySettings {
public:
    static void SetLevels(std::vector<QualityLevel> levels);
    static std::vector<std::string> names();
    static int count();
    static int GetQualityLevel();
    // An index outside the levels is logged and changes nothing.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // The current level's pipeline, or null.
    static RenderPipelineAsset* renderPipeline();
};

} // namespace engine
