#include "game/online/server/LocalCopy.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/device/DiskQueue.h"
#include "engine/device/Files.h"
#include "game/online/server/Base64.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/json/JsonDocument.h"

namespace Game::Online {

namespace {

constexpr std::string_view Extension = ".data";
constexpr int CommitFormat = 1;

std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& key : keys) {
        list += (list.empty() ? "" : ", ") + key;
    }
    return list;
}

// A key names a file of the folder: a plain name, as the container classes'
// names are.
bool IsPlainKey(const std::string& key) {
    if (key.empty() || key.size() > 200 || key == "." || key == "..") {
        return false;
    }
    return key.find_first_of("/\\") == std::string::npos && key.find('\0') == std::string::npos;
}

} // namespace

// The commit file kept for keys not written until the game thread has marked
// them (EndCommit), as the writer alone knows it.
struct LocalCopy::KeptRecord {
    // One for each commit that came back with a key not written: each one
    // ends with an EndCommit.
    int count = 0;
    // What the commit file on the disk holds while it is kept (key, encoded).
    std::map<std::string, std::string> values;
};

// One commit as the writer thread carries it out: files only, no log of its
// own (the disk layer's lines go back with it).
struct LocalCopy::CommitWork {
    struct File {
        std::string key;
        std::string value;
        std::string encoded;
    };
    std::string folder;
    std::string recordPath;
    // Empty when one key changed: its file's rename is the commit.
    std::string record;
    std::vector<File> files;
    uint64_t ticket = 0;
    // Set where the work is prepared when it cannot be (nothing is written).
    std::string failure;
    // Filled in by the writer.
    CommitResult result;
    bool recordFailed = false;

    void Run(bool& whole, KeptRecord& kept) {
        whole = false;
        // While a commit file is kept, the next start may finish it: a later
        // save replaces it only with one that holds the kept values under
        // its own, so that the key not written yet is not lost and a key
        // written since is not turned back to the kept value.
        const bool carry = kept.count > 0 && !kept.values.empty();
        std::map<std::string, std::string> merged;
        std::string text = record;
        if (carry && failure.empty()) {
            merged = kept.values;
            for (const File& file : files) {
                merged[file.key] = file.encoded;
            }
            try {
                nlohmann::json document = {{"format", CommitFormat}, {"values", nlohmann::json::object()}};
                for (const auto& [key, encoded] : merged) {
                    document["values"][key] = encoded;
                }
                text = document.dump();
            } catch (const std::exception& e) {
                failure = e.what();
            }
        }
        if (!failure.empty() || !engine::Files::CreateDirectory(folder) ||
            (!text.empty() && !engine::Files::WriteAllText(recordPath, text))) {
            recordFailed = failure.empty() && !text.empty();
            for (const File& file : files) {
                result.notWritten.push_back(file.key);
            }
            ++kept.count;
            return;
        }
        if (!text.empty()) {
            if (carry) {
                kept.values = std::move(merged);
            } else {
                kept.values.clear();
                for (const File& file : files) {
                    kept.values[file.key] = file.encoded;
                }
            }
        }
        for (const File& file : files) {
            const std::string path = engine::Files::Combine(folder, file.key + std::string(Extension));
            // Under a record the record is what waits for the disk.
            const bool written = text.empty() ? engine::Files::WriteAllText(path, file.encoded)
                                              : engine::Files::WriteAllTextUnflushed(path, file.encoded);
            if (!written) {
                result.notWritten.push_back(file.key);
            }
        }
        whole = result.notWritten.empty();
        if (!whole) {
            ++kept.count;
        }
    }
};

LocalCopy::LocalCopy(std::string folder, kit::MainLoop* loop)
    : _folder(std::move(folder)), _loop(loop), _lastCommitWhole(std::make_shared<bool>(true)),
      _keptRecords(std::make_shared<KeptRecord>()) {
    if (_loop) {
        _loop->Service<engine::DiskQueue>();
    }
    FinishLeftCommit();
}

LocalCopy::~LocalCopy() {
    // The next copy of this folder (a new start in the same process) must
    // find what this one saved. A queue already gone finished its writes.
    if (engine::DiskQueue* queue = Queue(); queue && _writesUnderWay > 0) {
        queue->Drain();
    }
}

engine::DiskQueue* LocalCopy::Queue() const {
    return _loop ? _loop->FindService<engine::DiskQueue>() : nullptr;
}

const LocalCopy::Handed* LocalCopy::FindHanded(std::string_view key) const {
    const auto it = _handed.find(key);
    return it == _handed.end() ? nullptr : &it->second;
}

void LocalCopy::HandOverCommit(const std::vector<std::pair<std::string, std::string>>& values, CommitDone done) {
    if (!Queue()) {
        const CommitResult result = WriteCommit(values);
        _lastCommitWhole = std::make_shared<bool>(result.notWritten.empty());
        if (done) {
            done(result);
        }
        return;
    }
    auto work = std::make_shared<CommitWork>();
    work->folder = _folder;
    work->recordPath = CommitPath();
    work->ticket = ++_nextTicket;
    size_t changes = 0;
    for (const auto& [key, value] : values) {
        changes += Holds(key, value) ? 0 : 1;
    }
    try {
        nlohmann::json record = {{"format", CommitFormat}, {"values", nlohmann::json::object()}};
        for (const auto& [key, value] : values) {
            if (Holds(key, value)) {
                continue;
            }
            CommitWork::File file{key, value, Base64::Encode(value)};
            if (changes > 1) {
                record["values"][key] = file.encoded;
            }
            work->files.push_back(std::move(file));
        }
        if (changes > 1) {
            work->record = record.dump();
        }
    } catch (const std::exception& e) {
        work->failure = e.what();
    }
    // From here on the copy answers these values; the log names every key
    // of the save, as a save that waits for the disk does.
    for (const CommitWork::File& file : work->files) {
        _handed[file.key] = {file.value, work->ticket};
    }
    for (const auto& [key, value] : values) {
        kit::Log::Info("Saved to local: " + key);
    }
    auto whole = std::make_shared<bool>(work->files.empty());
    _lastCommitWhole = whole;
    if (work->files.empty()) {
        if (done) {
            done({});
        }
        return;
    }
    ++_writesUnderWay;
    std::weak_ptr<int> alive = _alive;
    Queue()->Submit(
        [work, whole, kept = _keptRecords] {
            work->Run(*whole, *kept);
            return engine::DiskQueue::Outcome{work->result.notWritten.empty(), {}};
        },
        [this, alive, work, done = std::move(done)](const engine::DiskQueue::Outcome&) {
            if (alive.expired()) {
                return;
            }
            --_writesUnderWay;
            for (const CommitWork::File& file : work->files) {
                const bool written = std::find(work->result.notWritten.begin(), work->result.notWritten.end(),
                                               file.key) == work->result.notWritten.end();
                if (written) {
                    _held[file.key] = file.value;
                } else {
                    _held.erase(file.key);
                }
                const auto it = _handed.find(file.key);
                if (it != _handed.end() && it->second.ticket == work->ticket) {
                    _handed.erase(it);
                }
            }
            if (!work->failure.empty()) {
                kit::Log::Error("Saving to the device failed: " + work->failure);
            } else if (work->recordFailed) {
                kit::Log::Error("The device copy of this save could not be written; the copy stays as the last save "
                                "left it");
            }
            if (done) {
                done(work->result);
            }
        });
}

void LocalCopy::EndWholeCommit() {
    engine::DiskQueue* queue = Queue();
    if (!queue) {
        if (*_lastCommitWhole) {
            EndCommit();
        }
        return;
    }
    // A commit file kept for a key not written yet marked stays, even when
    // a later save rewrote it: it goes with that key's EndCommit.
    queue->Submit([path = CommitPath(), kept = _keptRecords] {
        if (kept->count == 0 && engine::Files::Exists(path)) {
            engine::Files::DeleteFile(path);
        }
        return engine::DiskQueue::Outcome{};
    });
}

std::string LocalCopy::PathOf(std::string_view key) const {
    return engine::Files::Combine(_folder, std::string(key) + std::string(Extension));
}

std::string LocalCopy::CommitPath() const {
    return engine::Files::Combine(_folder, CommitFileName);
}

void LocalCopy::FinishLeftCommit() {
    const std::string path = CommitPath();
    if (!engine::Files::Exists(path)) {
        return;
    }
    const auto text = engine::Files::ReadAllText(path);
    nlohmann::json document;
    if (text) {
        document = nlohmann::json::parse(*text, nullptr, false);
    }
    const bool wellFormed = document.is_object() && document.contains("format") &&
                            document["format"] == CommitFormat && document.contains("values") &&
                            document["values"].is_object();
    std::vector<std::pair<std::string, std::string>> values;
    bool usable = wellFormed;
    if (wellFormed) {
        for (const auto& [key, value] : document["values"].items()) {
            if (!IsPlainKey(key) || !value.is_string()) {
                usable = false;
                break;
            }
            values.emplace_back(key, value.get<std::string>());
        }
    }
    if (!usable) {
        // Written whole by a rename, so only something outside the game
        // breaks it; the keys' own files still hold the save before it.
        const std::string aside = engine::Files::SetAsidePath(path);
        engine::Files::Move(path, aside);
        kit::Log::Error("The device copy's last save record is damaged; it is kept aside as " + aside +
                        " and the copy is read as it was before that save");
        return;
    }
    for (const auto& [key, encoded] : values) {
        if (engine::Files::WriteAllTextUnflushed(PathOf(key), encoded)) {
            _recovered.written.push_back(key);
        } else {
            _recovered.notWritten.push_back(key);
        }
    }
    kit::Log::Warning("The device copy's last save was cut short after it was made; it is finished now (" +
                      JoinKeys(_recovered.written) + ")");
    engine::Files::DeleteFile(path);
}

LocalCopy::Entry LocalCopy::Read(const std::string& key) const {
    kit::Log::Info("Reading from local: " + key);
    if (const Handed* handed = FindHanded(key)) {
        return {State::Ok, handed->value};
    }
    const std::string path = PathOf(key);
    if (!engine::Files::DirectoryExists(_folder) || !engine::Files::Exists(path)) {
        _held.erase(key);
        return {};
    }
    const auto text = engine::Files::ReadAllText(path);
    std::optional<std::string> decoded;
    if (text) {
        decoded = Base64::Decode(*text);
    }
    std::string reason;
    if (!text) {
        reason = "it could not be read";
    } else if (!decoded) {
        reason = "it is not Base64 text";
    } else if (decoded->empty()) {
        reason = "it is empty";
    } else if (const auto document = kit::JsonDocument::Parse(*decoded); !document.Ok()) {
        reason = "its JSON is damaged at " + document.Error().ToString();
    }
    if (reason.empty()) {
        _held[key] = *decoded;
        return {State::Ok, std::move(*decoded)};
    }
    _held.erase(key);
    const std::string aside = engine::Files::SetAsidePath(path);
    if (engine::Files::Move(path, aside)) {
        kit::Log::Error("The device copy of " + key + " is damaged (" + reason + "); it is kept aside as " + aside +
                        " and not used");
    } else {
        kit::Log::Error("The device copy of " + key + " is damaged (" + reason + ") and could not be moved aside");
    }
    return {State::Damaged, {}};
}

std::optional<std::string> LocalCopy::Peek(const std::string& key) const {
    if (const Handed* handed = FindHanded(key)) {
        return handed->value;
    }
    const auto text = engine::Files::ReadAllText(PathOf(key));
    if (!text) {
        return std::nullopt;
    }
    return Base64::Decode(*text);
}

bool LocalCopy::Write(const std::string& key, std::string_view value) const {
    try {
        if (!engine::Files::CreateDirectory(_folder)) {
            return false;
        }
        if (Holds(key, value)) {
            kit::Log::Info("Saved to local: " + key);
            return true;
        }
        _held.erase(key);
        if (!engine::Files::WriteAllText(PathOf(key), Base64::Encode(value))) {
            return false;
        }
        _held[key] = std::string(value);
        kit::Log::Info("Saved to local: " + key);
        return true;
    } catch (const std::exception& e) {
        kit::Log::Error("Saving " + key + " to the device failed: " + e.what());
        return false;
    }
}

LocalCopy::CommitResult LocalCopy::WriteCommit(const std::vector<std::pair<std::string, std::string>>& values) const {
    CommitResult result;
    // Only what changed goes to the disk; a key whose file holds its value
    // already is saved as it stands, and the log names it as always.
    std::vector<bool> changed(values.size(), false);
    size_t changes = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        changed[i] = !Holds(values[i].first, values[i].second);
        changes += changed[i] ? 1 : 0;
    }
    if (changes <= 1) {
        // One file's rename is one commit already.
        for (const auto& [key, value] : values) {
            if (!Write(key, value)) {
                result.notWritten.push_back(key);
            }
        }
        return result;
    }
    const auto allNotWritten = [&values, &changed] {
        CommitResult none;
        for (size_t i = 0; i < values.size(); ++i) {
            if (changed[i]) {
                none.notWritten.push_back(values[i].first);
            }
        }
        return none;
    };
    std::vector<std::string> encoded(values.size());
    try {
        nlohmann::json record = {{"format", CommitFormat}, {"values", nlohmann::json::object()}};
        for (size_t i = 0; i < values.size(); ++i) {
            if (changed[i]) {
                encoded[i] = Base64::Encode(values[i].second);
                record["values"][values[i].first] = encoded[i];
            }
        }
        // The one wait for the disk of this save: once the record is there,
        // every file below can be written again from it.
        if (!engine::Files::CreateDirectory(_folder) || !engine::Files::WriteAllText(CommitPath(), record.dump())) {
            kit::Log::Error("The device copy of this save could not be written; the copy stays as the last save left "
                            "it");
            return allNotWritten();
        }
    } catch (const std::exception& e) {
        kit::Log::Error(std::string("Saving to the device failed: ") + e.what());
        return allNotWritten();
    }
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string& key = values[i].first;
        if (!changed[i]) {
            kit::Log::Info("Saved to local: " + key);
            continue;
        }
        _held.erase(key);
        if (engine::Files::WriteAllTextUnflushed(PathOf(key), encoded[i])) {
            _held[key] = values[i].second;
            kit::Log::Info("Saved to local: " + key);
        } else {
            result.notWritten.push_back(key);
        }
    }
    return result;
}

void LocalCopy::EndCommit() const {
    const std::string path = CommitPath();
    if (engine::DiskQueue* queue = Queue()) {
        queue->Submit([path, kept = _keptRecords] {
            if (kept->count > 0) {
                --kept->count;
            }
            if (kept->count == 0) {
                kept->values.clear();
                if (engine::Files::Exists(path)) {
                    engine::Files::DeleteFile(path);
                }
            }
            return engine::DiskQueue::Outcome{};
        });
        return;
    }
    if (engine::Files::Exists(path)) {
        engine::Files::DeleteFile(path);
    }
}

bool LocalCopy::Holds(const std::string& key, std::string_view value) const {
    if (const Handed* handed = FindHanded(key)) {
        return handed->value == value;
    }
    // A file gone from under the game (a cleaner, the player) is written again.
    const auto it = _held.find(key);
    return it != _held.end() && it->second == value && engine::Files::Exists(PathOf(key));
}

std::vector<std::string> LocalCopy::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, handed] : _handed) {
        keys.push_back(key);
    }
    if (!engine::Files::DirectoryExists(_folder)) {
        return keys;
    }
    for (const std::string& path : engine::Files::GetFiles(_folder)) {
        const size_t slash = path.find_last_of('/');
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (name.size() > Extension.size() && name.ends_with(Extension)) {
            std::string key = name.substr(0, name.size() - Extension.size());
            if (!_handed.contains(key)) {
                keys.push_back(std::move(key));
            }
        }
    }
    if (!_handed.empty()) {
        std::sort(keys.begin(), keys.end());
    }
    return keys;
}

bool LocalCopy::DeleteAll() const {
    if (engine::DiskQueue* queue = Queue(); queue && _writesUnderWay > 0) {
        // Nothing handed over may land in the folder after it is gone.
        queue->Drain();
    }
    _held.clear();
    if (!engine::Files::DirectoryExists(_folder)) {
        return true;
    }
    return engine::Files::DeleteDirectory(_folder);
}

} // namespace Game::Online
