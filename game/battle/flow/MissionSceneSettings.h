#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/units/types/CoreGameConfig.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game {

// The fog of one look preset, written into the active scene's render settings.
struct FogSettings {
    bool FogEnabled = true;
    engine::Color FogColor{1.0f, 1.0f, 1.0f, 1.0f};
    float FogDensity = 0.01f;
    float StartDistance = 0.0f;
    float EndDistance = 0.0f;
    engine::FogMode FogMode = engine::FogMode::ExponentialSquared;

    void Apply() const;

    static void Describe(kit::TypeBuilder<FogSettings>& type);
};

// How the battle camera clears its picture under one look preset.
struct CameraSettings {
    engine::CameraClearFlags ClearFlags = engine::CameraClearFlags::Skybox;
    engine::Color BackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    void Apply(engine::Camera& camera) const;

    static void Describe(kit::TypeBuilder<CameraSettings>& type);
};

// One look preset of the mission scene: for an environment and a graphics
// quality, the fog, the camera's clearing and the battle world's configuration.
struct MissionSceneSettings {
    static constexpr const char* ResourceName = "MissionSceneSettings";

    LevelEnvironmentType EnvironmentType = LevelEnvironmentType::Regular;
    Game::FogSettings FogSettings;
    Game::CameraSettings CameraSettings;
    Units::CoreGameConfig CoreGameConfig;
    bool HighQuality = false;

    void ApplySettings(engine::Camera& camera) const;

    // The shipped presets, in their list order; a missing or damaged asset is
    // logged and reads as no preset, so no level finds a look to apply.
    static std::vector<MissionSceneSettings> LoadShipped();

    static void Describe(kit::TypeBuilder<MissionSceneSettings>& type);
};

} // namespace Game
