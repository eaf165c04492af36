#pragma once

#include <memory>

#include "game/battle/flow/level/LevelValidationConfig.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::LevelSystem {

// The level-editing tool's settings: what it draws over a level while one is
// edited (camera frustum, ship bounds, paths, the reach from the camera) and
// how it validates it. The game only carries them for the tool.
class LevelEditorConfig {
public:
    bool EnablePersistentCameraFrustum = true;
    bool EnableShipBoundsGizmos = true;
    bool EnableShipBoundsGlobally = true;
    float ShipBoundsGizmoIntensity = 5.0f;
    bool ShowUnselectedPathLines = true;
    bool ShowMaxUnitDistance = true;
    bool ShowCameraRadius = true;
    // World units.
    float MaxUnitDistanceFromCamera = 600.0f;
    float CameraRadius = 20.0f;
    // Never null once the settings have been read.
    std::shared_ptr<LevelSystem::LevelValidationConfig> LevelValidationConfig;

    // Changed in the tool since the settings were last read.
    bool IsDirty() const { return _isDirty; }
    void SetDirty() { _isDirty = true; }

    // After a read: settings stored without validation get empty ones, and
    // what was just read is not a change.
    void OnAfterRead();

    static void Describe(kit::TypeBuilder<LevelEditorConfig>& type);

private:
    bool _isDirty = false;
};

} // namespace Game::LevelSystem
