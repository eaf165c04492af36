#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"

namespace engine {

class DiskQueue;

// The device's key-value preferences: ints, floats and strings under text keys,
// kept in "prefs.json" in the data folder. The file is read on first use (so
// the data folder must be configured before that) and written whole with an
// atomic replace on Save, on pause, when the application quits and when the
// store goes with its engine while changes are pending.
//
// The file is written on the loop's DiskQueue, in order with the device copy's
// saves, so Save does not wait for the disk: what it hands over is what the
// file will hold, and a write that fails marks the store unsaved again (the
// next Save writes it). The store's end waits for its last write.
//
// A key holds one value of one kind; reading it as another kind gives the
// caller's default, as the engine the game was written for does.
//
// A file that cannot be read back is never overwritten: it is renamed to
// "prefs.json.damaged" (or ".damaged.N"), the log says so, and the store starts
// empty. What the player's account hangs on can then still be read from what
// is left of that file (SalvageString).
class PreferenceStore : public kit::LoopService {
public:
    static constexpr std::string_view FileName = "prefs.json";

    explicit PreferenceStore(kit::MainLoop& loop);
    // A store of its own over `filePath` instead of the data folder's file:
    // one per simulated device when several share one engine (tests).
    PreferenceStore(kit::MainLoop& loop, std::string filePath);
    ~PreferenceStore() override;

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes; true when they are handed over to the disk (or
    // the file holds them already).
    bool Save();

    bool HasUnsavedChanges() const { return _dirty; }
    const std::string& FilePath();

    // The damaged file this store found when it loaded, this run: where it
    // was set aside (or where it still is, when it could not be moved); empty
    // when the file loaded cleanly or was missing.
    const std::string& DamagedFile();
    // A text value as far as it can still be read from that file: its entry
    // in this store's form, or a plain "key": "text" pair anywhere in it (a
    // file of another shape), also from a file cut short. Nothing when the
    // file holds none, or when nothing was set aside.
    std::optional<std::string> SalvageString(std::string_view key);

private:
    using Value = std::variant<int, float, std::string>;

    void EnsureLoaded();
    void Load();
    void SetAside(const std::string& reason);
    const Value* Find(std::string_view key);
    void Put(std::string_view key, Value value);

    kit::MainLoop& _loop;
    // The loop's queue, made before this store; none once it is gone.
    DiskQueue* Queue();
    // Whether this store still exists, for the writes' outcomes.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    size_t _writesUnderWay = 0;
    bool _loaded = false;
    bool _dirty = false;
    // Set when a damaged file could not be moved aside: saving would destroy it.
    bool _writeBlocked = false;
    std::string _path;
    std::string _damagedFile;
    std::map<std::string, Value, std::less<>> _values;
    // The text this store last wrote to the file; empty before its first save.
    std::string _savedText;
    kit::Disposable _pauseSubscription;
    kit::Disposable _quitSubscription;
};

} // namespace engine
