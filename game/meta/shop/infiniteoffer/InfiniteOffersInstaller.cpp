/*
 * Binds the infinite offer's services into the container it is handed, each as one shared
 * instance. The signals are declared first, then come the event coordinator, the two asset
 * containers, the controllers and the screen factory, and last the configuration providers and the
 * manager. Whoever asks for IInfiniteOfferConfigProvider gets the context, and the two concrete
 * providers can be injected into that context alone.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOffersInstaller.h"

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/meta/shop/infiniteoffer/DebugConfigProvider.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferConfigContext.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferManager.h"
#include "game/meta/shop/infiniteoffer/EventWidgetMappingContainer.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenController.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferScreenFactory.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferWidgetController.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersSignals.h"
#include "game/meta/shop/infiniteoffer/VeteransDayPopupController.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferVehicleCardBackgroundContainer.h"
#include "game/meta/shop/types/IInfiniteOfferEventState.h"
#include "kit/di/DiContainer.h"

#include <memory>

namespace Game::Shop {

// One line per row, in the table's order.
void InfiniteOffersInstaller::InstallBindings(kit::DiContainer& container) {
    InfiniteOffersSignals::Install(container);
    container
        .BindInterfacesAndSelfTo<InfiniteOfferEventCoordinator, Core::IInitializableAfterAll, IInfiniteOfferEventState>()
        .AsSingle();
    // A shipped asset that is missing or does not read is one logged error:
    // the cards take the default background, the widget the default template.
    container.Bind<Meta::Shop::InfiniteOfferVehicleCardBackgroundContainer>()
        .FromMethod([] {
            // A failed load gives null; an empty container then stands in, so whoever is injected
            // with it gets an object and not a null.
            auto loaded = Meta::Shop::InfiniteOfferVehicleCardBackgroundContainer::Load();
            return loaded ? loaded : std::make_shared<Meta::Shop::InfiniteOfferVehicleCardBackgroundContainer>();
        })
        .AsSingle()
        .NonLazy();
    container.Bind<EventWidgetMappingContainer>()
        .FromMethod([] { return EventWidgetMappingContainer::Load(); })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<InfiniteOfferScreenController, IInfiniteOfferScreenController>().AsSingle();
    container.BindInterfacesAndSelfTo<InfiniteOfferWidgetController, IInfiniteOfferWidgetController>().AsSingle();
    container.Bind<InfiniteOfferScreenFactory>().AsSingle();
    container.BindInterfacesAndSelfTo<VeteransDayPopupController, IVeteransDayPopupController>().AsSingle();
    // The condition on this binding and the next keeps other services from taking a concrete
    // provider directly and so bypassing the context bound below.
    container.Bind<InfiniteOfferConfigProvider>().AsSingle().WhenInjectedInto<InfiniteOfferConfigContext>();
    container.Bind<DebugConfigProvider>().AsSingle().WhenInjectedInto<InfiniteOfferConfigContext>();
    container.Bind<IInfiniteOfferConfigProvider>().To<InfiniteOfferConfigContext>().AsSingle();
    // NonLazy makes the manager without anyone asking for it. Binding it as IInitializableAfterAll
    // too lets it be found through that interface, as the coordinator is.
    container.BindInterfacesAndSelfTo<InfiniteOfferManager, Core::IInitializableAfterAll>().AsSingle().NonLazy();
}

} // namespace Game::Shop
