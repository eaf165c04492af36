/*
 * Manages the quality levels and the current index, both of which live in the GraphicsState that
 * is looked up on each call. Without one, the setters do nothing and the getters return an empty
 * list, 0 or null.
 */
#include "engine/render/QualitySettings.h"

#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRendererData.h"
#include "kit/core/Log.h"

namespace engine {

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
    if (GraphicsState* state = GraphicsState::Current()) {
        state->qualityLevels = std::move(levels);
        const int last = static_cast<int>(state->qualityLevels.size()) - 1;
        // An index that still exists is kept, and a larger one moves to the last level: with 5 in
        // use, three new levels give 2. An empty list gives 0.
        if (state->qualityLevel > last) {
            state->qualityLevel = last < 0 ? 0 : last;
        }
    }
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> names;
    if (GraphicsState* state = GraphicsState::Current()) {
        for (const auto& level : state->qualityLevels) {
            names.push_back(level.name);
        }
    }
    return names;
}

int QualitySettings::count() {
    GraphicsState* state = GraphicsState::Current();
    return state ? static_cast<int>(state->qualityLevels.size()) : 0;
}

int QualitySettings::GetQualityLevel() {
    GraphicsState* state = GraphicsState::Current();
    return state ? state->qualityLevel : 0;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;  // nothing is expensive without a GPU
    GraphicsState* state = GraphicsState::Current();
    if (!state) {
        return;
    }
    // Checked before the write, so a bad index leaves the current level in use.
    if (index < 0 || index >= static_cast<int>(state->qualityLevels.size())) {
        kit::Log::Error("Quality level " + std::to_string(index) + " does not exist");
        return;
    }
    state->qualityLevel = index;
}

RenderPipelineAsset* QualitySettings::renderPipeline() {
    GraphicsState* state = GraphicsState::Current();
    // The range check also covers an empty list, where the index is 0 but there is no level to
    // read.
    if (!state || state->qualityLevel < 0 || state->qualityLevel >= static_cast<int>(state->qualityLevels.size())) {
        return nullptr;
    }
    return state->qualityLevels[static_cast<size_t>(state->qualityLevel)].renderPipeline.Get();
}

} // namespace engine
