#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/publisher/IDebugAbManager.h"
#include "backends/publisher/IRemoteSettings.h"

namespace backends {

// The local SDK's remote settings, made from an A/B catalogue: a JSON object
//
//   { "variables": { "<Section>": { "<Field>": value, ... }, ... },
//     "tests": [ { "id": "...", "name": "...",
//                  "cohorts": [ { "id": "...", "name": "...", "variables": { ... } } ] } ],
//     "segments": [ { "id": "...", "name": "..." } ] }
//
// "variables" are everybody's values; a cohort's variables replace them field
// by field for the players in that cohort. The catalogue is the shipped file
// with an override file laid over it: its variables replace the shipped ones
// field by field, its tests and segments replace those of the same id and
// add the others. A device is in one cohort of every test: the one its user id
// falls in (a stable hash, so the same device stays put), unless the debug
// tool chose one.
class LocalRemoteSettings final : public IRemoteSettings {
public:
    LocalRemoteSettings();
    ~LocalRemoteSettings() override;
    LocalRemoteSettings(const LocalRemoteSettings&) = delete;
    LocalRemoteSettings& operator=(const LocalRemoteSettings&) = delete;

    // Either text may be absent. A text that is not a JSON object is one
    // logged error (named after its source) and is left out; so are entries of
    // the wrong shape, one error each.
    struct Source {
        std::string name;
        std::string text;
    };
    void LoadCatalogue(const std::optional<Source>& shipped, const std::optional<Source>& overrides);
    // Places the device in its cohorts and works out this run's variables.
    // Debug cohort ids that no test has are ignored.
    void Assign(const std::string& userId, const std::vector<std::string>& debugCohortIds);
    // No variables and no cohorts: what a failed start or a timed-out fetch
    // leaves the game with.
    void Clear();

    const std::vector<DebugAbTest>& Tests() const;
    const std::vector<DebugSegment>& Segments() const;
    // The device's cohorts in test order.
    std::vector<std::string> CohortNames() const;
    std::vector<std::string> CohortIds() const;

    std::shared_ptr<void> GetItem(const kit::TypeInfo& type) const override;
    kit::JsonValue FindVariable(std::string_view section, std::string_view field) const override;
    std::vector<std::string> Sections() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace backends
