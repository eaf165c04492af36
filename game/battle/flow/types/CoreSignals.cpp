/*
 * Declares the mission's signals on the container it is given, and supplies the hash and text of
 * ShipAlertedSignal. Both of those work on the addresses of the ship and the projectile and do not
 * follow the pointers, so the full types are not needed here.
 */
#include "game/battle/flow/types/CoreSignals.h"

#include <cstdio>
#include <functional>

#include "kit/core/HashCombine.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game {
namespace {

std::string AddressText(const void* object) {
    if (!object) {
        return std::string();
    }
    // Room for "0x", two hex digits per byte and the terminator: 2 + 16 + 1 = 19 characters with
    // 8-byte pointers. Longer text from "%p" would be cut by snprintf, not written past the end.
    char text[2 + sizeof(void*) * 2 + 1];
    std::snprintf(text, sizeof(text), "%p", object);
    return text;
}

} // namespace

void CoreSignals::DeclareSignals(kit::DiContainer& container) {
    kit::DeclareSignal<TutorialVisibilitySignal>(container);
    kit::DeclareSignal<UnitHitSignal>(container);
    kit::DeclareSignal<UnitSunkSignal>(container);
    kit::DeclareSignal<GameLoseRequestSignal>(container);
    kit::DeclareSignal<KillCamRequestSignal>(container);
    kit::DeclareSignal<KillCamEndRequestSignal>(container);
    kit::DeclareSignal<KillCamEndedSignal>(container);
    kit::DeclareSignal<ToggleCinematicUISignal>(container);
    kit::DeclareSignal<TogglePeriscopeSignal>(container);
    kit::DeclareSignal<PlayNearMissSignal>(container);
    kit::DeclareSignal<TriggerScreenFlashSignal>(container);
    kit::DeclareSignal<ToggleZoomUISignal>(container);
    kit::DeclareSignal<CameraRotationFreezeSignal>(container);
    kit::DeclareSignal<ApplyBoosterSignal>(container);
    kit::DeclareSignal<AddHardLevelTorpedoes>(container);
    kit::DeclareSignal<AddLoadOutTorpedosSignal>(container);
    kit::DeclareSignal<ShipAlertedSignal>(container);
    // Declared for the abstract form, with no interface to reach.
    kit::DeclareSignalWithInterfaces<RequestDooberForCoreActionSignal>(container);
    kit::DeclareSignalWithInterfaces<CargoDestroyedSignal>(container);
    kit::DeclareSignalWithInterfaces<BonusMissionPlaneDestroyedSignal>(container);
    kit::DeclareSignalWithInterfaces<ParatrooperKilledSignal>(container);
    kit::DeclareSignalWithInterfaces<CoreRewardTargetDestroyedSignal>(container);
}

// Uses the same two addresses that the defaulted equality compares, so equal signals hash alike,
// as unordered containers require.
size_t CoreSignals::ShipAlertedSignal::Hash() const {
    return kit::HashCombine(std::hash<const void*>()(ShipGameUnit), std::hash<const void*>()(AlertingProjectile));
}

// With both pointers null the text is "ShipAlertedSignal { ShipGameUnit = , AlertingProjectile =
// }".
std::string CoreSignals::ShipAlertedSignal::ToString() const {
    return "ShipAlertedSignal { ShipGameUnit = " + AddressText(ShipGameUnit) +
           ", AlertingProjectile = " + AddressText(AlertingProjectile) + " }";
}

} // namespace Game
