/*
 * Registers the chapter services as single instances in the container and declares the two signals
 * ChapterHandler fires at a chapter change.
 */
#include "game/meta/progression/ChapterInstaller.h"

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/player/DataManager.h"
#include "game/meta/progression/ChapterFunnelHandler.h"
#include "game/meta/progression/ChapterHandler.h"
#include "game/meta/progression/ChapterUiHandler.h"
#include "game/meta/progression/types/ChapterSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Meta {

void ChapterInstaller::InstallBindings(kit::DiContainer& container) {
    // Bound under its own type as well as its interfaces because the funnel handler resolves
    // ChapterHandler itself. NonLazy builds it even if nothing asks for it, which a service that
    // only listens to signals needs.
    container.BindInterfacesAndSelfTo<ChapterHandler, IChapterHandler, Core::IInitializableAfterData>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<ChapterUiHandler, Core::IInitializableAfterAll>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ChapterFunnelHandler, Core::IInitializableAfterAll>().AsSingle().NonLazy();
    kit::DeclareSignal<ChapterEndedSignal>(container);
    kit::DeclareSignal<NewChapterLoadedSignal>(container);
}

} // namespace Game::Meta
