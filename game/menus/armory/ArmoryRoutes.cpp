/*
 * Runs the two screens as coroutines with user input blocked around them. Each route blocks, calls
 * the caller's callback, awaits its screen, drops a cancellation, logs other standard exceptions
 * and unblocks.
 */
#include "game/menus/armory/ArmoryRoutes.h"

#include <exception>
#include <utility>

#include "game/core/ui/UIManager.h"
#include "game/events/timed/types/IRewardCalendarScreenController.h"
#include "game/menus/types/IInfiniteOfferScreenOpener.h"
#include "kit/core/Log.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/Task.h"

namespace Game::Menus {

namespace {

// With a null manager, this and Unblock do nothing and the route still runs.
void Block(Core::UIManager* ui, const void* requestor) {
    if (ui) {
        ui->RequestUIInteractionBlock(requestor);
    }
}

void Unblock(Core::UIManager* ui, const void* requestor) {
    if (ui) {
        ui->RequestUIInteractionUnblock(requestor);
    }
}

} // namespace

// The product id is taken by value and so lives in the coroutine; the manager and the calendar are
// not copied and must outlive the task.
kit::Task<> ArmoryRoutes::ShowRewardCalendar(Core::UIManager* ui, const void* requestor,
                                             Events::IRewardCalendarScreenController& calendar,
                                             std::optional<std::string> focusedProductId,
                                             std::function<void()> blocked) {
    Block(ui, requestor);
    if (blocked) {
        blocked();
    }
    try {
        if (focusedProductId) {
            co_await calendar.Open(*focusedProductId);
        } else {
            co_await calendar.Open();
        }
    } catch (const kit::OperationCanceledException&) {
        // Called off: nothing went wrong.
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("The reward calendar could not be opened: ") + error.what());
    }
    // Reached after success, cancellation and a logged failure alike, since the handlers do not
    // rethrow.
    Unblock(ui, requestor);
}

kit::Task<> ArmoryRoutes::ShowInfiniteOfferFinalReward(Core::UIManager* ui, const void* requestor,
                                                       IInfiniteOfferScreenOpener& offer,
                                                       std::function<void()> blocked) {
    Block(ui, requestor);
    if (blocked) {
        blocked();
    }
    try {
        // Open is not awaited; the input block lasts until the reward sequence ends.
        offer.Open(true);
        co_await offer.PlayFinalRewardSequence();
    } catch (const kit::OperationCanceledException&) {
        // Called off: nothing went wrong.
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("The infinite offer could not show its final reward: ") + error.what());
    }
    Unblock(ui, requestor);
}

} // namespace Game::Menus
