/*
 * Registers the spend handler, its two signals and the loot box opener with the container, each
 * class as a single instance.
 */
#include "game/meta/shop/EconomyInstaller.h"

#include "game/data/player/DataManager.h"
#include "game/meta/shop/CurrencySpendRequestHandler.h"
#include "game/meta/shop/lootbox/LootBoxOpener.h"
#include "game/menus/common/CurrencySpendSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Meta::Shop {

void EconomyInstaller::InstallBindings(kit::DiContainer& container) {
    // The interface binding lets OnInitFinishedFor reach the handler, which subscribes there;
    // NonLazy creates it though nothing here resolves it.
    container.BindInterfacesAndSelfTo<CurrencySpendRequestHandler, Core::IInitializableAfter<Data::DataManager>>()
        .AsSingle()
        .NonLazy();
    kit::DeclareSignal<CurrencySpendRequestSignal>(container);
    kit::DeclareSignal<CurrencySpendRequestResultSignal>(container);
    container.BindInterfacesAndSelfTo<LootBoxOpener, ILootBoxOpener>().AsSingle();
}

} // namespace Game::Meta::Shop
