/*
 * Hands out one shared guidance camera and builds it on demand from a named template.
 * RegisterTemplates stores the recipe with the engine, while GetCameraInstance looks up the name
 * held in the data asset, so registration has to come before the first camera request. The built
 * camera is remembered through an engine reference, which lets a later call notice that it is gone
 * and build another.
 */
#include "game/battle/player/guidance/ProjectileGuidanceElementsWrapper.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

std::shared_ptr<ProjectileGuidanceElementsWrapper> ProjectileGuidanceElementsWrapper::GetInstance() {
    // Comes before the base lookup, because that lookup is what reads the asset.
    Core::UseJsonScriptableLoader<ProjectileGuidanceElementsWrapper>();
    return SingletonScriptable<ProjectileGuidanceElementsWrapper>::GetInstance();
}

void ProjectileGuidanceElementsWrapper::RegisterTemplates(engine::Engine& engine) {
    // A repeated call leaves the template already registered in place.
    if (engine.Prefabs().Contains(GuidanceCameraTemplate)) {
        return;
    }
    engine.Prefabs().Register(GuidanceCameraTemplate, [](engine::GameObject& root) {
        // Behind and above its target, the lens wide; the guidance sets the
        // targets, the underwater height and the lens itself.
        VirtualCameraSetup{.followOffset = {0.0f, 5.0f, -20.0f},
                           .positionDamping = {0.5f, 0.5f, 0.5f},
                           .lookDamping = {0.2f, 0.2f},
                           .fieldOfView = 90.0f,
                           .enabled = false}
            .Create(GuidanceCameraTemplate, root.transform());
    });
}

VirtualCamera* ProjectileGuidanceElementsWrapper::GetCameraInstance() {
    if (VirtualCamera* camera = _cameraInstance.Get()) {
        return camera;
    }
    engine::PrefabRegistry& prefabs = engine::Engine::Require().Prefabs();
    // The name comes from the asset and may differ from the built-in one, so an unknown name
    // yields null here and ends in the error branch below.
    engine::GameObject* made = prefabs.Contains(guidanceCameraPrefab) ? prefabs.Instantiate(guidanceCameraPrefab) : nullptr;
    VirtualCamera* camera = made != nullptr ? made->GetComponentInChildren<VirtualCamera>(true) : nullptr;
    if (camera == nullptr) {
        kit::Log::Error("ProjectileGuidanceElementsWrapper: the guidance camera template \"" + guidanceCameraPrefab +
                        "\" does not exist or holds no virtual camera");
        // _cameraInstance stays empty on failure and the next call instantiates again, so without
        // this each attempt would leave one more useless object in the scene.
        if (made != nullptr) {
            engine::Object::Destroy(made);
        }
        return nullptr;
    }
    _cameraInstance = camera;
    return camera;
}

void ProjectileGuidanceElementsWrapper::Describe(kit::TypeBuilder<ProjectileGuidanceElementsWrapper>& type) {
    type.Name("Game.Player.ProjectileGuidanceElementsWrapper");
    type.Field("guidanceCameraPrefab", &ProjectileGuidanceElementsWrapper::guidanceCameraPrefab)
        .Json("guidanceCameraPrefab");
}

} // namespace Game::Player
