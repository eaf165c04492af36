#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kit/tasks/TasksFwd.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Events {
class IRewardCalendarScreenController;
}

namespace Game::Menus {

class IInfiniteOfferScreenOpener;

// Where the armories' vehicle entries lead for a vehicle an event gives: the
// reward calendar, or the infinite offer on its final reward. Input stays
// blocked in the requestor's name from before `blocked` runs (what the entry
// does first, such as closing the armory) until the screen's task has ended,
// also when it fails. The requestor is only a key: it may be gone by then.
class ArmoryRoutes {
public:
    static kit::Task<> ShowRewardCalendar(Core::UIManager* ui, const void* requestor,
                                          Events::IRewardCalendarScreenController& calendar,
                                          std::optional<std::string> focusedProductId,
                                          std::function<void()> blocked = {});
    static kit::Task<> ShowInfiniteOfferFinalReward(Core::UIManager* ui, const void* requestor,
                                                    IInfiniteOfferScreenOpener& offer,
                                                    std::function<void()> blocked = {});
};

} // namespace Game::Menus
