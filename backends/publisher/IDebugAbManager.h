#pragma once

#include <functional>
#include <string>
#include <vector>

namespace backends {

struct DebugCohort {
    std::string Id;
    std::string Name;
};

struct DebugAbTest {
    std::string Id;
    std::string Name;
    std::vector<DebugCohort> Cohorts;
};

struct DebugSegment {
    std::string Id;
    std::string Name;
};

// The SDK's debug tool that puts this device into chosen A/B cohorts. A
// configuration is collected as pending and takes effect at the next
// Initialize; it is kept on the device until cleared.
class IDebugAbManager {
public:
    virtual ~IDebugAbManager() = default;

    // Applies the pending configuration, when one was started.
    virtual void Initialize() = 0;
    virtual bool IsDebugBehaviourApplied() const = 0;
    // Drops the applied configuration; the device is assigned as usual again.
    virtual void ClearDebugBehaviour() = 0;

    // Exactly one of the callbacks runs, on a later frame; the lists below are
    // filled from then on.
    virtual void LoadDebugConfigurations(std::function<void()> onSuccess,
                                         std::function<void(const std::string&)> onFailure) = 0;
    virtual const std::vector<DebugAbTest>& DebugTests() const = 0;
    virtual const std::vector<DebugSegment>& DebugSegments() const = 0;

    virtual void StartPendingConfiguration() = 0;
    virtual void AddToPending(const DebugCohort& cohort) = 0;
    virtual void AddToPending(const DebugSegment& segment) = 0;
};

} // namespace backends
