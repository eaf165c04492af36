#include "game/startup/MetaInstaller.h"

#include "game/battle/hud/tutorials/UpgradesMetaTutorial.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/services/SettingsInitializer.h"
#include "game/data/player/DataManager.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

// One line per row, in the table's order; rows 3 to 11 are interfaces and
// self, single. Replace a comment with its binding when the service arrives.
void MetaInstaller::InstallBindings(kit::DiContainer& container) {
    PKBaseGameInstaller::InstallBindings(container); // 1
    MetaSignals::DeclareSignals(container);          // 2
    // 3  PortsManager: one instance for this binding, at once
    container.BindInterfacesAndSelfTo<UI::UpgradesMetaTutorial, IInitializableAfterAll>().AsSingle(); // 4
    // 5  VehicleBasedTutorialsUpgrade: on use
    // 6  PortsMetaTutorial: on use
    // 7  PassiveIncomeManager: on use
    // 8  PassiveIncomeNotificationHandler: on use
    // 9  BundleOfferController: on use
    // 10 NoInternetPopupController: at once
    container.BindInterfacesAndSelfTo<SettingsInitializer, IInitializableAfterData>().AsSingle().NonLazy(); // 11
    if (Menus::MenuVehicleManager* vehicles = menuVehicleManager.Get()) {
        container.BindInstance(*vehicles); // 12
    }
    // 13 instance dioramaTemplateContainer
}

} // namespace Game::Core
