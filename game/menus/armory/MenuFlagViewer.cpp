/*
 * Keeps the flag's object active only while the displayed vehicle's id equals FlagVehicleId,
 * checked once in Start and again on each swap signal.
 */
#include "game/menus/armory/MenuFlagViewer.h"

#include "engine/scene/GameObject.h"
#include "game/battle/player/types/PlayerVehicleType.h"
#include "game/core/flow/MetaSignals.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

// The name is looked up through enum reflection on the first call and kept, so later comparisons
// reuse the same string.
const std::string& MenuFlagViewer::FlagVehicleId() {
    static const std::string id =
        kit::EnumOf<Player::PlayerVehicleType>().ToText(static_cast<uint64_t>(Player::PlayerVehicleType(7)));
    return id;
}

void MenuFlagViewer::Start() {
    Services& services = *_services;
    services.menuVehicleManager = FindMenuService<MenuVehicleManager>();
    const std::string shown =
        services.menuVehicleManager ? services.menuVehicleManager->DisplayedVehicleId() : std::string();
    if (auto* bus = FindMenuService<kit::SignalBus>()) {
        // Subscribed before hiding: the flag's own object going inactive
        // must not stop it hearing the next swap.
        services.swapped = bus->Subscribe<Core::MetaSignals::VehicleSwappedSignal>(
            [this](const Core::MetaSignals::VehicleSwappedSignal& signal) {
                gameObject()->SetActive(signal.VehicleId == FlagVehicleId());
            });
    }
    gameObject()->SetActive(shown == FlagVehicleId());
}

// The handler captures this object, so the subscription must end with it. Ending it on disable
// would be too early, since the flag disables itself.
void MenuFlagViewer::OnDestroy() { _services->swapped.Dispose(); }

} // namespace Game::Menus
