#include "game/meta/shop/infiniteoffer/InfiniteOffersInstaller.h"

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/meta/shop/infiniteoffer/DebugConfigProvider.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferConfigContext.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferManager.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenControllerStandIn.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferWidgetControllerStandIn.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersSignals.h"
#include "game/meta/shop/infiniteoffer/VeteransDayPopupControllerStandIn.h"
#include "game/meta/shop/types/IInfiniteOfferEventState.h"
#include "kit/di/DiContainer.h"

namespace Game::Shop {

// One line per row; a row whose service is not built yet stays a comment in
// its place.
void InfiniteOffersInstaller::InstallBindings(kit::DiContainer& container) {
    InfiniteOffersSignals::Install(container);
    container
        .BindInterfacesAndSelfTo<InfiniteOfferEventCoordinator, Core::IInitializableAfterAll, IInfiniteOfferEventState>()
        .AsSingle();
    // InfiniteOfferVehicleCardBackgroundContainer: the shipped asset "InfiniteOfferVehicleBackgroundContainer", at once
    // EventWidgetMappingContainer: the shipped asset "EventWidgetMappingContainer", at once
    container.BindInterfacesAndSelfTo<InfiniteOfferScreenControllerStandIn, IInfiniteOfferScreenController>()
        .AsSingle();
    container.BindInterfacesAndSelfTo<InfiniteOfferWidgetControllerStandIn, IInfiniteOfferWidgetController>()
        .AsSingle();
    // InfiniteOfferScreenFactory
    container.BindInterfacesAndSelfTo<VeteransDayPopupControllerStandIn, IVeteransDayPopupController>().AsSingle();
    container.Bind<InfiniteOfferConfigProvider>().AsSingle().WhenInjectedInto<InfiniteOfferConfigContext>();
    container.Bind<DebugConfigProvider>().AsSingle().WhenInjectedInto<InfiniteOfferConfigContext>();
    container.Bind<IInfiniteOfferConfigProvider>().To<InfiniteOfferConfigContext>().AsSingle();
    container.BindInterfacesAndSelfTo<InfiniteOfferManager, Core::IInitializableAfterAll>().AsSingle().NonLazy();
}

} // namespace Game::Shop
