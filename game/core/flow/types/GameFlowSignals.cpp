/*
 * Declares the signals of the game flow, including those of the FourX mode, in the container it is
 * given, and builds the one signal whose constructor adjusts its input. ProjectSignals calls the
 * declaration with the project container, so these signals are available across scenes rather than
 * in one of them.
 */
#include "game/core/flow/types/GameFlowSignals.h"

#include <glm/geometric.hpp>

#include "game/modes/fourx/types/FourXSignals.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core {

// Stores the arguments, then replaces a target size of practically zero with the default square,
// so callers can pass a zero vector to mean "no preference".
SendGenericDooberSignal::SendGenericDooberSignal(std::optional<engine::Vector3> startPos,
                                                 Menus::IGenericDooberReceiver* receiver, engine::Sprite* dooberSprite,
                                                 int32_t count, engine::Vector2 targetDooberSize,
                                                 Menus::DooberViewType dooberViewType)
    : StartPos(startPos), Receiver(receiver), DooberSprite(dooberSprite), Count(count),
      TargetDooberSize(targetDooberSize), DooberViewType(dooberViewType) {
    // The engine's own "is this the zero vector" test.
    if (glm::dot(targetDooberSize, targetDooberSize) < 1e-10f) {
        // The dot product is the squared length, so the limit of 1e-10 means a length of 1e-5. A
        // size of (0.000001, 0) gives 1e-12 and is replaced; (1, 0) gives 1 and stays, even with
        // one side zero.
        TargetDooberSize = engine::Vector2(DefaultTargetSize, DefaultTargetSize);
    }
}

void GameFlowSignals::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<SceneChangedSignal>(container);
    // Also declared under IMissionStartRequest, the interface it shares with
    // MapMissionLoadRequestSignal below, so both ways of starting a mission can be handled as one
    // request.
    kit::DeclareSignalWithInterfaces<StartMissionButtonPressedSignal, IMissionStartRequest>(container);
    kit::DeclareSignal<ArmoryButtonPressedSignal>(container);
    kit::DeclareSignal<AmmoButtonPressedSignal>(container);
    kit::DeclareSignal<MenuOpenedSignal>(container);
    kit::DeclareSignal<ArmoryOpenedSignal>(container);
    kit::DeclareSignal<TopHudBackButtonPressedSignal>(container);
    kit::DeclareSignal<TopHudBackButtonAccentSignal>(container);
    kit::DeclareSignal<PortButtonPressedSignal>(container);
    kit::DeclareSignal<CurrencyChangedSignal>(container);
    kit::DeclareSignal<ShardBalanceChangedSignal>(container);
    kit::DeclareSignal<UpgradeLvlChangedSignal>(container);
    kit::DeclareSignal<SendRewardDoobersSignal>(container);
    kit::DeclareSignal<SendGenericDooberSignal>(container);
    kit::DeclareSignal<WillSendDoobersSignal>(container);
    kit::DeclareSignal<DoobersReceivedSignal>(container);
    kit::DeclareSignal<SetShipEmission>(container);
    kit::DeclareSignal<MissionProgressTypeChangedSignal>(container);
    // Declared here rather than with the mode's scene, so a request to open the mode can be fired
    // before that scene is loaded.
    kit::DeclareSignal<FourX::FourXModeOpenRequestSignal>(container);
    kit::DeclareSignalWithInterfaces<FourX::MapMissionLoadRequestSignal, IMissionStartRequest>(container);
    kit::DeclareSignal<FourX::FourXModeUnloadSignal>(container);
    kit::DeclareSignal<TopPanelInteractionStateSignal>(container);
    kit::DeclareSignal<NavChildChangedSignal>(container);
    kit::DeclareSignal<MenuWidgetDisplayUpdatedSignal>(container);
    kit::DeclareSignal<ShowTitleScreenRequestSignal>(container);
    kit::DeclareSignal<OpenLootboxSignal>(container);
    kit::DeclareSignal<HintShownSignal>(container);
}

} // namespace Game::Core
