/*
 * Makes an offer widget as a child of its own object, from the template the mappings name for an
 * event type. Use has to come before Spawn, which otherwise logs an error and makes nothing. The
 * spawner keeps no hold on its widgets: each Spawn adds another, and removing the one before is up
 * to the caller.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferWidgetSpawner.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/meta/shop/infiniteoffer/EventWidgetMappingContainer.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersWidgetView.h"

namespace Game::Shop {

void InfiniteOfferWidgetSpawner::Use(std::shared_ptr<const EventWidgetMappingContainer> mappings) {
    *_mappings = std::move(mappings);
}

InfiniteOffersWidgetView* InfiniteOfferWidgetSpawner::Spawn(InfiniteOffersEventType eventType) {
    if (!*_mappings) {
        InfiniteOffersDebugUtils::Log("The widget spawner has no widget mappings. No widget is made", true);
        return nullptr;
    }
    const std::string& name = (*_mappings)->GetWidgetTemplate(eventType);
    engine::InstantiateParams params;
    params.parent = transform();
    // An empty name is not looked up and ends in the same logged null as a template that cannot be
    // made.
    InfiniteOffersWidgetView* widget =
        name.empty() ? nullptr : gameObject()->engine().Prefabs().Instantiate<InfiniteOffersWidgetView>(name, params);
    if (!widget) {
        InfiniteOffersDebugUtils::Log("The widget template \"" + name + "\" of " +
                                          InfiniteOffersDebugUtils::EventTypeName(eventType) + " cannot be made",
                                      true);
    }
    return widget;
}

} // namespace Game::Shop
