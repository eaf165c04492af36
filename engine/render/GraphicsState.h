#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"

namespace engine {

struct QualityLevel {
    std::string name;
    // The pipeline this level renders with; none falls back to the default.
    Ref<RenderPipelineAsset> renderPipeline;
};

// One engine's graphics state behind the static facades (QualitySettings,
// GraphicsSettings, RenderSettings, Shader::Find, Camera::main). Created with
// defaults on first use. The screen itself is the device's (Screen).
class GraphicsState : public kit::LoopService {
public:
    explicit GraphicsState(kit::MainLoop& loop);
    ~GraphicsState() override;

    // The running engine's state; null when no engine runs.
    static GraphicsState* Current();

    std::vector<QualityLevel> qualityLevels;
    int qualityLevel = 0;
    Ref<RenderPipelineAsset> defaultRenderPipeline;

    std::vector<Ref<Shader>> shaders;
    // The built-in meshes (Mesh::Cube, Mesh::Sphere), made on first use.
    Ref<Mesh> cubeMesh;
    Ref<Mesh> sphereMesh;
    // Enabled cameras in the order they were enabled.
    std::vector<Camera*> liveCameras;

    // The render settings of a scene (handle), made with defaults.
    RenderSettings& SettingsFor(int sceneHandle);

private:
    std::vector<std::pair<int, std::unique_ptr<RenderSettings>>> _sceneSettings;
    kit::Disposable _sceneUnloaded;
};

} // namespace engine
