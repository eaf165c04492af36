#pragma once

#include <string>

#include "kit/tasks/Task.h"

namespace backends {
class IDebugAbManager;
}

namespace Pellan::SondrelIntegration {

// Puts this device into a chosen A/B cohort through the publisher SDK's debug
// tooling: a command for test tooling and scene bindings, never called by the
// game itself. The choice applies from the SDK's next start.
class DebugCohortSelector {
public:
    // Does nothing when a debug choice is already applied on this device.
    // Otherwise loads the debug configurations (failing with "Unable to load
    // debug cohorts"), adds every cohort of every test whose id is exactly
    // `cohortId` and every segment called "all users" (in any letter case),
    // and applies that. An id that no test has still adds the segment.
    static kit::Task<void> SelectCohortAsync(backends::IDebugAbManager& manager, std::string cohortId);
    // The same through the project container's SDK.
    static kit::Task<void> SelectCohortAsync(std::string cohortId);
    // The routine form, for callers that run it as a step-wise routine.
    static kit::Task<void> SelectCohort(std::string cohortId);
};

} // namespace Pellan::SondrelIntegration
