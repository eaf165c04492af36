/*
 * Turns typed analytics events into one common record and keeps it in memory and, when a buffer
 * file is set, as a JSON line appended to that file. The Track methods each fill an
 * AnalyticsRecord and hand it to Record, which stamps the frame, writes the line and stores the
 * record. Built-in events put their own fields in Parameters, while custom ones carry only
 * Properties and Context. Records are not dropped here, so the list grows as long as events come
 * in.
 */
#include "backends/publisher/LocalPublisherAnalytics.h"

#include <filesystem>
#include <fstream>
#include <type_traits>

#include "backends/publisher/EnumText.h"
#include "engine/device/Files.h"
#include "kit/core/Log.h"
#include "kit/json/JsonWriter.h"

namespace backends {
namespace {

// These texts go into the buffer as "kind" and double as the names of the built-in events, so
// changing one also changes what RecordsNamed finds.
const char* KindName(AnalyticsEventKind kind) {
    switch (kind) {
    case AnalyticsEventKind::Custom:
        return "custom";
    case AnalyticsEventKind::ItemTransaction:
        return "item_transaction";
    case AnalyticsEventKind::GameStarted:
        return "game_started";
    case AnalyticsEventKind::GameFinished:
        return "game_finished";
    case AnalyticsEventKind::Funnel:
        return "funnel";
    }
    // Reached only by a value outside the listed kinds. The switch has no default, which lets a
    // compiler warn about a new kind without a text.
    return "custom";
}

void Add(AnalyticsValues& values, const char* key, AnalyticsValue value) {
    values.emplace_back(key, std::move(value));
}

template <class T> void AddIf(AnalyticsValues& values, const char* key, const std::optional<T>& value) {
    // An empty optional adds no key at all, so "not given" differs from zero: a level of 0 is
    // written, a missing one is not.
    if (value) {
        values.emplace_back(key, AnalyticsValue(*value));
    }
}

void WriteValue(kit::JsonWriter& writer, const AnalyticsValue& value) {
    std::visit(
        [&writer](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The branch is picked at compile time for the held type. Whatever is not a bool or a
            // number goes to String, so a new type in the variant that String cannot take needs
            // its own branch here.
            if constexpr (std::is_same_v<V, bool>) {
                writer.Bool(v);
            } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
                writer.Int(v);
            } else if constexpr (std::is_same_v<V, float>) {
                writer.Float(v);
            } else if constexpr (std::is_same_v<V, double>) {
                writer.Double(v);
            } else {
                writer.String(v);
            }
        },
        value);
}

// An empty list still writes an empty object, so a line has all three groups whatever the event
// filled in.
void WriteValues(kit::JsonWriter& writer, const char* key, const AnalyticsValues& values) {
    writer.Key(key);
    writer.BeginObject();
    for (const auto& [name, value] : values) {
        writer.Key(name);
        WriteValue(writer, value);
    }
    writer.EndObject();
}

// The built-in events are named after their kind; only custom ones carry a
// name of their own.
AnalyticsRecord BuiltIn(AnalyticsEventKind kind, const AnalyticsValues& context) {
    AnalyticsRecord record;
    record.Kind = kind;
    record.Name = KindName(kind);
    record.Context = context;
    return record;
}

// Searches from the front, so with a duplicate key the earlier entry wins. The pointer goes into
// the given list and must not be kept once that list changes.
const AnalyticsValue* FindIn(const AnalyticsValues& values, const std::string& key) {
    for (const auto& [name, value] : values) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

} // namespace

const AnalyticsValue* AnalyticsRecord::Find(const std::string& key) const {
    // Parameters win over properties, and properties over context: with "level" as 3 in Parameters
    // and 7 in Context, the result is 3.
    if (const auto* found = FindIn(Parameters, key)) {
        return found;
    }
    if (const auto* found = FindIn(Properties, key)) {
        return found;
    }
    return FindIn(Context, key);
}

LocalPublisherAnalytics::LocalPublisherAnalytics(kit::MainLoop& loop, std::string bufferFile)
    : _loop(loop), _bufferFile(std::move(bufferFile)) {}

void LocalPublisherAnalytics::TrackCustomEvent(const CustomAnalyticsEvent& event) {
    AnalyticsRecord record;
    record.Kind = AnalyticsEventKind::Custom;
    record.Name = event.Name;
    record.Type = event.Type;
    record.Providers = event.Providers;
    record.Properties = event.Properties;
    record.Context = event.Context;
    Record(std::move(record));
}

void LocalPublisherAnalytics::TrackItemTransaction(const ItemTransactionEvent& event) {
    AnalyticsRecord record = BuiltIn(AnalyticsEventKind::ItemTransaction, event.Context);
    auto& p = record.Parameters;
    Add(p, "level", event.Level);
    Add(p, "item", event.Item);
    // Stored as text, so code that looks the value up has to compare strings, not enum values.
    Add(p, "item_type", EnumText(event.ItemKind));
    Add(p, "transaction_type", EnumText(event.Transaction));
    Add(p, "nb_units", event.NbUnits);
    Add(p, "balance", event.Balance);
    Add(p, "placement", event.Placement);
    AddIf(p, "sub_placement", event.SubPlacement);
    AddIf(p, "unit_cost", event.UnitCost);
    AddIf(p, "currency_used", event.CurrencyUsed);
    AddIf(p, "local_purchase_currency", event.LocalPurchaseCurrency);
    AddIf(p, "placement_id", event.PlacementId);
    Record(std::move(record));
}

void LocalPublisherAnalytics::TrackGameStarted(const GameStartedEvent& event) {
    AnalyticsRecord record = BuiltIn(AnalyticsEventKind::GameStarted, event.Context);
    auto& p = record.Parameters;
    AddIf(p, "level", event.Level);
    AddIf(p, "level_definition_id", event.LevelDefinitionId);
    AddIf(p, "level_moves", event.LevelMoves);
    AddIf(p, "additional_moves_granted", event.AdditionalMovesGranted);
    record.Properties = event.Properties;
    Record(std::move(record));
}

void LocalPublisherAnalytics::TrackGameFinished(const GameFinishedEvent& event) {
    AnalyticsRecord record = BuiltIn(AnalyticsEventKind::GameFinished, event.Context);
    auto& p = record.Parameters;
    AddIf(p, "level", event.Level);
    AddIf(p, "status", event.Status);
    AddIf(p, "level_definition_id", event.LevelDefinitionId);
    AddIf(p, "level_moves", event.LevelMoves);
    AddIf(p, "additional_moves_granted", event.AdditionalMovesGranted);
    AddIf(p, "moves_used", event.MovesUsed);
    AddIf(p, "moves_left", event.MovesLeft);
    record.Properties = event.Properties;
    Record(std::move(record));
    // Raised after the record is stored, so a subscriber that looks at the records already finds
    // this game.
    _gameFinished.OnNext(event);
}

void LocalPublisherAnalytics::TrackFunnel(const FunnelEvent& event) {
    AnalyticsRecord record = BuiltIn(AnalyticsEventKind::Funnel, event.Context);
    auto& p = record.Parameters;
    Add(p, "funnel_name", event.FunnelName);
    Add(p, "step_name", event.StepName);
    Add(p, "step_position", event.StepPosition);
    Record(std::move(record));
}

std::vector<AnalyticsRecord> LocalPublisherAnalytics::RecordsNamed(const std::string& name) const {
    std::vector<AnalyticsRecord> found;
    for (const auto& record : _records) {
        if (record.Name == name) {
            // Copied, so the result stays valid when later events make _records grow.
            found.push_back(record);
        }
    }
    return found;
}

std::string LocalPublisherAnalytics::ToJsonLine(const AnalyticsRecord& record) {
    kit::JsonWriter writer;
    writer.BeginObject();
    writer.Key("frame");
    writer.Int(record.Frame);
    writer.Key("kind");
    writer.String(KindName(record.Kind));
    writer.Key("name");
    writer.String(record.Name);
    // An unset type leaves its key out, whereas providers is written even when empty, as an empty
    // array.
    if (record.Type) {
        writer.Key("type");
        writer.String(*record.Type);
    }
    writer.Key("providers");
    writer.BeginArray();
    for (AnalyticsProvider provider : record.Providers) {
        writer.String(EnumText(provider));
    }
    writer.EndArray();
    WriteValues(writer, "parameters", record.Parameters);
    WriteValues(writer, "properties", record.Properties);
    WriteValues(writer, "context", record.Context);
    writer.EndObject();
    return writer.Take();
}

void LocalPublisherAnalytics::Record(AnalyticsRecord record) {
    // Stamped before the line is written, because ToJsonLine puts the frame in it.
    record.Frame = _loop.GetTime().frameCount;
    if (!_bufferFile.empty()) {
        // Appended, not rewritten: the buffer is a log the providers drain,
        // and a line cut short by a crash costs one event, not the file.
        const std::string folder = std::filesystem::path(_bufferFile).parent_path().string();
        bool written = false;
        if (engine::Files::CreateDirectory(folder)) {
            // Opened and closed for each event, so no line waits in a stream buffer between
            // events. Binary mode keeps the line end a single byte on every platform.
            std::ofstream out(_bufferFile, std::ios::app | std::ios::binary);
            out << ToJsonLine(record) << '\n';
            written = static_cast<bool>(out);
        }
        // The error is logged once per object, but writing is tried again with each event, so the
        // file picks up again if it becomes writable.
        if (!written && !_bufferFailureReported) {
            _bufferFailureReported = true;
            kit::Log::Error("Analytics: cannot write " + _bufferFile + "; events are kept in memory only");
        }
    }
    // Moved last, since ToJsonLine above still reads the record; it is kept even when the file
    // could not be written.
    _records.push_back(std::move(record));
}

} // namespace backends
