#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "game/battle/player/abilities/IAbility.h"
#include "kit/core/Disposable.h"

namespace engine {
class GameObject;
}
namespace Game {
class VirtualCamera;
}
namespace Game::Units {
class CoreGameUnit;
}
namespace Pellan::PellanKeltaIntegration::Load {
class SkipBombingConfigData;
}

namespace Game::Player {

class SkipBombPlaneSequence;
class SkipBombingAbilityData;

// The skip-bombing planes: the player picks an enemy ship on the top view
// (or on the aim screen), the camera follows a bomber that skips its bomb
// into the ship, and the view comes back. The player's own objects take no
// damage while the cameras blend and while the plane flies. Once its records
// were accepted the use always ends through its exit (the previous camera,
// the body as it was, the guns and the HUD back), target or not.
class SkipBombAbility final : public IAbility {
public:
    static constexpr bool ShouldDisablePlayerHpBarDuringSequence = true;
    // The top-view camera's height over the vehicle.
    static constexpr float TopViewHeight = 500.0f;
    // Where the plane comes from: above and to the right of the target.
    static constexpr float ApproachHeight = 100.0f;
    static constexpr float ApproachSide = 500.0f;

    kit::Task<bool> UseAbility(std::shared_ptr<IAbilityData> abilityData,
                               std::shared_ptr<const IAbilityConfigData> abilityConfigData,
                               kit::CancellationToken cancellationToken) override;

private:
    kit::Task<Units::CoreGameUnit*> SelectUnit(kit::CancellationToken cancellationToken);
    kit::Task<Units::CoreGameUnit*> SelectOnTopView(kit::CancellationToken cancellationToken);
    Units::CoreGameUnit* SelectOnAimScreen();
    VirtualCamera* CreateTopViewCamera();
    void RevokeUserControls();
    void ShowVehicleBody();
    kit::Task<> CameraTransition(engine::Ref<VirtualCamera> camera, kit::CancellationToken cancellationToken);
    kit::Task<Units::CoreGameUnit*> TopViewTarget(engine::Ref<VirtualCamera> camera,
                                                  kit::CancellationToken cancellationToken);
    kit::Task<engine::Ref<SkipBombPlaneSequence>> BombingCinematic(Units::CoreGameUnit* target,
                                                                    kit::CancellationToken cancellationToken);
    void SetBattleUiForSequence(bool isOn);
    kit::Task<> Exit(engine::Ref<VirtualCamera> previousCamera);
    // The hook that makes every health operation on the player's objects 0.
    [[nodiscard]] kit::Disposable ProtectPlayer();
    void RemoveTopViewCamera();

    std::shared_ptr<SkipBombingAbilityData> _skipBombingAbilityData;
    std::shared_ptr<const Pellan::PellanKeltaIntegration::Load::SkipBombingConfigData> _skipBombingConfigData;
    // Whether the body was visible when this use showed it; a use that
    // never shows it leaves it alone at the exit.
    bool _wasVisible = true;
    // The object this use made for its top-view camera.
    engine::Ref<engine::GameObject> _topViewCamera;
};

} // namespace Game::Player
