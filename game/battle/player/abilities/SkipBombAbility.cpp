/*
 * Carries out one skip bomb strike: a target is chosen on a top view or taken from the aim screen,
 * a plane sequence flies at it, and then camera, vehicle visibility, guns and HUD are put back.
 * The use stores its data and configuration in members that all later steps read, along with the
 * vehicle's earlier visibility and the top-view camera. One object therefore serves one use at a
 * time. Since most steps wait across frames, targets, cameras and panels are held as references
 * that are tested again after the waits.
 */
#include "game/battle/player/abilities/SkipBombAbility.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/types/IAimSelectionScreen.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/battle/hud/types/ISkipBombingPanel.h"
#include "game/battle/hud/types/IUnitSelectionScreen.h"
#include "game/battle/hud/types/SkipBombingPanelProperties.h"
#include "game/battle/player/abilities/CameraWaits.h"
#include "game/battle/player/abilities/SkipBombPlaneSequence.h"
#include "game/battle/player/abilities/SkipBombingAbilityData.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/damage/HealthOperationPriorities.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/sections/abilities/SkipBombingConfigData.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Player {

using Pellan::PellanKeltaIntegration::Load::SkipBombingConfigData;
using Pellan::PellanKeltaIntegration::Load::SkipBombingUnitSelectionType;

namespace {

// Null both without an initialization handler and while that handler has no vehicle, so callers
// test a single result.
IPlayerVehicle* Vehicle(const SkipBombingAbilityData& data) {
    return data.PlayerVehicleInitializationHandler != nullptr ? data.PlayerVehicleInitializationHandler->PlayerVehicle
                                                              : nullptr;
}

// Gives the HUD only while it is open. Its callers treat null as nothing to change, so a strike
// also works without a HUD.
Core::UI::IBattleUi* OpenBattleUi(Core::UIManager* ui) {
    Core::UI::IBattleUi* hud = nullptr;
    if (ui == nullptr || !ui->IsOpen<Core::UI::IBattleUi>() || !ui->TryGetScreen(hud)) {
        return nullptr;
    }
    return hud;
}

} // namespace

// Returns true only if a plane sequence was made and the token is still not cancelled at the end.
// The checks before the selection return false without having changed camera, controls or HUD, so
// they need no Exit; from the selection on, a missing target and a finished cinematic both lead
// through it.
kit::Task<bool> SkipBombAbility::UseAbility(std::shared_ptr<IAbilityData> abilityData,
                                            std::shared_ptr<const IAbilityConfigData> abilityConfigData,
                                            kit::CancellationToken cancellationToken) {
    _skipBombingAbilityData = std::dynamic_pointer_cast<SkipBombingAbilityData>(abilityData);
    if (!_skipBombingAbilityData) {
        co_return false;
    }
    _skipBombingConfigData = std::dynamic_pointer_cast<const SkipBombingConfigData>(abilityConfigData);
    if (!_skipBombingConfigData) {
        co_return false;
    }
    const SkipBombingAbilityData& data = *_skipBombingAbilityData;
    engine::Engine* engine = engine::Engine::Current();
    // An empty template name ends the use quietly, while a name that is not registered is logged.
    // Both are checked before the player loses any control.
    if (data.AbilityCameraPrefab.empty()) {
        co_return false;
    }
    if (engine == nullptr || !engine->Prefabs().Contains(data.AbilityCameraPrefab)) {
        kit::Log::Error("The skip bomb's top-view camera template \"" + data.AbilityCameraPrefab +
                        "\" is not registered; the planes are not called");
        co_return false;
    }
    // Exit hides the vehicle again only if this is false. Starting with true keeps it visible when
    // the selection gives up before ShowVehicleBody has recorded the real state.
    _wasVisible = true;

    // Has to be read before the selection, which may switch to the top-view camera. It is the
    // camera Exit returns to.
    const engine::Ref<VirtualCamera> previousCamera(
        data.VirtualCameraController != nullptr ? data.VirtualCameraController->ActiveCamera() : nullptr);
    kit::Task<Units::CoreGameUnit*> selection = SelectUnit(cancellationToken);
    // Held as a reference because the unit can be destroyed while this method waits; such a target
    // then counts as none.
    const engine::Ref<Units::CoreGameUnit> target(co_await selection);
    if (!target || cancellationToken.IsCancellationRequested()) {
        kit::Task<> exit = Exit(previousCamera);
        co_await exit;
        co_return false;
    }

    kit::Task<engine::Ref<SkipBombPlaneSequence>> cinematic = BombingCinematic(target.Get(), cancellationToken);
    const engine::Ref<SkipBombPlaneSequence> sequence = co_await cinematic;
    kit::Task<> exit = Exit(previousCamera);
    co_await exit;
    if (sequence) {
        // The sequence is kept until the camera has moved back and is disposed only then.
        sequence->Dispose();
    } else {
        // The plane never came: nothing was bombed.
        co_return false;
    }
    // A cancellation during the flight or on the way back makes the use count as failed, although
    // the sequence was started.
    co_return !cancellationToken.IsCancellationRequested();
}

// The top view waits for the player over several frames, while the aim screen already holds its
// target and answers at once.
kit::Task<Units::CoreGameUnit*> SkipBombAbility::SelectUnit(kit::CancellationToken cancellationToken) {
    switch (_skipBombingConfigData->UnitSelectionType) {
    case SkipBombingUnitSelectionType::TopView: {
        kit::Task<Units::CoreGameUnit*> topView = SelectOnTopView(cancellationToken);
        Units::CoreGameUnit* unit = co_await topView;
        co_return unit;
    }
    case SkipBombingUnitSelectionType::Aim:
        co_return SelectOnAimScreen();
    }
    // Reached only by a value that is neither of the two cases above, such as a number cast to the
    // enum.
    throw std::out_of_range("UnitSelectionType " +
                            std::to_string(static_cast<int>(_skipBombingConfigData->UnitSelectionType)) +
                            " is no way of choosing the skip bomb's target");
}

// The controls go first, so the player can't fire while the camera moves, and the panel opens only
// after the camera has settled. If no camera could be made, the transition ends at once and the
// panel still opens, with an empty camera.
kit::Task<Units::CoreGameUnit*> SkipBombAbility::SelectOnTopView(kit::CancellationToken cancellationToken) {
    RevokeUserControls();
    const engine::Ref<VirtualCamera> camera(CreateTopViewCamera());
    ShowVehicleBody();
    kit::Task<> transition = CameraTransition(camera, cancellationToken);
    co_await transition;
    kit::Task<Units::CoreGameUnit*> choice = TopViewTarget(camera, cancellationToken);
    Units::CoreGameUnit* unit = co_await choice;
    co_return unit;
}

// Gives null before anything is changed if the screen is closed or has no target. Only with a
// target in hand is the vehicle shown, the controls taken and the screen closed.
Units::CoreGameUnit* SkipBombAbility::SelectOnAimScreen() {
    Core::UIManager* ui = _skipBombingAbilityData->UiManager;
    Core::UI::IAimSelectionScreen* screen = nullptr;
    if (ui == nullptr || !ui->IsOpen<Core::UI::IAimSelectionScreen>() || !ui->TryGetScreen(screen) ||
        screen->SelectedTarget() == nullptr) {
        return nullptr;
    }
    ShowVehicleBody();
    // Read before the close below, since the screen is not to be asked once it is closed.
    Units::CoreGameUnit* target = screen->SelectedTarget();
    RevokeUserControls();
    ui->TryClose<Core::UI::IAimSelectionScreen>();
    return target;
}

// Places the camera straight above the vehicle and registers it, so that the transition can switch
// to it. RemoveTopViewCamera undoes both the registration and the object.
VirtualCamera* SkipBombAbility::CreateTopViewCamera() {
    const SkipBombingAbilityData& data = *_skipBombingAbilityData;
    engine::GameObject* object = engine::Engine::Require().Prefabs().Instantiate(data.AbilityCameraPrefab);
    VirtualCamera* camera = object != nullptr ? object->GetComponentInChildren<VirtualCamera>(true) : nullptr;
    if (camera == nullptr) {
        kit::Log::Error("The skip bomb's top-view camera template \"" + data.AbilityCameraPrefab +
                        "\" makes no virtual camera; the top view shows nothing");
        // The template was already instantiated, so an object without a camera would otherwise
        // stay in the scene.
        if (object != nullptr) {
            engine::Object::Destroy(object);
        }
        return nullptr;
    }
    engine::Vector3 position(0.0f);
    if (IPlayerVehicle* vehicle = Vehicle(data); vehicle != nullptr && vehicle->Transform() != nullptr) {
        position = vehicle->Transform()->position();
    }
    // Only the height is replaced: a vehicle at (30, 2, 50) gives (30, TopViewHeight, 50). Without
    // a vehicle the camera stands above the origin.
    position.y = TopViewHeight;
    object->transform()->SetPosition(position);
    if (data.VirtualCameraController != nullptr) {
        data.VirtualCameraController->RegisterCamera(camera);
    }
    // Keeps the whole object and not just the camera, which may sit on a child; destroying only
    // the child would leave the rest behind.
    _topViewCamera = object;
    return camera;
}

// Exit reverses this with the same sender in the gun signal. The health bar is switched on after
// the general hiding, so that it remains as the one exception.
void SkipBombAbility::RevokeUserControls() {
    const SkipBombingAbilityData& data = *_skipBombingAbilityData;
    if (data.SignalBus != nullptr) {
        data.SignalBus->Fire(Weapons::PlayerGunSystemsToggleRequestSignal{this, false});
        data.SignalBus->Fire(CoreSignals::TogglePeriscopeSignal(false, false, 0.0f));
    }
    if (Core::UI::IBattleUi* hud = OpenBattleUi(data.UiManager)) {
        hud->SetVisibilityPerObject(false);
        hud->SetPlayerHealthBarVisibility(true);
    }
}

// Call it once per use: a second call would find the vehicle already shown, record that as its
// earlier state, and Exit would then leave a hidden vehicle visible.
void SkipBombAbility::ShowVehicleBody() {
    IPlayerVehicle* vehicle = Vehicle(*_skipBombingAbilityData);
    if (vehicle == nullptr) {
        return;
    }
    _wasVisible = vehicle->IsVisible();
    if (!_wasVisible) {
        vehicle->SetVisibility(true, false);
    }
}

// The protection lasts as long as the returned subscription. It sets the amount of every health
// operation on a player-owned receiver to zero, whatever kind of operation it is; other receivers
// are untouched. Without the stream or the ownership handler an empty handle comes back and
// nothing is protected. The callback keeps a plain pointer to the ownership handler, which must
// outlive the subscription.
kit::Disposable SkipBombAbility::ProtectPlayer() {
    const SkipBombingAbilityData& data = *_skipBombingAbilityData;
    Weapons::IPreHealthOperationStreamProvider* hooks = data.StreamProvider;
    Weapons::OwnershipHandler* ownership = data.OwnershipHandler;
    if (hooks == nullptr || ownership == nullptr) {
        return {};
    }
    return hooks->Subscribe(
        [ownership](const Weapons::IHealthOperationInfo& info) {
            Weapons::IHealthOperationData* operation = info.OperationData();
            Weapons::IHaveHealthPoints* receiver = info.Receiver();
            if (operation != nullptr && receiver != nullptr &&
                ownership->IsOwnedBy(Weapons::OwnerRef::KeyOf(receiver), PlayerConstants::PlayerOwnershipKey)) {
                operation->SetAmount(0);
            }
        },
        Weapons::HealthOperationPriorities::Absolute);
}

// Serves both the way to the top view and the way back. The player can't act while the camera
// moves, so damage is held off until it has settled. An empty camera or a missing controller skips
// the move and the protection alike.
kit::Task<> SkipBombAbility::CameraTransition(engine::Ref<VirtualCamera> camera,
                                              kit::CancellationToken cancellationToken) {
    VirtualCameraController* cameras = _skipBombingAbilityData->VirtualCameraController;
    if (!camera || cameras == nullptr) {
        co_return;
    }
    kit::Disposable protection = ProtectPlayer();
    kit::Task<> settled = CameraWaits::SwitchAndSettle(*cameras, camera, cancellationToken);
    co_await settled;
    protection.Dispose();
}

// Null stands for every way of getting no target: no panel, a dismissal, a cancellation, or a
// panel that vanished.
kit::Task<Units::CoreGameUnit*> SkipBombAbility::TopViewTarget(engine::Ref<VirtualCamera> camera,
                                                               kit::CancellationToken cancellationToken) {
    Core::UIManager* ui = _skipBombingAbilityData->UiManager;
    if (ui == nullptr) {
        co_return nullptr;
    }
    if (cancellationToken.IsCancellationRequested()) {
        ui->TryClose<Core::UI::IUnitSelectionScreen>();
        co_return nullptr;
    }
    Core::UI::ISkipBombingPanel* panel = nullptr;
    if (!ui->TryOpen(std::make_shared<Core::UI::SkipBombingPanelProperties>(camera), panel) || panel == nullptr) {
        co_return nullptr;
    }
    // The panel is known by its object from here on: the scene may take it.
    const engine::Ref<engine::GameObject> panelObject(dynamic_cast<engine::Component*>(panel) != nullptr
                                                          ? dynamic_cast<engine::Component*>(panel)->gameObject()
                                                          : nullptr);
    // Asks once per update. After each wait the object is tested before the panel is touched
    // again, because the plain panel pointer would dangle once the scene has destroyed it.
    while (!panel->IsInitialized()) {
        const bool cancelled = co_await kit::Yield(kit::Phase::Update, cancellationToken).SuppressCancellationThrow();
        if (cancelled || !panelObject) {
            co_return nullptr;
        }
    }

    // The callbacks share these values instead of pointing into this coroutine, so a call that
    // comes after it has ended still writes to live memory.
    auto selected = std::make_shared<engine::Ref<Units::CoreGameUnit>>();
    auto chose = std::make_shared<bool>(false);
    auto aborted = std::make_shared<bool>(false);
    // A selection of null does not end the wait: it clears the target and leaves the flag false,
    // so the player can go on choosing.
    panel->OnUnitSelected() = [selected, chose](Units::CoreGameUnit* unit) {
        *selected = unit;
        *chose = unit != nullptr;
    };
    panel->OnScreenDismissed() = [aborted] { *aborted = true; };
    // The vanished panel has to be one of the ends, as no callback would ever come from it and the
    // wait would go on until a cancellation.
    std::function<bool()> answered = [chose, aborted, panelObject] { return *chose || *aborted || !panelObject; };
    const bool cancelled =
        co_await kit::WaitUntil(answered, kit::Phase::Update, cancellationToken).SuppressCancellationThrow();
    // The result is not needed here: the panel must be tidied up in either case, and the token is
    // asked again below.
    static_cast<void>(cancelled);
    if (panelObject) {
        // The callbacks are removed before the close. A dismissal reported by the closing itself
        // would otherwise set the aborted flag and throw away a target already chosen.
        panel->OnUnitSelected() = nullptr;
        panel->OnScreenDismissed() = nullptr;
        if (!*aborted) {
            ui->TryClose<Core::UI::ISkipBombingPanel>();
        }
    }
    // A choice counts only if the panel's object still exists after the close above. A close that
    // destroyed the object at once would lose the target.
    if (cancellationToken.IsCancellationRequested() || *aborted || !panelObject) {
        co_return nullptr;
    }
    // The unit may have been destroyed since it was chosen, in which case this is null.
    co_return selected->Get();
}

// The plane starts above and beside the target and faces it. Take a target at the origin whose
// right is (1, 0, 0), with a side offset of 30 and a height of 10: the start is (30, 10, 0), the
// way to the target (-30, -10, 0), and the heading (-1, 0, 0).
kit::Task<engine::Ref<SkipBombPlaneSequence>> SkipBombAbility::BombingCinematic(
    Units::CoreGameUnit* target, kit::CancellationToken cancellationToken) {
    const SkipBombingAbilityData& data = *_skipBombingAbilityData;
    const engine::Vector3 targetPosition = target->transform()->position();
    const engine::Vector3 start =
        targetPosition + ApproachHeight * engine::Vector3(0.0f, 1.0f, 0.0f) + ApproachSide * target->transform()->right();
    engine::Vector3 heading = targetPosition - start;
    // Without the height the plane points level at the target's side of the field and not down at
    // it.
    heading.y = 0.0f;
    const float length = engine::Vectors::Magnitude(heading);
    // With hardly any sideways distance there is no direction to normalize; the zero vector avoids
    // dividing by almost nothing.
    heading = length > 1e-5f ? heading / length : engine::Vector3(0.0f);
    engine::InstantiateParams placed;
    placed.position = start;
    placed.rotation = engine::Rotations::LookRotation(heading);

    engine::GameObject* object =
        data.PlaneSequence.empty() ? nullptr : engine::Engine::Require().Prefabs().Instantiate(data.PlaneSequence, placed);
    const engine::Ref<SkipBombPlaneSequence> sequence(object != nullptr ? object->GetComponent<SkipBombPlaneSequence>()
                                                                        : nullptr);
    if (!sequence) {
        kit::Log::Error("The skip bomb's plane template \"" + data.PlaneSequence +
                        "\" makes no plane sequence; nothing is bombed");
        // An object without the sequence component is of no use and would stay in the scene.
        if (object != nullptr) {
            engine::Object::Destroy(object);
        }
        co_return engine::Ref<SkipBombPlaneSequence>();
    }

    SetBattleUiForSequence(false);
    kit::Task<> run = sequence->Run(target, cancellationToken);
    // The player is shielded until the run is over, then damage counts again.
    kit::Disposable protection = ProtectPlayer();
    co_await run;
    SetBattleUiForSequence(true);
    protection.Dispose();
    // The caller owns the disposal, which it puts off until the camera is back.
    co_return sequence;
}

void SkipBombAbility::SetBattleUiForSequence(bool isOn) {
    Core::UI::IBattleUi* hud = OpenBattleUi(_skipBombingAbilityData->UiManager);
    if (hud == nullptr) {
        return;
    }
    if (engine::GameObject* skip = hud->SkipLevelButtonObject()) {
        skip->SetActive(isOn);
    }
    // Switching on always restores the health bar, even when the flag kept it from being hidden;
    // switching off touches it only if the flag is set.
    if (ShouldDisablePlayerHpBarDuringSequence || isOn) {
        hud->SetPlayerHealthBarVisibility(isOn);
    }
}

// Puts back what the selection changed. It also runs when the selection gave up early, so each
// step has to be harmless if there is nothing to undo.
kit::Task<> SkipBombAbility::Exit(engine::Ref<VirtualCamera> previousCamera) {
    const SkipBombingAbilityData& data = *_skipBombingAbilityData;
    // The empty token is deliberate: with the cancelled one, the move back could be cut short and
    // the player left on the wrong camera.
    kit::Task<> back = CameraTransition(previousCamera, {});
    co_await back;
    IPlayerVehicle* vehicle = Vehicle(data);
    if (vehicle != nullptr && !_wasVisible) {
        vehicle->SetVisibility(false, false);
    }
    if (data.SignalBus != nullptr) {
        data.SignalBus->Fire(Weapons::PlayerGunSystemsToggleRequestSignal{this, true});
        data.SignalBus->Fire(CoreSignals::TogglePeriscopeSignal(false, false, 0.0f));
    }
    if (Core::UI::IBattleUi* hud = OpenBattleUi(data.UiManager)) {
        hud->SetVisibilityPerObject(true);
    }
    // Comes last, so the top-view camera is not destroyed while the view is still moving away from
    // it.
    RemoveTopViewCamera();
}

// Every use makes its own top-view camera; left behind, each would stay in
// the scene and in its camera table for the rest of the mission.
void SkipBombAbility::RemoveTopViewCamera() {
    engine::GameObject* object = _topViewCamera.Get();
    // Cleared before the early return and the destruction, so a second call finds nothing to do.
    // The object is also null after a use that chose its target on the aim screen.
    _topViewCamera = nullptr;
    if (object == nullptr) {
        return;
    }
    VirtualCamera* camera = object->GetComponentInChildren<VirtualCamera>(true);
    // Unregistered while the camera still exists, so the controller does not keep an entry for a
    // destroyed one.
    if (camera != nullptr && _skipBombingAbilityData->VirtualCameraController != nullptr) {
        _skipBombingAbilityData->VirtualCameraController->UnRegisterCamera(camera);
    }
    engine::Object::Destroy(object);
}

} // namespace Game::Player
