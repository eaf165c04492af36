#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/IPublisherAnalytics.h"
#include "kit/core/MainLoop.h"
#include "kit/reactive/Subject.h"

namespace backends {

enum class AnalyticsEventKind { Custom = 0, ItemTransaction = 1, GameStarted = 2, GameFinished = 3, Funnel = 4 };

// One event as the providers would receive it: the call's own fields as
// named parameters ("level", "nb_units", "funnel_name", ...) in a fixed
// order, then the caller's properties and context as given.
struct AnalyticsRecord {
    int64_t Frame = 0;
    AnalyticsEventKind Kind = AnalyticsEventKind::Custom;
    // The event's name for custom events; otherwise "item_transaction",
    // "game_started", "game_finished" or "funnel".
    std::string Name;
    std::optional<std::string> Type;
    std::vector<AnalyticsProvider> Providers; // empty: the SDK's default routing
    AnalyticsValues Parameters;
    AnalyticsValues Properties;
    AnalyticsValues Context;

    // The value of a parameter, property or context entry (looked up in that
    // order); null when there is none.
    const AnalyticsValue* Find(const std::string& key) const;
};

// The local SDK's analytics: every event is kept in memory (for tests and
// tools) and appended as one JSON line to the buffer file, when one is given.
// A buffer that cannot be written is logged once and the events stay in
// memory.
class LocalPublisherAnalytics final : public IPublisherAnalytics {
public:
    // bufferFile empty: memory only. Its folder is created when missing, also
    // after something deleted it during the run.
    LocalPublisherAnalytics(kit::MainLoop& loop, std::string bufferFile);

    void TrackCustomEvent(const CustomAnalyticsEvent& event) override;
    void TrackItemTransaction(const ItemTransactionEvent& event) override;
    void TrackGameStarted(const GameStartedEvent& event) override;
    void TrackGameFinished(const GameFinishedEvent& event) override;
    void TrackFunnel(const FunnelEvent& event) override;
    kit::Observable<GameFinishedEvent> GameFinished() const override { return _gameFinished.AsObservable(); }

    const std::vector<AnalyticsRecord>& Records() const { return _records; }
    std::vector<AnalyticsRecord> RecordsNamed(const std::string& name) const;
    void ClearRecords() { _records.clear(); }
    const std::string& BufferFile() const { return _bufferFile; }

    // The JSON line a record is written as.
    static std::string ToJsonLine(const AnalyticsRecord& record);

private:
    void Record(AnalyticsRecord record);

    kit::MainLoop& _loop;
    std::string _bufferFile;
    bool _bufferFailureReported = false;
    std::vector<AnalyticsRecord> _records;
    kit::Subject<GameFinishedEvent> _gameFinished;
};

} // namespace backends
