#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/IDebugAbManager.h"
#include "backends/signin/DelayedCalls.h"

namespace backends {

class LocalRemoteSettings;

// The local SDK's debug A/B tool. The applied configuration lives in a small
// JSON file on the device ({"cohorts": [ids], "segments": [ids]}), so it holds
// across runs until cleared, as the real tool's does.
class LocalDebugAbManager final : public IDebugAbManager {
public:
    struct Hooks {
        // Whether the configurations can be fetched now.
        std::function<bool()> canLoad;
        // A configuration was applied or cleared: the SDK places the device
        // again.
        std::function<void()> changed;
    };

    LocalDebugAbManager(kit::MainLoop& loop, const LocalRemoteSettings& catalogue, std::string storePath, Hooks hooks);

    // Reads the applied configuration from the device; a damaged file is
    // logged and counts as none.
    void ReadApplied();
    const std::vector<std::string>& AppliedCohortIds() const { return _appliedCohorts; }
    const std::vector<std::string>& AppliedSegmentIds() const { return _appliedSegments; }

    void Initialize() override;
    bool IsDebugBehaviourApplied() const override { return _applied; }
    void ClearDebugBehaviour() override;

    void LoadDebugConfigurations(std::function<void()> onSuccess,
                                 std::function<void(const std::string&)> onFailure) override;
    const std::vector<DebugAbTest>& DebugTests() const override { return _tests; }
    const std::vector<DebugSegment>& DebugSegments() const override { return _segments; }

    void StartPendingConfiguration() override;
    void AddToPending(const DebugCohort& cohort) override;
    void AddToPending(const DebugSegment& segment) override;

private:
    struct Pending {
        std::vector<std::string> cohorts;
        std::vector<std::string> segments;
    };
    bool WriteApplied() const;

    const LocalRemoteSettings& _catalogue;
    std::string _storePath;
    Hooks _hooks;
    bool _applied = false;
    std::vector<std::string> _appliedCohorts;
    std::vector<std::string> _appliedSegments;
    std::vector<DebugAbTest> _tests;
    std::vector<DebugSegment> _segments;
    std::optional<Pending> _pending;
    DelayedCalls _calls;
};

} // namespace backends
