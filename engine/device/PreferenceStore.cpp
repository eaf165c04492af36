/*
 * Keeps typed preferences in a sorted map and mirrors them to one JSON file. The first access
 * loads that file, either completely or not at all: a file that fails any check is moved aside and
 * the map starts empty. Changes only mark the store dirty; Save turns the whole map into text,
 * compares it with the text it last wrote and queues a write when they differ. Pause, quit and
 * destruction save what is pending and then drain the queue, because Save itself does not wait.
 * The salvage helpers work on the set-aside file alone and never fill the map.
 */
#include "engine/device/PreferenceStore.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/ApplicationService.h"
#include "engine/device/DiskQueue.h"
#include "engine/device/Files.h"
#include "kit/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Load accepts this number and no other, so raising it sets every existing file aside unless Load
// also learns to read the old form.
constexpr int FormatVersion = 1;

// JSON has no NaN or infinities; they are written as text so a float that
// holds one survives a restart.
json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Widening to double is exact, so the value read back narrows to the same float: 0.1f is
    // written as 0.10000000149011612 and returns as 0.1f.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const json& value) {
    if (value.is_number()) {
        double d = value.get<double>();
        // Narrowing a finite double beyond float's range is undefined, so it is refused first:
        // 1e300 is a valid double but far above float's maximum of about 3.4e38.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(d);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}

// The value of the first `"key": "text"` or `"key": {"string": "text"}` in
// `text`, read without parsing the whole (it may be cut short anywhere).
std::optional<std::string> ScanForString(const std::string& text, const std::string& key) {
    // Dumping the key gives it the quotes and escapes it has in the file, so a key that itself
    // contains a quote still matches.
    const std::string needle = json(key).dump();
    const auto skipSpace = [&text](size_t at) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        return at;
    };
    const auto expect = [&](size_t at, std::string_view what) -> std::optional<size_t> {
        at = skipSpace(at);
        // skipSpace never goes past the end, which compare requires of its start position. Near a
        // cut, compare sees only the characters left, and a shorter rest counts as no match.
        if (text.compare(at, what.size(), what) != 0) {
            return std::nullopt;
        }
        return at + what.size();
    };
    // A hit may be a value or lie inside other text. Without a colon and a readable string after
    // it, the search goes on from the next character.
    for (size_t found = text.find(needle); found != std::string::npos; found = text.find(needle, found + 1)) {
        auto at = expect(found + needle.size(), ":");
        if (!at) {
            continue;
        }
        if (auto wrapped = expect(*at, "{")) {
            auto kind = expect(*wrapped, "\"string\"");
            // For {"string": "text"} this moves past the inner colon, so both accepted forms
            // arrive at the opening quote below. A wrapper of another kind, such as {"int": 3},
            // ends this hit.
            at = kind ? expect(*kind, ":") : std::nullopt;
            if (!at) {
                continue;
            }
        }
        const size_t open = skipSpace(*at);
        if (open >= text.size() || text[open] != '"') {
            continue;
        }
        size_t close = open + 1;
        while (close < text.size() && text[close] != '"') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. The step of two can pass the end of the text, hence the >= test below.
            close += text[close] == '\\' ? 2 : 1;
        }
        // No closing quote means the text was cut inside the value; half a value is not returned.
        if (close >= text.size()) {
            continue;
        }
        // Parsing just the quoted piece decodes its escapes. A piece that is not valid JSON comes
        // back discarded, is no string, and the search continues.
        const json value = json::parse(text.substr(open, close - open + 1), nullptr, false);
        if (value.is_string()) {
            return value.get<std::string>();
        }
    }
    return std::nullopt;
}

// The same search over a document that parses: any member named `key`, the
// members of a node before those of its children. Walked with a stack of its
// own: a damaged file may nest deeper than the thread's stack could recurse.
std::optional<std::string> FindString(const json& document, const std::string& key) {
    std::vector<const json*> pending{&document};
    while (!pending.empty()) {
        const json& node = *pending.back();
        pending.pop_back();
        if (node.is_object()) {
            // A member with the right name but an unusable value does not end the search; its own
            // children are still visited below.
            const auto found = node.find(key);
            if (found != node.end()) {
                if (found->is_string()) {
                    return found->get<std::string>();
                }
                if (found->is_object() && found->contains("string") && (*found)["string"].is_string()) {
                    return (*found)["string"].get<std::string>();
                }
            }
        }
        if (node.is_structured()) {
            std::vector<const json*> children;
            for (const auto& child : node) {
                if (child.is_structured()) {
                    children.push_back(&child);
                }
            }
            // Pushed in reverse so that the first child is on top and is taken next, which keeps
            // the walk in document order as the parser stored it. Scalars are never pushed, since
            // they cannot hold a member.
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
    return std::nullopt;
}

} // namespace

PreferenceStore::PreferenceStore(kit::MainLoop& loop) : _loop(loop) {
    // Requested for its effect alone: the queue then exists before this store does. Later uses go
    // through Queue(), which looks it up without creating it and can return null.
    loop.Service<DiskQueue>();
    auto& app = loop.Service<ApplicationService>();
    // A phone may kill a paused game without warning; write what is pending.
    // Both wait for the disk: the process may be gone right after, and the
    // device copy's writes on the same queue are the player's progress.
    _pauseSubscription = app.OnPauseChanged([this](bool paused) {
        if (!paused) {
            return;
        }
        if (_dirty) {
            Save();
        }
        if (DiskQueue* queue = Queue()) {
            queue->Drain();
        }
    });
    _quitSubscription = app.OnQuitting([this] {
        if (_dirty) {
            Save();
        }
        if (DiskQueue* queue = Queue()) {
            queue->Drain();
        }
    });
}

PreferenceStore::PreferenceStore(kit::MainLoop& loop, std::string filePath) : PreferenceStore(loop) {
    // Early enough, because the delegated constructor neither loads nor asks for the path. An
    // empty filePath would fall back to the data folder's file.
    _path = std::move(filePath);
}

PreferenceStore::~PreferenceStore() {
    if (_dirty) {
        Save();
    }
    // The next store over this file (a new start in the same process) must
    // read what this one wrote.
    if (DiskQueue* queue = Queue(); queue && _writesUnderWay > 0) {
        queue->Drain();
    }
}

DiskQueue* PreferenceStore::Queue() { return _loop.FindService<DiskQueue>(); }

// Worked out on first use and then kept, so a data folder configured after that has no effect on
// this store.
const std::string& PreferenceStore::FilePath() {
    if (_path.empty()) {
        _path = Files::Combine(_loop.Service<ApplicationService>().PersistentDataPath(), FileName);
    }
    return _path;
}

const std::string& PreferenceStore::DamagedFile() {
    EnsureLoaded();
    return _damagedFile;
}

// Damage comes in two sorts. A file that parses but has the wrong shape or a bad entry is walked
// as a tree; one that does not parse is scanned as raw text. The file is read again on each call.
std::optional<std::string> PreferenceStore::SalvageString(std::string_view key) {
    EnsureLoaded();
    if (_damagedFile.empty()) {
        return std::nullopt;
    }
    const auto text = Files::ReadAllText(_damagedFile);
    if (!text) {
        return std::nullopt;
    }
    const std::string name(key);
    const json document = json::parse(*text, nullptr, false);
    if (!document.is_discarded()) {
        return FindString(document, name);
    }
    return ScanForString(*text, name);
}

void PreferenceStore::EnsureLoaded() {
    if (!_loaded) {
        // Set before loading, so the file is read at most once per store, also when Load ends in
        // SetAside.
        _loaded = true;
        Load();
    }
}

// Entries are collected in a local map that replaces _values only after the last one has passed,
// so one bad entry never leaves a half-loaded store. A missing file is no damage: the store is
// simply empty.
void PreferenceStore::Load() {
    const std::string& path = FilePath();
    if (!Files::Exists(path)) {
        if (Files::DirectoryExists(path)) {
            SetAside("it is a folder");
        }
        return;
    }
    auto text = Files::ReadAllText(path);
    if (!text) {
        SetAside("it cannot be read");
        return;
    }
    json document = json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        SetAside("it is not valid JSON");
        return;
    }
    // The order matters: only an object may be indexed by name, and contains comes first because
    // indexing a missing member of a non-const object would add it.
    if (!document.is_object() || !document.contains("version") || !document["version"].is_number_integer()) {
        SetAside("it has no format version");
        return;
    }
    if (document["version"].get<int64_t>() != FormatVersion) {
        SetAside("its format version " + document["version"].dump() + " is not known");
        return;
    }
    if (!document.contains("values") || !document["values"].is_object()) {
        SetAside("it has no values");
        return;
    }
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, entry] : document["values"].items()) {
        // Exactly one member, named after its kind, as in {"int": 3}. The size test also
        // guarantees that begin() below points at a member.
        if (!entry.is_object() || entry.size() != 1) {
            SetAside("the entry '" + key + "' is malformed");
            return;
        }
        const auto member = entry.begin();
        const std::string& kind = member.key();
        const json& value = member.value();
        // A fraction such as 1.5 is not an integer and ends in the malformed branch. Non-negative
        // numbers parse as unsigned, so 2147483648 fails the first comparison and -2147483649 the
        // second; 18446744073709551615 read as int64 would look like -1.
        if (kind == "int" && value.is_number_integer()) {
            // Unsigned first: a huge unsigned read as int64 would wrap into range.
            const bool inRange =
                value.is_number_unsigned()
                    ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                    : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                          value.get<int64_t>() <= std::numeric_limits<int>::max();
            if (!inRange) {
                SetAside("the int '" + key + "' is out of range");
                return;
            }
            values.emplace(key, static_cast<int>(value.get<int64_t>()));
        } else if (kind == "float") {
            auto f = FloatFromJson(value);
            if (!f) {
                SetAside("the float '" + key + "' is not a float");
                return;
            }
            values.emplace(key, *f);
        } else if (kind == "string" && value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            SetAside("the entry '" + key + "' is malformed");
            return;
        }
    }
    _values = std::move(values);
}

// After a successful move the path is free and Save may create a new file there. After a failed
// one _writeBlocked stays set for the life of the store, and the values live in memory only.
void PreferenceStore::SetAside(const std::string& reason) {
    const std::string& path = FilePath();
    const std::string aside = Files::SetAsidePath(path);
    if (Files::Move(path, aside)) {
        _damagedFile = aside;
        kit::Log::Error("Preferences file '" + path + "' is damaged (" + reason + "); kept as '" + aside +
                        "', starting with empty preferences");
    } else {
        _damagedFile = path;
        _writeBlocked = true;
        kit::Log::Error("Preferences file '" + path + "' is damaged (" + reason +
                        ") and cannot be moved aside; starting with empty preferences that will not be saved");
    }
    _values.clear();
}

// Null when the key is absent. The pointer refers into the map and holds until that key is erased
// or the map cleared.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) {
    EnsureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

// Replaces a value of any kind, so a key never has two. The store becomes dirty even when the
// value is equal; Save sorts that out by comparing texts.
void PreferenceStore::Put(std::string_view key, Value value) {
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    _dirty = true;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
    const Value* v = Find(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    const Value* v = Find(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    const Value* v = Find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
// The copy is spelled out because a string_view does not convert to the variant's string by
// itself.
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto it = _values.find(key);
    // Deleting an absent key changes nothing and so leaves the store clean.
    if (it != _values.end()) {
        _values.erase(it);
        _dirty = true;
    }
}

void PreferenceStore::DeleteAll() {
    EnsureLoaded();
    if (!_values.empty()) {
        _values.clear();
        _dirty = true;
    }
}

// True means there was nothing to write or the write was queued, not that it has reached the disk.
// Only the path without a queue writes at once and returns the real result.
bool PreferenceStore::Save() {
    EnsureLoaded();
    // Tested before the block, so a blocked store without changes still reports success.
    if (!_dirty) {
        return true;
    }
    if (_writeBlocked) {
        kit::Log::Error("Preferences not saved: the damaged file '" + FilePath() + "' is still in the way");
        return false;
    }
    json values = json::object();
    for (const auto& [key, value] : _values) {
        if (std::holds_alternative<int>(value)) {
            // The double braces build an object with one member, {"int": 5} for 5, which is the
            // form Load expects.
            values[key] = {{"int", std::get<int>(value)}};
        } else if (std::holds_alternative<float>(value)) {
            values[key] = {{"float", FloatToJson(std::get<float>(value))}};
        } else {
            values[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    json document = {{"version", FormatVersion}, {"values", std::move(values)}};
    std::string text;
    try {
        text = document.dump(2);
    } catch (const json::exception&) {
        // Text that is not UTF-8 cannot go into JSON as it is; keep the rest
        // of the player's settings rather than none.
        text = document.dump(2, ' ', false, json::error_handler_t::replace);
        kit::Log::Warning("Preferences hold text that is not valid UTF-8; it was saved with replacement characters");
    }
    text.push_back('\n');
    // Equal values give equal text, since both the map and the JSON object keep their keys sorted.
    // In a new store _savedText is empty and the text here never is, so its first dirty Save
    // always writes.
    if (text == _savedText) {
        // Set again to what it held (a save's sync record often is): the file
        // is this already, and a rewrite would only wait for the disk.
        _dirty = false;
        return true;
    }
    DiskQueue* queue = Queue();
    if (!queue) {
        // On failure the store stays dirty, so a later Save tries again.
        if (!Files::WriteAllText(FilePath(), text)) {
            return false;
        }
        _savedText = std::move(text);
        _dirty = false;
        return true;
    }
    // Copied before the text is moved into the job. The flag is cleared at hand-over, so a change
    // made while the write is under way marks the store dirty again and is not lost.
    _savedText = text;
    _dirty = false;
    ++_writesUnderWay;
    // The outcome may arrive after the store is gone. It captures this but touches it only once
    // the weak pointer shows the store still exists; the disk job has its own path and text and
    // needs no store.
    std::weak_ptr<int> alive = _alive;
    queue->Submit(
        [path = FilePath(), text = std::move(text)] {
            return DiskQueue::Outcome{Files::WriteAllText(path, text), {}};
        },
        [this, alive](const DiskQueue::Outcome& outcome) {
            if (alive.expired()) {
                return;
            }
            --_writesUnderWay;
            if (!outcome.ok) {
                // The old file stays (the disk layer said why); the next
                // Save writes the values again.
                _savedText.clear();
                // Both resets are needed: with the old _savedText still in place, the next Save
                // would find its text unchanged and report success without writing.
                _dirty = true;
            }
        });
    return true;
}

} // namespace engine
