/*
 * Loads the widget mapping asset through the JSON loader and picks a template by event type. The
 * Describe methods tie the fields to the asset's JSON keys, so renaming a key there means changing
 * the asset too.
 */
#include "game/meta/shop/infiniteoffer/EventWidgetMappingContainer.h"

#include "engine/device/Resources.h"
#include "game/core/util/scene/JsonScriptableLoader.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Shop {

void EventWidgetMapping::Describe(kit::TypeBuilder<EventWidgetMapping>& type) {
    type.Name("Game.Shop.EventWidgetMapping");
    type.Field("eventType", &EventWidgetMapping::eventType).Json("eventType");
    type.Field("WidgetTemplate", &EventWidgetMapping::WidgetTemplate).Json("WidgetTemplate");
}

std::shared_ptr<EventWidgetMappingContainer> EventWidgetMappingContainer::Load() {
    // The loader for this type is put in place before the resource is requested, since the asset
    // is JSON.
    Core::UseJsonScriptableLoader<EventWidgetMappingContainer>();
    std::shared_ptr<EventWidgetMappingContainer> loaded = engine::Resources::Load<EventWidgetMappingContainer>(ResourceName);
    if (!loaded) {
        // Callers can use the result without a null check; with this empty container every lookup
        // returns an empty string.
        loaded = std::make_shared<EventWidgetMappingContainer>();
    }
    return loaded;
}

const std::string& EventWidgetMappingContainer::GetWidgetTemplate(InfiniteOffersEventType eventType) const {
    // The last mapping of the type wins, as a map filled in list order would have it.
    for (auto mapping = eventWidgetMappings.rbegin(); mapping != eventWidgetMappings.rend(); ++mapping) {
        if (mapping->eventType == eventType) {
            if (!mapping->WidgetTemplate.empty()) {
                return mapping->WidgetTemplate;
            }
            // The last mapping decides even when its template is empty: with regular mapped to "A"
            // and later to "", the result is the default widget, not "A".
            break;
        }
    }
    InfiniteOffersDebugUtils::Log(InfiniteOffersDebugUtils::EventTypeName(eventType) +
                                  " has no widget in the container. Falling back to default widget");
    // Both returns refer to strings inside this container, so it must outlive the reference.
    return defaultWidget;
}

void EventWidgetMappingContainer::Describe(kit::TypeBuilder<EventWidgetMappingContainer>& type) {
    type.Name("Game.Shop.EventWidgetMappingContainer");
    type.Field("defaultWidget", &EventWidgetMappingContainer::defaultWidget).Json("defaultWidget");
    type.Field("eventWidgetMappings", &EventWidgetMappingContainer::eventWidgetMappings).Json("eventWidgetMappings");
}

} // namespace Game::Shop
