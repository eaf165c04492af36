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
    Core::UseJsonScriptableLoader<EventWidgetMappingContainer>();
    std::shared_ptr<EventWidgetMappingContainer> loaded = engine::Resources::Load<EventWidgetMappingContainer>(ResourceName);
    if (!loaded) {
        loaded = std::make_shared<EventWidgetMappingContainer>();
    }
    loaded->BuildMap();
    return loaded;
}

void EventWidgetMappingContainer::BuildMap() {
    _byType.clear();
    for (const EventWidgetMapping& mapping : eventWidgetMappings) {
        _byType[mapping.eventType] = mapping.WidgetTemplate;
    }
}

const std::string& EventWidgetMappingContainer::GetWidgetTemplate(InfiniteOffersEventType eventType) const {
    const auto found = _byType.find(eventType);
    if (found != _byType.end() && !found->second.empty()) {
        return found->second;
    }
    InfiniteOffersDebugUtils::Log(InfiniteOffersDebugUtils::EventTypeName(eventType) +
                                  " has no widget in the container. Falling back to default widget");
    return defaultWidget;
}

void EventWidgetMappingContainer::Describe(kit::TypeBuilder<EventWidgetMappingContainer>& type) {
    type.Name("Game.Shop.EventWidgetMappingContainer");
    type.Field("defaultWidget", &EventWidgetMappingContainer::defaultWidget).Json("defaultWidget");
    type.Field("eventWidgetMappings", &EventWidgetMappingContainer::eventWidgetMappings).Json("eventWidgetMappings");
}

} // namespace Game::Shop
