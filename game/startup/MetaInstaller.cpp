#include "game/startup/MetaInstaller.h"

#include "game/battle/hud/tutorials/PortsMetaTutorial.h"
#include "game/battle/hud/tutorials/UpgradesMetaTutorial.h"
#include "game/battle/hud/tutorials/VehicleBasedTutorialsUpgrade.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/services/SettingsInitializer.h"
#include "game/data/player/DataManager.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "game/meta/armory/BundleRewardListFiller.h"
#include "game/meta/armory/InfiniteOfferScreenOpener.h"
#include "game/meta/ports/PassiveIncomeManager.h"
#include "game/meta/ports/PassiveIncomeNotificationHandler.h"
#include "game/meta/ports/PortsManager.h"
#include "game/meta/shop/bundleoffers/BundleOfferController.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

// One line per row, in the table's order; rows 3 to 11 are interfaces and
// self, single. Replace a comment with its binding when the service arrives.
void MetaInstaller::InstallBindings(kit::DiContainer& container) {
    PKBaseGameInstaller::InstallBindings(container); // 1
    MetaSignals::DeclareSignals(container);          // 2
    container
        .BindInterfacesAndSelfTo<Meta::PortsManager, IInitializableAfterData, IInitializableAfterAll, kit::IDisposable,
                                 Meta::IPortsManager>()
        .AsSingle()
        .NonLazy(); // 3
    container.BindInterfacesAndSelfTo<UI::UpgradesMetaTutorial, IInitializableAfterAll>().AsSingle(); // 4
    container.BindInterfacesAndSelfTo<UI::VehicleBasedTutorialsUpgrade, IInitializableAfterAll>().AsSingle(); // 5
    container.BindInterfacesAndSelfTo<UI::PortsMetaTutorial, IInitializableAfterAll>().AsSingle();            // 6
    container
        .BindInterfacesAndSelfTo<Meta::PassiveIncomeManager, IInitializableAfterData, IInitializableAfterAll,
                                 kit::IDisposable>()
        .AsSingle(); // 7
    container.Bind<Meta::PassiveIncomeNotificationHandler>().AsSingle(); // 8
    container
        .BindInterfacesAndSelfTo<Meta::Shop::BundleOfferController, IInitializableAfterData, kit::IDisposable>()
        .AsSingle(); // 9
    // 10 NoInternetPopupController: at once
    container.BindInterfacesAndSelfTo<SettingsInitializer, IInitializableAfterData>().AsSingle().NonLazy(); // 11
    if (Menus::MenuVehicleManager* vehicles = menuVehicleManager.Get()) {
        container.BindInstance(*vehicles); // 12
        // The menu tutorials below the menus ask it through its interface.
        container.Bind<Menus::IMenuVehicleManager>().FromInstance(*vehicles);
    }
    if (!dioramaTemplateContainer) {
        dioramaTemplateContainer =
            std::make_shared<Meta::DioramaTemplateContainer>(Meta::DioramaTemplateContainer::LoadShipped());
    }
    container.BindInstance(*dioramaTemplateContainer); // 13
    // The menus' ways into the shop's offer screen and reward lists, which
    // sit above them.
    container.BindInterfacesTo<Meta::Armory::InfiniteOfferScreenOpener, Menus::IInfiniteOfferScreenOpener>().AsSingle();
    container.BindInterfacesTo<Meta::Armory::BundleRewardListFiller, Menus::IBundleRewardListFiller>().AsSingle();
}

} // namespace Game::Core
