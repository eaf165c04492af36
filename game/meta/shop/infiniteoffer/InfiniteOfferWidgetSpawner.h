#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "game/meta/shop/types/InfiniteOffersEventType.h"

namespace Game::Shop {

class EventWidgetMappingContainer;
class InfiniteOffersWidgetView;

// The place in the main menu's left panel where the offer's widget is made,
// from the template the mapping asset gives the event type.
class InfiniteOfferWidgetSpawner final : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "InfiniteOfferWidgetSpawner";

    void Use(std::shared_ptr<const EventWidgetMappingContainer> mappings);
    // A new widget under the spawner; null (logged) when its template cannot be made.
    InfiniteOffersWidgetView* Spawn(InfiniteOffersEventType eventType);

private:
    engine::Transient<std::shared_ptr<const EventWidgetMappingContainer>> _mappings;
};

} // namespace Game::Shop
