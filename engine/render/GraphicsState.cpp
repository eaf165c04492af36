/*
 * Sets up an engine's graphics state and keeps render settings per scene handle, created on first
 * request and dropped when the scene unloads.
 */
#include "engine/render/GraphicsState.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

GraphicsState::GraphicsState(kit::MainLoop& loop) {
    qualityLevels = {{"Very Low", {}}, {"Low", {}}, {"Medium", {}}, {"High", {}}, {"Very High", {}}, {"Ultra", {}}};
    // The last of the six levels, index 5, is the starting one.
    qualityLevel = static_cast<int>(qualityLevels.size()) - 1;
    if (auto* engine = dynamic_cast<Engine*>(&loop)) {
        _sceneUnloaded = engine->Scenes().sceneUnloaded().Subscribe([this](Scene scene) {
            std::erase_if(_sceneSettings, [&](const auto& entry) { return entry.first == scene.handle(); });
        });
    }
}

// Defaulted here, where RenderSettings.h is included, because deleting the settings needs the
// complete type.
GraphicsState::~GraphicsState() = default;

GraphicsState* GraphicsState::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<GraphicsState>() : nullptr;
}

RenderSettings& GraphicsState::SettingsFor(int sceneHandle) {
    for (auto& [handle, settings] : _sceneSettings) {
        if (handle == sceneHandle) {
            return *settings;
        }
    }
    // Each settings object has its own allocation, so references returned earlier stay valid when
    // the vector grows. They end when their scene unloads.
    _sceneSettings.emplace_back(sceneHandle, std::make_unique<RenderSettings>());
    return *_sceneSettings.back().second;
}

} // namespace engine
