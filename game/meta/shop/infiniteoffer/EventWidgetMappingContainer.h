#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/meta/shop/types/InfiniteOffersEventType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Shop {

// The widget template of one event type.
struct EventWidgetMapping {
    InfiniteOffersEventType eventType = InfiniteOffersEventType::regular;
    std::string WidgetTemplate;

    static void Describe(kit::TypeBuilder<EventWidgetMapping>& type);
};

// The shipped asset "EventWidgetMappingContainer": which widget the menu
// shows for each event type, and the one for the rest. A later mapping of a
// type replaces an earlier one.
class EventWidgetMappingContainer final {
public:
    static constexpr const char* ResourceName = "EventWidgetMappingContainer";

    std::string defaultWidget;
    std::vector<EventWidgetMapping> eventWidgetMappings;

    // The running engine's asset; an empty container, logged by the
    // resources, when it is missing or does not read.
    static std::shared_ptr<EventWidgetMappingContainer> Load();

    // The type's template; the default one, logged, when the type has none.
    const std::string& GetWidgetTemplate(InfiniteOffersEventType eventType) const;

    static void Describe(kit::TypeBuilder<EventWidgetMappingContainer>& type);
};

} // namespace Game::Shop
