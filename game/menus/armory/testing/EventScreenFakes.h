#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/events/timed/types/IRewardCalendarScreenController.h"
#include "game/menus/types/IInfiniteOfferScreenOpener.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Menus::Testing {

// The reward calendar's screen as a test answers it: every opening is
// recorded (its focus, or none) and lasts until the test ends it.
class CalendarScreenFake final : public Events::IRewardCalendarScreenController {
public:
    kit::Task<> Open(const std::string& focusedProductId) override {
        openings.emplace_back(focusedProductId);
        return Pending();
    }
    kit::Task<> Open() override {
        openings.emplace_back(std::nullopt);
        return Pending();
    }

    std::vector<std::optional<std::string>> openings;
    kit::TaskCompletionSource<> closed;

private:
    kit::Task<> Pending() { return closed.Task(); }
};

// The infinite offer's screen as a test answers it: the openings' preview
// flags, and a final reward that lasts until the test ends it.
class OfferScreenFake final : public IInfiniteOfferScreenOpener {
public:
    void Open(bool previewLastReward) override { openings.push_back(previewLastReward); }
    kit::Task<> PlayFinalRewardSequence() override {
        ++finalRewards;
        return finalRewardShown.Task();
    }

    std::vector<bool> openings;
    int finalRewards = 0;
    kit::TaskCompletionSource<> finalRewardShown;
};

} // namespace Game::Menus::Testing
