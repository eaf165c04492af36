/*
 * Builds the ability's two templates in code and registers them with the engine's prefabs. One
 * holds just a camera; the other joins a clip, a plane, a tail camera and the sequence component
 * that drives them. The clip's event is the link back to SkipBombPlaneSequence, which turns it
 * into damage.
 */
#include "game/battle/player/abilities/SkipBombTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/player/abilities/SkipBombPlaneSequence.h"
// The sequence keeps its target unit, which its copies carry over.
#include "game/battle/units/world/CoreGameUnit.h"

namespace Game::Player {

void SkipBombTemplates::Register(engine::Engine& engine) {
    // The builders capture nothing, so they stay valid after Register returns.
    engine.Prefabs().Register(std::string(TopViewCamera), [](engine::GameObject& root) {
        VirtualCameraSetup setup;
        // Zero offset and damping leave the camera without displacement or smoothing lag.
        setup.followOffset = engine::Vector3(0.0f);
        setup.positionDamping = engine::Vector3(0.0f);
        setup.lookDamping = engine::Vector2(0.0f);
        setup.fieldOfView = 60.0f;
        VirtualCamera* camera = setup.Create("TopViewCamera", root.transform());
        camera->transform()->SetLocalRotation(engine::Rotations::Euler(90.0f, 0.0f, 0.0f));
    });
    engine.Prefabs().Register(std::string(PlaneSequence), [](engine::GameObject& root) {
        engine::AnimationClip* clip = engine::AnimationClip::Create("SkipBombPlaneFlight", ClipLength);
        // The string must equal the one SkipBombPlaneSequence::OnAnimationEvent compares, or the
        // bomb deals no damage. At 4.5 s of a 6 s clip, 1.5 s remain to show the impact.
        clip->AddEvent({BombExplodesAt, "OnBombExploded"});
        root.AddComponent<engine::Animation>()->clip = clip;
        engine::GameObject* plane = engine::GameObject::Create("Plane", root.transform());
        // The plane starts out high on the approach side; the clip flies it in.
        plane->transform()->SetLocalPosition(engine::Vector3(0.0f, 100.0f, -500.0f));
        VirtualCameraSetup tail;
        tail.followOffset = engine::Vector3(0.0f, 8.0f, -30.0f);
        VirtualCamera* tailCamera = tail.Create("SkipBombTailCamera", root.transform());
        // The template never wakes, so its rig camera is taken from the object.
        auto* rig = tailCamera->GetComponent<engine::RigCamera>();
        // Following and looking at the same plane keeps it in view throughout the flight.
        rig->follow = plane->transform();
        rig->lookAt = plane->transform();
        auto* sequence = root.AddComponent<SkipBombPlaneSequence>();
        // The references are set here, so the sequence's Awake does not have to search for the
        // animation and the camera.
        sequence->planeTransform = plane->transform();
        sequence->TailCamera = tailCamera;
        sequence->animation = root.GetComponent<engine::Animation>();
    });
}

} // namespace Game::Player
