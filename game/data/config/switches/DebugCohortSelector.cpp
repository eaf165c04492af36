/*
 * Drives the SDK's debug A/B manager from a look at its current state, through an asynchronous
 * load, to a pending set that a second Initialize applies. The manager is held by reference across
 * the wait, so it must outlive the returned task.
 */
#include "game/data/config/switches/DebugCohortSelector.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "backends/publisher/IDebugAbManager.h"
#include "backends/publisher/IPublisherSdk.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Pellan::SondrelIntegration {
namespace {

bool IsAllUsers(std::string_view name) {
    constexpr std::string_view AllUsers = "all users";
    // The sizes must be compared first: std::equal runs for the length of name, so a longer name
    // would read past the end of AllUsers.
    return name.size() == AllUsers.size() &&
           std::equal(name.begin(), name.end(), AllUsers.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

kit::Task<void> DebugCohortSelector::SelectCohortAsync(backends::IDebugAbManager& manager, std::string cohortId) {
    manager.Initialize();
    if (manager.IsDebugBehaviourApplied()) {
        co_return;
    }
    // A copy of the completion source lives in each callback, so a callback
    // that comes after this task was dropped finds something to complete.
    kit::TaskCompletionSource<bool> loaded;
    std::function<void()> onSuccess = [loaded]() mutable { loaded.TrySetResult(true); };
    std::function<void(const std::string&)> onFailure = [loaded](const std::string&) mutable {
        loaded.TrySetResult(false);
    };
    manager.LoadDebugConfigurations(std::move(onSuccess), std::move(onFailure));
    kit::Task<bool> wait = loaded.Task();
    const bool ok = co_await wait;
    // The failure callback drops the SDK's own message. The throw comes before anything is
    // pending, so a failed load leaves no half-built choice.
    if (!ok) {
        throw std::runtime_error("Unable to load debug cohorts");
    }
    manager.StartPendingConfiguration();
    // There is no break after a match: an id that occurs in two tests is added once for each.
    for (const backends::DebugAbTest& test : manager.DebugTests()) {
        for (const backends::DebugCohort& cohort : test.Cohorts) {
            if (cohort.Id == cohortId) {
                manager.AddToPending(cohort);
            }
        }
    }
    for (const backends::DebugSegment& segment : manager.DebugSegments()) {
        if (IsAllUsers(segment.Name)) {
            manager.AddToPending(segment);
        }
    }
    // The first call came before the check for an applied choice; this one comes last, when the
    // pending set is complete.
    manager.Initialize();
}

kit::Task<void> DebugCohortSelector::SelectCohortAsync(std::string cohortId) {
    auto& sdk =
        Game::Core::PKSceneContext::ResolveUsingDi<backends::IPublisherSdk>(Game::Core::SceneContextType::Project);
    // This overload is no coroutine, so an exception while resolving the SDK leaves the call
    // itself and not the task.
    return SelectCohortAsync(sdk.DebugAbManager(), std::move(cohortId));
}

kit::Task<void> DebugCohortSelector::SelectCohort(std::string cohortId) {
    return SelectCohortAsync(std::move(cohortId));
}

} // namespace Pellan::SondrelIntegration
