/*
 * Keeps the player's profile as a JSON tree in memory, with the id and version that go with it,
 * and copies it to and from one file. Values flow in two directions: Load, TakeCloud and Own push
 * the tree into the records through Fill, and a record's SetField comes back through Report, which
 * updates the tree. Two flags are kept apart: _dirty means the file is behind memory, _changed
 * means the cloud is behind the device. Flush clears the first, Pushed and TakeCloud the second.
 */
#include "backends/liveops/LiveOpsProfileStorage.h"

#include <nlohmann/json.hpp>

#include "backends/liveops/LiveOpsProtocol.h"
#include "engine/device/DiskQueue.h"
#include "engine/device/Files.h"
#include "kit/core/Log.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonRecordCodec.h"
#include "kit/json/JsonValue.h"

namespace backends {

using Json = nlohmann::ordered_json;

namespace {

// The id after "PlayerId" in a file cut short or garbled after it.
std::string SalvagePlayerId(const std::string& text) {
    const size_t key = text.find("\"PlayerId\"");
    const size_t open = key == std::string::npos ? key : text.find('"', text.find(':', key));
    // 37 is the opening quote and the 36 characters of an id: with the quote at 20, the text needs
    // at least 57 characters. A missing key, colon or quote also ends up here as npos.
    if (open == std::string::npos || open + 37 > text.size()) {
        return {};
    }
    const std::string id = text.substr(open + 1, 36);
    return LiveOpsProtocol::IsPlayerId(id) ? id : std::string();
}

} // namespace

LiveOpsProfileStorage::LiveOpsProfileStorage(std::string path)
    : _path(std::move(path)), _data(std::make_unique<Json>(Json::object())) {}

LiveOpsProfileStorage::~LiveOpsProfileStorage() {
    Detach();
}

void LiveOpsProfileStorage::Load() {
    if (!engine::Files::Exists(_path)) {
        return;
    }
    const std::optional<std::string> text = engine::Files::ReadAllText(_path);
    // Parsing with exceptions off gives a discarded value for broken text, which fails is_object
    // just as the null of an unreadable file does.
    const Json stored = text ? Json::parse(*text, nullptr, false) : Json();
    const Json* profile = stored.is_object() && stored.contains("Profile") ? &stored["Profile"] : nullptr;
    const bool usable = stored.is_object() && stored.value("PlayerId", std::string()).empty() == false &&
                        LiveOpsProtocol::IsPlayerId(stored.value("PlayerId", std::string())) && profile &&
                        profile->is_object() && profile->contains("Data") && (*profile)["Data"].is_object() &&
                        profile->contains("BaseVersion") && (*profile)["BaseVersion"].is_number_integer();
    if (!usable) {
        // Never overwritten: what is left of it may still be worth a look.
        const std::string aside = engine::Files::SetAsidePath(_path);
        if (!engine::Files::Move(_path, aside)) {
            return;
        }
        // The player id comes first in the file: found in what is left, the
        // player's cloud copy is found again.
        _playerId = text ? SalvagePlayerId(*text) : std::string();
        // A salvaged id goes into a new file with the next Flush, while the base version and data
        // are still at their starting values.
        _dirty = !_playerId.empty();
        kit::Log::Error("The live-ops device copy is damaged; it is kept as '" + aside + "' and " +
                        (_playerId.empty() ? "this install starts on a new live-ops player"
                                           : "the player's profile comes from the cloud copy"));
        return;
    }
    _playerId = stored["PlayerId"].get<std::string>();
    _baseVersion = (*profile)["BaseVersion"].get<int64_t>();
    _changed = profile->value("Changed", false);
    *_data = (*profile)["Data"];
    Fill();
}

bool LiveOpsProfileStorage::Flush(engine::DiskQueue* queue) {
    if (!_dirty) {
        return true;
    }
    const std::string folder = _path.substr(0, _path.find_last_of('/'));
    const Json file = {{"PlayerId", _playerId},
                       {"Profile", {{"BaseVersion", _baseVersion}, {"Changed", _changed}, {"Data", *_data}}}};
    if (!queue) {
        if (!engine::Files::CreateDirectory(folder) || !engine::Files::WriteAllText(_path, file.dump(2))) {
            return false;
        }
        _dirty = false;
        return true;
    }
    // Writes of one file go through the one queue in order: the last one
    // handed over is the one the disk keeps.
    _dirty = false;
    // The flag is cleared before the hand-over, so a change made while the write is under way sets
    // it again and is not lost when the answer comes.
    ++_writesUnderWay;
    // The answer may come after this object is destroyed; _alive has then expired and the callback
    // must not touch any member.
    std::weak_ptr<int> alive = _alive;
    queue->Submit(
        [folder, path = _path, text = file.dump(2)] {
            return engine::DiskQueue::Outcome{
                engine::Files::CreateDirectory(folder) && engine::Files::WriteAllText(path, text), {}};
        },
        [this, alive](const engine::DiskQueue::Outcome& outcome) {
            if (alive.expired()) {
                return;
            }
            --_writesUnderWay;
            if (!outcome.ok) {
                // The file layer said why; the next flush writes the
                // device copy as it is then.
                _dirty = true;
            }
        });
    return true;
}

void LiveOpsProfileStorage::SetPlayerId(std::string id) {
    _playerId = std::move(id);
    _dirty = true;
}

const Json& LiveOpsProfileStorage::Data() const {
    return *_data;
}

void LiveOpsProfileStorage::TakeCloud(int64_t version, const Json& data) {
    *_data = data.is_object() ? data : Json::object();
    _baseVersion = version;
    _changed = false;
    ++_serial;
    _dirty = true;
    Fill();
}

void LiveOpsProfileStorage::Pushed(int64_t version, uint64_t serial) {
    _baseVersion = version;
    // With a push begun at serial 7 and a field set meanwhile, _serial is 8 and _changed stays
    // true, so the newer value still goes up.
    if (serial == _serial) {
        _changed = false;
    }
    _dirty = true;
}

void LiveOpsProfileStorage::Rebase(int64_t version) {
    _baseVersion = version;
    _changed = true;
    ++_serial;
    _dirty = true;
}

void LiveOpsProfileStorage::Own(std::unique_ptr<LiveOpsProfile> profile) {
    // The records of a profile owned before lose their pointer here while they still exist; the
    // assignment below destroys them.
    Detach();
    _profile = std::move(profile);
    if (_profile) {
        for (const LiveOpsProfile::Part& part : _profile->Parts()) {
            part.record->_storage = this;
        }
    }
    Fill();
}

void LiveOpsProfileStorage::Detach() {
    if (!_profile) {
        return;
    }
    for (const LiveOpsProfile::Part& part : _profile->Parts()) {
        part.record->_storage = nullptr;
    }
}

void LiveOpsProfileStorage::Report(const std::string& part, std::string_view field, const LiveOpsValue& value) {
    Json& target = (*_data)[part];
    // Indexing a part the data lacks creates it as null; null and other non-objects are replaced
    // by an object before the field is set.
    if (!target.is_object()) {
        target = Json::object();
    }
    std::visit([&](const auto& v) { target[std::string(field)] = v; }, value);
    _changed = true;
    ++_serial;
    _dirty = true;
}

// The records take the stored values; fields the data does not name keep
// theirs. Reading sets the fields directly, so nothing is reported back.
void LiveOpsProfileStorage::Fill() {
    if (!_profile) {
        return;
    }
    kit::JsonReadContext ctx("live-ops profile");
    for (const LiveOpsProfile::Part& part : _profile->Parts()) {
        auto it = _data->find(part.record->PartKey());
        if (it == _data->end() || !it->is_object()) {
            continue;
        }
        kit::JsonRecordCodec::Read(kit::JsonValue(&*it), *part.type, part.exact, ctx);
    }
    // A second pass, so that a listener of one part finds the other parts filled too. A part with
    // no stored data is announced as well.
    for (const LiveOpsProfile::Part& part : _profile->Parts()) {
        part.record->_changed.Invoke();
    }
}

} // namespace backends
