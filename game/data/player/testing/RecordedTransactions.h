/*
 * Captures the item transactions that game code sends to analytics, for tests to compare. The
 * constructor builds an engine and a local publisher SDK, binds the SDK in a project container and
 * registers that container, so code that looks it up there reports into the local records. Sent
 * then turns those records into plain values, and the destructor takes the container out again.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/testing/TempDir.h"

namespace Game::Data::testing {

// One item transaction as the publisher's analytics received it.
struct Transaction {
    std::string Item;
    std::string TransactionType;
    float Units = 0.0f;
    float Balance = 0.0f;
    std::string Placement;
    std::string Level;

    // Compares every field, the floats exactly, so expected values must be ones a float
    // reproduces.
    bool operator==(const Transaction&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Transaction& t) {
    return out << "{" << t.Item << " " << t.TransactionType << " units " << t.Units << " balance " << t.Balance
               << " at " << t.Placement << ", level " << t.Level << "}";
}

// A project container holding the publisher SDK stand-in, registered where
// the analytics looks for it, so that the item transactions the player data
// reports can be read back in order.
class RecordedTransactions {
public:
    RecordedTransactions() {
        auto& application = _engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        // Points the persistent data at a temporary directory before the SDK is built. The other
        // settings are kept because a complete set is read, changed and handed back.
        settings.persistentDataPath = _dir.Path().string();
        application.Configure(settings);
        _sdk = std::make_unique<backends::LocalPublisherSdk>(_engine, backends::PublisherSdkSettings{});
        _project.Bind<backends::IPublisherSdk>().FromInstance(*_sdk);
        Core::PKSceneContext::InitSceneContext(_project, Core::SceneContextType::Project);
        _project.Start();
    }
    // Runs before the members are destroyed, so the registry drops the container while it still
    // exists.
    ~RecordedTransactions() { Core::PKSceneContext::RemoveContainer(_project); }
    RecordedTransactions(const RecordedTransactions&) = delete;
    RecordedTransactions& operator=(const RecordedTransactions&) = delete;

    std::vector<Transaction> Sent() const {
        std::vector<Transaction> sent;
        for (const backends::AnalyticsRecord& record : _sdk->LocalAnalytics().Records()) {
            if (record.Kind != backends::AnalyticsEventKind::ItemTransaction) {
                continue;
            }
            sent.push_back({Text(record, "item"), Text(record, "transaction_type"), Number(record, "nb_units"),
                            Number(record, "balance"), Text(record, "placement"), Text(record, "level")});
        }
        return sent;
    }
    // The newest record of whatever kind, not just a transaction. There must be at least one,
    // since back() on an empty list is undefined.
    const backends::AnalyticsRecord& Last() const { return _sdk->LocalAnalytics().Records().back(); }

    engine::Engine& Engine() { return _engine; }
    kit::DiContainer& Project() { return _project; }

private:
    static std::string Text(const backends::AnalyticsRecord& record, const std::string& key) {
        const backends::AnalyticsValue* value = record.Find(key);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
    }
    static float Number(const backends::AnalyticsRecord& record, const std::string& key) {
        const backends::AnalyticsValue* value = record.Find(key);
        // A missing value, or one that is not a float, reads as -1, which tells it apart from a
        // reported 0.
        return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : -1.0f;
    }

    kit::testing::TempDir _dir;
    // Members are destroyed in reverse order: the container goes before the SDK it refers to, and
    // the SDK before the engine it was built on.
    engine::Engine _engine;
    std::unique_ptr<backends::LocalPublisherSdk> _sdk;
    kit::DiContainer _project{"Project"};
};

} // namespace Game::Data::testing
