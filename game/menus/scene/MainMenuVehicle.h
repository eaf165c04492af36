#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/menus/scene/VehicleUpgradesView.h"
#include "game/menus/types/VehicleMono.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Animation;
class GameObject;
class FeedbackPlayer;
class Material;
class ParticleSystem;
class Texture;
class Transform;
} // namespace engine

namespace Game {
class VirtualCamera;
}

namespace Game::Menus {

class MorskHatchView;

// One camera of a model and the point it looks at, by the armory section
// it serves.
struct MainMenuVesselCamTargets {
    VehicleUpgradesView::UpgradeCategory _type = VehicleUpgradesView::UpgradeCategory::torpedo;
    engine::Ref<VirtualCamera> _cam;
    engine::Ref<engine::Transform> _camTarget;
};

// A vehicle as the menu scene shows it: its four section cameras (one on at
// a time), the locked look, the unlock animation, the mission-start
// animation and the particles that rest while the player is in the port.
class MainMenuVehicle : public VehicleMono {
public:
    static constexpr const char* LockedMask = "_LockedMask";
    static constexpr const char* MainTex = "_MainTex";
    static constexpr float LockedMaskValue = 0.85f;

    // Asset fields.
    std::vector<MainMenuVesselCamTargets> _camReferences;
    engine::Ref<VirtualCamera> _mainCam;
    engine::Ref<VirtualCamera> _torpedoCam;
    engine::Ref<VirtualCamera> _gunCam;
    engine::Ref<VirtualCamera> _rewardCam;
    engine::Ref<engine::Material> _submarineMat;
    engine::Ref<engine::Transform> _mainCamTarget;
    engine::Ref<engine::Animation> _missionStartAnimation;
    std::vector<engine::Ref<engine::ParticleSystem>> _particlesToPauseOnMeta;
    engine::Ref<engine::ParticleSystem> _unlockParticle;
    engine::Ref<engine::FeedbackPlayer> _mmfPlayer;
    engine::Ref<VehicleUpgradesView> _upgradesView;
    engine::Ref<engine::Material> _stickerMat;
    engine::Ref<MorskHatchView> _hatchControl;

    // The camera of the category: the last reference of it, the first
    // reference when none is of it, the main camera (with a warning) when
    // the model has no references.
    MainMenuVesselCamTargets GetCam(VehicleUpgradesView::UpgradeCategory type) const;
    engine::Transform* MainCamTarget() const { return _mainCamTarget.Get(); }

    void ActivateCamera(VirtualCamera* cam, bool hatchOpen);
    void ActivateMainCam();
    void ActivateTorpedoCam();
    void ActivateGunCam();
    void ActivateRewardCam();
    void ActivateUpgradeView(VehicleUpgradesView::UpgradeCategory category);
    // The section camera that is on; null when none is.
    VirtualCamera* ActiveCamera() const;

    void OnMetaSceneLoaded();
    void OnMissionWillStart();
    void ResetVehicle();
    void SetLockedState(bool isLocked);
    void DebugSetLockShip() { SetLockedState(true); }
    void DebugSetUnlockShip() { SetLockedState(false); }
    // Three seconds from the locked look to the unlocked one.
    void UnlockVehicle();
    bool IsUnlocking() const;
    void SetSticker(engine::Texture* texture, int stickerType);

    // A menu model's template on `root`: the hull with its locked look, the
    // camera targets and the four section cameras (the main one on), their
    // table, the hatch, the mission-start clip, the bubbles that rest in the
    // port, the unlock effects, the sticker and the upgrade highlight.
    static void BuildTemplate(engine::GameObject& root, const std::string& vehicleId);

protected:
    void OnDestroy() override;

private:
    struct State {
        kit::Sequence unlockSequence;
        std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
