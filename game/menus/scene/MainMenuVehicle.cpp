/*
 * Drives a vehicle model in the menu: which section camera is on, the hatch and upgrade highlight
 * that go with it, the locked look, the unlock animation and the particles. BuildTemplate creates
 * the child objects and wires them into the fields that the other methods read. Each section
 * method goes through ActivateCamera, which leaves at most one of the four cameras on, and then
 * passes a category to the upgrade view. The locked look is one float on the hull material, set at
 * once by SetLockedState or moved over time by the unlock sequence. References are tested before
 * use, so a model lacking some parts skips those effects.
 */
#include "game/menus/scene/MainMenuVehicle.h"

#include <functional>
#include <utility>

#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/menus/common/MorskHatchView.h"
#include "game/menus/scene/MorskDamageView.h"
#include "kit/core/Log.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

namespace {

using Category = VehicleUpgradesView::UpgradeCategory;

void SetCameraObject(VirtualCamera* camera, bool active) {
    // Callers pass whatever the camera fields hold, so an unassigned camera is skipped here.
    if (camera != nullptr) {
        camera->gameObject()->SetActive(active);
    }
}

// Tweens a progress from 0 to 1 and maps it onto the range, so the start is the given `from` and
// never the material's present value. From 0.85 to 0, a progress of 0.5 writes 0.425. Getter and
// setter share the progress through a shared pointer, as both outlive this call.
kit::Tweener MaskTo(engine::Material* material, float from, float to, float duration) {
    engine::Ref<engine::Material> ref(material);
    auto progress = std::make_shared<float>(0.0f);
    std::function<float()> getter = [progress] { return *progress; };
    std::function<void(float)> setter = [progress, ref, from, to](float t) {
        *progress = t;
        // Tested at every step: without a material the tween still takes its full time, so the
        // sequence around it keeps its timing.
        if (ref) {
            ref->SetFloat(MainMenuVehicle::LockedMask, from + (to - from) * t);
        }
    };
    return kit::Tweens::To<float>(std::move(getter), std::move(setter), 1.0f, duration);
}

} // namespace

MainMenuVesselCamTargets MainMenuVehicle::GetCam(Category type) const {
    if (_camReferences.empty()) {
        kit::Log::Warning("Camera setup was not made, returns main cam as fallback.");
        return {Category::main, _mainCam, _mainCamTarget};
    }
    // A copy, so that callers hold references of their own and no pointer into the vector.
    MainMenuVesselCamTargets found = _camReferences.front();
    for (const MainMenuVesselCamTargets& reference : _camReferences) {
        if (reference._type == type) {
            found = reference;
        }
    }
    return found;
}

// Switches all four section cameras off before the chosen one on, so the order of earlier calls
// does not matter. A null `cam` leaves all four off, and the hatch still takes its new state.
void MainMenuVehicle::ActivateCamera(VirtualCamera* cam, bool hatchOpen) {
    for (const engine::Ref<VirtualCamera>* each : {&_mainCam, &_torpedoCam, &_gunCam, &_rewardCam}) {
        SetCameraObject(each->Get(), false);
    }
    SetCameraObject(cam, true);
    if (MorskHatchView* hatch = _hatchControl.Get()) {
        hatch->SetHatchState(hatchOpen);
    }
}

void MainMenuVehicle::ActivateMainCam() {
    ActivateCamera(_mainCam.Get(), false);
    // The highlight's category is not the camera's key in the table: the main camera is filed
    // under `main` but asks for the `offFocus` highlight, while the reward camera is filed under
    // `offFocus` and asks for `main`.
    ActivateUpgradeView(Category::offFocus);
}

void MainMenuVehicle::ActivateTorpedoCam() {
    // The torpedo section is the one view that opens the hatch; the other three close it.
    ActivateCamera(_torpedoCam.Get(), true);
    ActivateUpgradeView(Category::torpedo);
}

void MainMenuVehicle::ActivateGunCam() {
    ActivateCamera(_gunCam.Get(), false);
    ActivateUpgradeView(Category::gun);
}

void MainMenuVehicle::ActivateRewardCam() {
    ActivateCamera(_rewardCam.Get(), false);
    ActivateUpgradeView(Category::main);
}

void MainMenuVehicle::ActivateUpgradeView(Category category) {
    if (VehicleUpgradesView* view = _upgradesView.Get()) {
        view->ActivateUpgradeView(category);
    }
}

// Reads the objects' own active flags and keeps no record of the last choice, so it also sees a
// camera switched off elsewhere, as the free camera's start does. If several are on, the first in
// the order main, torpedo, gun, reward is returned.
VirtualCamera* MainMenuVehicle::ActiveCamera() const {
    for (const engine::Ref<VirtualCamera>* each : {&_mainCam, &_torpedoCam, &_gunCam, &_rewardCam}) {
        if (VirtualCamera* camera = each->Get(); camera != nullptr && camera->gameObject()->activeSelf()) {
            return camera;
        }
    }
    return nullptr;
}

// Undone by ResetVehicle, which plays the same particles again.
void MainMenuVehicle::OnMetaSceneLoaded() {
    for (const engine::Ref<engine::ParticleSystem>& particles : _particlesToPauseOnMeta) {
        if (engine::ParticleSystem* system = particles.Get()) {
            system->Pause();
        }
    }
}

void MainMenuVehicle::OnMissionWillStart() {
    if (engine::Animation* animation = _missionStartAnimation.Get()) {
        animation->Play();
    }
}

// Brings the model back to its menu state after a mission or a stay in the port: particles
// running, mission-start animation back at its beginning. The cameras are left alone, and the
// caller picks one.
void MainMenuVehicle::ResetVehicle() {
    for (const engine::Ref<engine::ParticleSystem>& particles : _particlesToPauseOnMeta) {
        if (engine::ParticleSystem* system = particles.Get()) {
            // The object is switched on before Play, since it may have been deactivated in the
            // meantime.
            system->gameObject()->SetActive(true);
            system->Play();
        }
    }
    // Rewound and stopped, the model stands at the clip's first frame.
    if (engine::Animation* animation = _missionStartAnimation.Get()) {
        animation->Rewind();
        animation->Play();
        animation->Rewind();
        animation->Stop();
    }
}

void MainMenuVehicle::SetLockedState(bool isLocked) {
    if (engine::Material* material = _submarineMat.Get()) {
        // Written in one step, without a tween; the unlock sequence is neither started nor stopped
        // here.
        material->SetFloat(LockedMask, isLocked ? LockedMaskValue : 0.0f);
    }
}

void MainMenuVehicle::UnlockVehicle() {
    // Starts from the locked look even when the model was already shown unlocked.
    SetLockedState(true);
    if (engine::FeedbackPlayer* feedback = _mmfPlayer.Get()) {
        feedback->Initialization();
        feedback->PlayFeedbacks();
    }
    if (engine::ParticleSystem* particle = _unlockParticle.Get()) {
        particle->Play(true);
    }
    State& state = *_state;
    // The earlier sequence is ended before its handle is overwritten, so that two sequences never
    // write the mask in turns.
    state.unlockSequence.Kill(true);
    engine::Material* material = _submarineMat.Get();
    kit::Sequence seq = kit::Tweens::Sequence();
    // The link is weak: the sequence does not keep the token alive, and the token goes with the
    // state that owns it.
    seq.SetLink(std::weak_ptr<const void>(state.lifetime));
    seq.AppendInterval(1.0f);
    seq.Append(MaskTo(material, LockedMaskValue, 0.0f, 1.0f));
    // These two steps swing below the unlocked value and return to it; each starts where the one
    // before ended, so the mask never jumps.
    seq.Append(MaskTo(material, 0.0f, -1.0f, 0.5f).SetEase(kit::Ease::InOutQuad));
    seq.Append(MaskTo(material, -1.0f, 0.0f, 0.5f).SetEase(kit::Ease::InOutQuad));
    state.unlockSequence = seq;
}

bool MainMenuVehicle::IsUnlocking() const {
    return _state->unlockSequence.IsPlaying();
}

// Puts the texture on the model's one sticker material, whatever the sticker type. A missing
// material is logged and nothing changes.
void MainMenuVehicle::SetSticker(engine::Texture* texture, int stickerType) {
    static_cast<void>(stickerType);
    engine::Material* sticker = _stickerMat.Get();
    if (sticker == nullptr) {
        kit::Log::Error("An appropriate sticker material was not assigned!");
        return;
    }
    sticker->SetTexture(MainTex, texture);
}

// Creates the whole object tree under `root` and fills the fields directly. The hull material
// comes first because the damage view shares it, and each view is wired as soon as its own
// children exist.
void MainMenuVehicle::BuildTemplate(engine::GameObject& root, const std::string& vehicleId) {
    auto* vehicle = root.AddComponent<MainMenuVehicle>();
    engine::Transform* parent = root.transform();
    auto child = [](const std::string& name, engine::Transform* under) {
        return engine::GameObject::Create(name, under);
    };
    engine::GameObject* hull = child(vehicleId + "_Hull", parent);
    auto* hullRenderer = hull->AddComponent<engine::MeshRenderer>();
    engine::Material* hullMat = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
    hullMat->SetFloat(LockedMask, 0.0f);
    hullRenderer->SetSharedMaterial(hullMat);
    // The renderer, the vehicle and the damage view below hold this same material, so the locked
    // mask and the damage look both show on the hull.
    vehicle->_submarineMat = hullMat;
    engine::Material* sticker = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
    vehicle->_stickerMat = sticker;

    struct Section {
        Category type;
        const char* name;
        engine::Vector3 target;
        engine::Vector3 offset;
        float fieldOfView;
    };
    // The targets match the objects that the upgrade view highlights further down: torpedo at (0,
    // 0.5, 6), gun at (0, 2, 1) and core, seen by the reward camera, at (0, 1, 0). Move a pair
    // together, or the camera looks past its highlight.
    const Section sections[] = {
        {Category::main, "MainCam", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -30.0f}, 55.0f},
        {Category::torpedo, "TorpedoCam", {0.0f, 0.5f, 6.0f}, {4.0f, 1.0f, 8.0f}, 45.0f},
        {Category::gun, "GunCam", {0.0f, 2.0f, 1.0f}, {-5.0f, 3.0f, -4.0f}, 45.0f},
        {Category::offFocus, "RewardCam", {0.0f, 1.0f, 0.0f}, {0.0f, 4.0f, -20.0f}, 50.0f},
    };
    engine::GameObject* cameras = child("Cameras", parent);
    for (const Section& section : sections) {
        // Targets hang under the root and not under the cameras, so turning a target does not turn
        // the cameras' parent.
        engine::GameObject* target = child(std::string(section.name) + "Target", parent);
        target->transform()->SetLocalPosition(section.target);
        VirtualCamera* camera = VirtualCameraSetup{.followOffset = section.offset,
                                                   .positionDamping = {0.5f, 0.5f, 0.5f},
                                                   .lookDamping = {0.2f, 0.2f},
                                                   .fieldOfView = section.fieldOfView,
                                                   .follow = target->transform()}
                                    .Create(vehicleId + "_" + section.name, cameras->transform());
        // The template is not awake: its rig camera is found on its object.
        camera->gameObject()->GetComponent<engine::RigCamera>()->lookAt = target->transform();
        // Starts with one camera on, the state that ActivateCamera keeps afterwards.
        camera->gameObject()->SetActive(section.type == Category::main);
        // Each camera is stored twice: in this table, which GetCam searches, and in its own field,
        // which the section methods use. Both must name the same camera.
        vehicle->_camReferences.push_back({section.type, camera, target->transform()});
        switch (section.type) {
        case Category::main:
            vehicle->_mainCam = camera;
            vehicle->_mainCamTarget = target->transform();
            break;
        case Category::torpedo:
            vehicle->_torpedoCam = camera;
            break;
        case Category::gun:
            vehicle->_gunCam = camera;
            break;
        case Category::offFocus:
            // Only the main section has a target field; the other targets are reached through the
            // table.
            vehicle->_rewardCam = camera;
            break;
        }
    }
    engine::GameObject* hatch = child("Hatch", parent);
    auto* hatchClips = hatch->AddComponent<engine::Animation>();
    // The clips are played by the hatch view on request, not when the object wakes.
    hatchClips->playAutomatically = false;
    hatchClips->AddClip(engine::AnimationClip::Create(MorskHatchView::OpenClip, 1.0f), MorskHatchView::OpenClip);
    hatchClips->AddClip(engine::AnimationClip::Create(MorskHatchView::CloseClip, 1.0f), MorskHatchView::CloseClip);
    auto* hatchView = hatch->AddComponent<MorskHatchView>();
    hatchView->_hatchAnimation = hatchClips;
    engine::GameObject* hatchBubbles = child("HatchBubbles", hatch->transform());
    hatchView->_bubbles = hatchBubbles->AddComponent<engine::ParticleSystem>();
    vehicle->_hatchControl = hatchView;

    auto* missionStart = root.AddComponent<engine::Animation>();
    missionStart->playAutomatically = false;
    engine::AnimationClip* dive = engine::AnimationClip::Create(vehicleId + "_MissionStart", 2.0f);
    missionStart->AddClip(dive, "MissionStart");
    // OnMissionWillStart and ResetVehicle call Play and Rewind without a clip name, so the clip is
    // also set as the component's default.
    missionStart->clip = dive;
    vehicle->_missionStartAnimation = missionStart;

    engine::GameObject* bubbles = child("Bubbles", parent);
    vehicle->_particlesToPauseOnMeta.emplace_back(bubbles->AddComponent<engine::ParticleSystem>());
    engine::GameObject* unlockEffect = child("UnlockParticle", parent);
    vehicle->_unlockParticle = unlockEffect->AddComponent<engine::ParticleSystem>();
    vehicle->_mmfPlayer = child("UnlockFeedback", parent)->AddComponent<engine::FeedbackPlayer>();

    engine::GameObject* highlight = child("UpgradeHighlight", parent);
    auto* upgrades = highlight->AddComponent<VehicleUpgradesView>();
    upgrades->_torpedoUpgradeObject = child("TorpedoUpgrade", highlight->transform());
    upgrades->_torpedoUpgradeObject->transform()->SetLocalPosition({0.0f, 0.5f, 6.0f});
    upgrades->_coreUpgradeObject = child("CoreUpgrade", highlight->transform());
    upgrades->_coreUpgradeObject->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    // Placed under the root and not under the highlight object, so the gun stays part of the
    // model.
    engine::GameObject* gun = child(vehicleId + "_Gun", parent);
    gun->transform()->SetLocalPosition({0.0f, 2.0f, 1.0f});
    upgrades->_gunUpgradeObject = gun->AddComponent<engine::MeshRenderer>();
    engine::Material* gunMat = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
    upgrades->_defaultGunMat = gunMat;
    // The renderer starts with the very material that the upgrade view keeps as the gun's default.
    gun->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(gunMat);
    upgrades->_glowObject = child("Glow", highlight->transform());
    upgrades->_upgradeObjectMat = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
    upgrades->_shineMat = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
    upgrades->_glowColor = engine::Color(0.4f, 0.8f, 1.0f, 1.0f);
    // The same colour as the glow with zero alpha, so going from one to the other changes only the
    // opacity.
    upgrades->_inactiveColor = engine::Color(0.4f, 0.8f, 1.0f, 0.0f);
    vehicle->_upgradesView = upgrades;

    // Three damage levels: none, scratched, burning.
    engine::GameObject* damage = child("DamageLook", parent);
    auto* damageView = damage->AddComponent<MorskDamageView>();
    damageView->_vehicleMono = vehicle;
    damageView->_morskMat = hullMat;
    engine::GameObject* fire = child("Fire", damage->transform());
    // Off from the start; of the three definitions below only the last sets its closing flag to
    // true.
    fire->SetActive(false);
    damageView->_fireParticles = fire;
    damageView->_damageViewDefinitions = {
        {0.0f, engine::Vector4(0.0f), engine::Vector4(1.0f), engine::Vector4(0.0f), engine::Vector4(0.0f), false},
        {0.45f, engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f), engine::Vector4(1.0f), engine::Vector4(0.0f),
         engine::Vector4(0.0f), false},
        {1.0f, engine::Vector4(1.0f, 1.0f, 0.0f, 0.0f), engine::Vector4(1.0f), engine::Vector4(0.0f),
         engine::Vector4(0.2f, 0.8f, 0.0f, 0.0f), true},
    };
}

void MainMenuVehicle::OnDestroy() {
    // The steps hold the material and not the vehicle, so without this they could go on writing
    // the mask after the vehicle is gone.
    _state->unlockSequence.Kill(false);
}

} // namespace Game::Menus
