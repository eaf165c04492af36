#pragma once

#include <memory>
#include <string>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game {
class VirtualCamera;
}

namespace Game::Player {

// What the projectile guidance shows, a shipped single-instance data asset
// ("ProjectileGuidanceElementsWrapper"): the template of its follow camera.
// The camera is made from it when first asked for, and again when the one
// made before was destroyed with its scene.
class ProjectileGuidanceElementsWrapper final : public Core::SingletonScriptable<ProjectileGuidanceElementsWrapper> {
public:
    static constexpr const char* GuidanceCameraTemplate = "GuidanceCamera";

    // The name of the camera's template in the engine's templates.
    std::string guidanceCameraPrefab = GuidanceCameraTemplate;

    // The running engine's asset (read on first use); null, after one logged
    // error, when it is missing or damaged.
    static std::shared_ptr<ProjectileGuidanceElementsWrapper> GetInstance();
    // The game's guidance camera template, "GuidanceCamera": a follow camera
    // behind its target, switched off until the guidance makes it the live one.
    static void RegisterTemplates(engine::Engine& engine);

    // The camera instance; null (logged) when the template does not exist or
    // holds no virtual camera.
    VirtualCamera* GetCameraInstance();

    static void Describe(kit::TypeBuilder<ProjectileGuidanceElementsWrapper>& type);

private:
    engine::Ref<VirtualCamera> _cameraInstance;
};

} // namespace Game::Player
