#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/CoreFwd.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"

namespace Pellan::Morsk::DB {

class DatabaseProvider;
class SqlCipherConnection;
class SqlCipherPreparedOpen;
class StagedPrefsRows;

struct DataBaseSettings {
    // Every file the game has written so far was keyed with this pass phrase;
    // a file keyed otherwise does not open (it is set aside and a new one
    // started), so change it only together with a way to re-key old files.
    // It is never written to the log.
    std::string passPhrase = "Kvarn_gate_1987";
};

// The player's encrypted key-value database ("InGame/db_prefs_V1.1.0.0.sqlite"
// under the persistent data folder). Each key has an int, a float, a bool, a
// string and bytes of its own, read and written independently; every call
// goes to the file, nothing is cached, and every set is committed when it
// returns (a crash of the game never loses it).
//
// Keys and values only ever travel as bound parameters. Calls before Init,
// after disposal, or when the file could not be opened throw SqlCipherError.
//
// A first start does not wait for its new file's key: the file holds nothing
// yet, so until the worker has keyed it the start's values live in memory
// (read and written as the file would), and the first frame's end after the
// worker is done writes them to the file in one commit, as does disposal.
// Until that commit the file is marked as a first start not yet finished, so
// a run that ends before it leaves a start that counts as the first again.
class DataBaseService : public kit::IDisposable {
public:
    static constexpr std::string_view Version = "1.0.0";
    static constexpr std::string_view Signature = "V1";

    DataBaseService();
    explicit DataBaseService(DataBaseSettings settings);
    ~DataBaseService() override;
    DataBaseService(const DataBaseService&) = delete;
    DataBaseService& operator=(const DataBaseService&) = delete;

    // Takes the container's DataBaseSettings, when it has one, and starts
    // opening the file on a worker thread (PrepareOpen): the game's own
    // service is made as its container installs, well before Init.
    void Inject(kit::DiContainer& container);
    // Opens and keys the file on a worker thread, so that Init finds it open
    // instead of spending the key derivation on the game thread. Needs the
    // persistent data folder set; Init without it opens the file itself.
    // Takes over the open that OpenAhead started on this loop when it is for
    // the same file and pass phrase.
    void PrepareOpen();

    // Starts the same open as soon as the loop's data folder is known, before
    // any container installs: the key derivation is the longest wait of a
    // cold start, and the project container makes its service late. The
    // first service that prepares its open on this loop takes it over; one
    // keyed otherwise throws it away, with any file it made. Nothing without
    // a data folder or a pass phrase.
    static void OpenAhead(kit::MainLoop& loop, const DataBaseSettings& settings = {});

    // Opens the file, once per start. When the file was made at this start
    // (there was none, the one there did not open and was set aside, or it had
    // no table yet) the table is created empty and onCreated runs, after that;
    // otherwise onCreated does not run.
    void Init(const std::function<void()>& onCreated);
    // What the last Init found: true when it made the file (and ran the callback).
    bool CreatedAtThisStart() const { return _createdAtThisStart; }
    // Whether this start's values still wait in memory for the new file's key.
    bool WaitsForTheFile() const;
    // Tests: the service's own worker runs `gate` before it opens the file,
    // to hold it while a start goes on. Before PrepareOpen.
    void HoldWorkerWith(std::function<void()> gate) { _workerGate = std::move(gate); }

    // Every key is gone; the callback of Init does not run again.
    void ClearAllData();

    // The key's value, or the default when the key has no row (or, for strings
    // and bytes, when that column holds nothing).
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    bool GetBool(std::string_view key, bool defaultValue = false);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    std::vector<std::uint8_t> GetBlob(std::string_view key, std::vector<std::uint8_t> defaultValue = {});

    // Sets one column of the key's row, making the row when missing; the other
    // columns keep their values (0, false or nothing in a new row). A float that
    // is not a number cannot be stored: it is logged and the old value stays.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);
    void SetBlob(std::string_view key, std::span<const std::uint8_t> value);

    bool HasKey(std::string_view key);
    // Removes every value of the key; nothing happens when it has none.
    void Delete(std::string_view key);

    // Closes the file and forgets it. Safe to call more than once.
    void Dispose() override;

private:
    SqlCipherConnection& Db();
    // The values' home while a first start waits for its file; null otherwise.
    // Hands them to the file first when the worker is done.
    StagedPrefsRows* Staged();
    // Opens the file through a new provider, on the worker's connection when
    // it has one for it; whether the worker made the new file's table.
    bool OpenFile(std::unique_ptr<SqlCipherPreparedOpen> prepared, const std::string& path);
    void WriteStagedToFile();
    static void RecreateTable(SqlCipherConnection& db, bool firstStartUnfinished);
    static void CreateTable(SqlCipherConnection& db);
    template <class Bind> void SetColumn(std::string_view key, const std::string& updateSql, const Bind& bind);

    DataBaseSettings _settings;
    std::unique_ptr<DatabaseProvider> _provider;
    std::unique_ptr<SqlCipherPreparedOpen> _prepared;
    std::unique_ptr<StagedPrefsRows> _staged;
    std::string _passPhraseInUse;
    kit::PhaseHook _writeWhenKeyed;
    std::function<void()> _workerGate;
    bool _createdAtThisStart = false;
    bool _creating = false;
};

} // namespace Pellan::Morsk::DB
