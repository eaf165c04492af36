#include "game/data/storage/DataBaseService.h"

#include <cmath>
#include <limits>
#include <utility>

#include "game/data/storage/DBUtils.h"
#include "game/data/storage/DatabaseProvider.h"
#include "game/data/storage/PlayerPrefsData.h"
#include "game/data/storage/SqlCipherConnection.h"
#include "game/data/storage/SqlCipherDataService.h"
#include "game/data/storage/SqlCipherError.h"
#include "game/data/storage/SqlCipherPreparedOpen.h"
#include "game/data/storage/StagedPrefsRows.h"
#include "engine/device/ApplicationService.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"

namespace Pellan::Morsk::DB {

namespace {

using Row = PlayerPrefsData;

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

// Files made by earlier versions may carry the table without column defaults,
// so a new row names every column.
const std::string& InsertKeySql() {
    static const std::string sql = Concat({"INSERT OR IGNORE INTO ", Row::TableName, " (", Row::Key, ", ", Row::InValue,
                                           ", ", Row::BoolValue, ", ", Row::StringValue, ", ", Row::FloatValue, ", ",
                                           Row::BlobValue, ") VALUES (?, 0, 0, NULL, 0, NULL)"});
    return sql;
}

std::string UpdateSql(std::string_view column) {
    return Concat({"UPDATE ", Row::TableName, " SET ", column, " = ? WHERE ", Row::Key, " = ?"});
}

std::string SelectSql(std::string_view column) {
    return Concat({"SELECT ", column, " FROM ", Row::TableName, " WHERE ", Row::Key, " = ?"});
}

// The open OpenAhead started, until a service takes it. A run that ends
// before any does leaves no new file behind: its next start must count as
// the first, and run the first start's migration of the old preferences.
struct OpenedAhead : kit::LoopService {
    explicit OpenedAhead(kit::MainLoop&) {}
    ~OpenedAhead() override {
        if (open) {
            open->Abandon();
        }
    }
    std::unique_ptr<SqlCipherPreparedOpen> open;
};

// The file header's user version while a new file's first start has not
// written its values yet. Files of earlier versions never set it (0).
constexpr int FirstStartUnfinished = 1;

bool FirstStartLeftUnfinished(SqlCipherConnection& db) {
    auto query = db.Prepare("PRAGMA user_version");
    return query.Step() && query.Int(0) == FirstStartUnfinished;
}

bool HasDataFolder(kit::MainLoop& loop) {
    return !loop.Service<engine::ApplicationService>().Settings().persistentDataPath.empty();
}

} // namespace

DataBaseService::DataBaseService() = default;

DataBaseService::DataBaseService(DataBaseSettings settings) : _settings(std::move(settings)) {}

DataBaseService::~DataBaseService() {
    Dispose();
}

void DataBaseService::Inject(kit::DiContainer& container) {
    if (auto* settings = container.TryResolve<DataBaseSettings>()) {
        _settings = *settings;
    }
    PrepareOpen();
}

void DataBaseService::PrepareOpen() {
    // Only on a data folder someone chose: a service made and never
    // initialised (a test's container) must not leave a file in the default one.
    kit::MainLoop* loop = kit::MainLoop::Current();
    if (_settings.passPhrase.empty() || !loop || !HasDataFolder(*loop)) {
        return; // Init opens the file itself
    }
    const std::string path =
        SqlCipherDataService::ResolvePath(DBUtils::GetDatabaseFilePath(Version, Signature), false);
    if (auto* ahead = loop->FindService<OpenedAhead>(); ahead && ahead->open) {
        std::unique_ptr<SqlCipherPreparedOpen> open = std::move(ahead->open);
        if (!_workerGate && open->Path() == path && open->PassPhrase() == _settings.passPhrase) {
            _prepared = std::move(open);
            return;
        }
        // A file it made is keyed with the other pass phrase, and would read
        // as damaged to this service's own open.
        open->Abandon();
    }
    _prepared = std::make_unique<SqlCipherPreparedOpen>(
        path, _settings.passPhrase, [](SqlCipherConnection& db) { RecreateTable(db, true); }, _workerGate);
}

void DataBaseService::OpenAhead(kit::MainLoop& loop, const DataBaseSettings& settings) {
    if (settings.passPhrase.empty() || !HasDataFolder(loop)) {
        return;
    }
    auto& ahead = loop.Service<OpenedAhead>();
    if (ahead.open) {
        return; // one is under way already
    }
    ahead.open = std::make_unique<SqlCipherPreparedOpen>(
        SqlCipherDataService::ResolvePath(DBUtils::GetDatabaseFilePath(Version, Signature), false),
        settings.passPhrase, [](SqlCipherConnection& db) { RecreateTable(db, true); });
}

void DataBaseService::Init(const std::function<void()>& onCreated) {
    if (_staged) {
        Dispose(); // an earlier Init's values go to its file first
    }
    std::unique_ptr<SqlCipherPreparedOpen> prepared = std::move(_prepared);
    Dispose();
    _createdAtThisStart = false;
    const std::string path =
        SqlCipherDataService::ResolvePath(DBUtils::GetDatabaseFilePath(Version, Signature), false);
    // The worker's open made the file when it was missing; what counts is
    // whether it was there before.
    const bool preparedHere = prepared && prepared->Path() == path;
    bool existed = preparedHere ? prepared->FileExistedBefore() : DBUtils::IsDatabaseExists(Version, Signature);

    std::string passPhrase = _settings.passPhrase;
    if (passPhrase.empty()) {
        // An empty pass phrase would leave the file unencrypted.
        kit::Log::Error("The database pass phrase setting is empty; using the built-in one");
        passPhrase = DataBaseSettings{}.passPhrase;
    }
    _passPhraseInUse = passPhrase;

    // A first start whose key the worker is still deriving: nothing is in
    // the file yet, so the start goes on with its values in memory instead
    // of waiting (the derivation is the longest wait of a cold start).
    kit::MainLoop* loop = kit::MainLoop::Current();
    if (preparedHere && !existed && !prepared->IsDone() && prepared->PassPhrase() == passPhrase && loop) {
        _prepared = std::move(prepared);
        _staged = std::make_unique<StagedPrefsRows>();
        _writeWhenKeyed = loop->AddHook(kit::Phase::EndOfFrame, kit::PhaseOrder::Destruction + 10, [this] {
            if (!_creating && _prepared && _prepared->IsDone()) {
                WriteStagedToFile();
            }
        });
        _createdAtThisStart = true;
        _creating = true;
        try {
            if (onCreated) {
                onCreated();
            }
        } catch (...) {
            _creating = false;
            throw;
        }
        _creating = false;
        return;
    }

    if (!preparedHere) {
        prepared.reset();
    }
    const bool tableMadeAhead = OpenFile(std::move(prepared), path);
    if (!_provider->IsConnectionOpen()) {
        return; // logged by the access layer; every call will fail there
    }

    // A file set aside for not opening was replaced by an empty one, and a
    // file without the table, or with its first start unfinished, was left by
    // a start that ended before writing its values: all are new to the
    // player's values, as a missing file is.
    const bool replaced = !_provider->DamagedFileKeptAs().empty();
    const bool hasTable = _provider->TableExists<PlayerPrefsData>();
    if (existed && !replaced && hasTable && !FirstStartLeftUnfinished(Db())) {
        return;
    }
    // A new file's empty table made by the worker that opened it.
    if (!tableMadeAhead || replaced || existed || !hasTable) {
        RecreateTable(Db(), true);
    }
    _createdAtThisStart = true;
    if (onCreated) {
        onCreated();
    }
    Db().Execute("PRAGMA user_version = 0");
}

bool DataBaseService::OpenFile(std::unique_ptr<SqlCipherPreparedOpen> prepared, const std::string& path) {
    _provider = std::make_unique<DatabaseProvider>();
    _provider->SetDatabaseInfo(DBUtils::GetDatabaseFilePath(Version, Signature), _passPhraseInUse, false, false);
    bool tableMadeAhead = false;
    if (prepared) {
        _provider->UsePreparedConnection(prepared->Take(path, _passPhraseInUse));
        tableMadeAhead = prepared->NewFilePrepared();
        prepared.reset();
    }
    _provider->Open();
    try {
        Db().LibraryVersion();
    } catch (const SqlCipherError&) {
        kit::Log::Error("Use Sqlite Database NOT Available");
    }
    return tableMadeAhead;
}

bool DataBaseService::WaitsForTheFile() const {
    return _staged && _prepared;
}

StagedPrefsRows* DataBaseService::Staged() {
    if (_staged && _prepared && !_creating && _prepared->IsDone()) {
        WriteStagedToFile();
    }
    return _staged.get();
}

void DataBaseService::WriteStagedToFile() {
    // The frame hook that may be running this stays: with the worker's open
    // taken it finds nothing more to do.
    std::unique_ptr<SqlCipherPreparedOpen> prepared = std::move(_prepared);
    const std::string path = prepared->Path();
    // Without the worker's connection this opens the file here, as Init would.
    const bool tableMadeAhead = OpenFile(std::move(prepared), path);
    if (!_provider->IsConnectionOpen()) {
        kit::Log::Error("Database: the new file did not open; this start's " + std::to_string(_staged->Count()) +
                        " values are kept in memory only");
        return;
    }
    try {
        SqlCipherConnection& db = Db();
        // One commit: the table, this start's values and the end of the
        // first start's mark, or none of them.
        SqlCipherTransaction transaction(db);
        if (!tableMadeAhead || !_provider->TableExists<PlayerPrefsData>()) {
            db.Execute(Concat({"DROP TABLE IF EXISTS ", Row::TableName}));
            CreateTable(db);
        }
        _staged->WriteTo(db);
        db.Execute("PRAGMA user_version = 0");
        transaction.Commit();
        _staged.reset();
    } catch (const SqlCipherError& error) {
        kit::Log::Error(std::string("Database: this start's values could not be written to the new file (") +
                        error.what() + "); they are kept in memory only");
    }
}

void DataBaseService::RecreateTable(SqlCipherConnection& db, bool firstStartUnfinished) {
    SqlCipherTransaction transaction(db);
    db.Execute(Concat({"DROP TABLE IF EXISTS ", Row::TableName}));
    CreateTable(db);
    db.Execute("PRAGMA user_version = " + std::to_string(firstStartUnfinished ? FirstStartUnfinished : 0));
    transaction.Commit();
}

void DataBaseService::CreateTable(SqlCipherConnection& db) {
    db.Execute(
        Concat({"CREATE TABLE ", Row::TableName, " (", Row::Key, " TEXT PRIMARY KEY NOT NULL, ", Row::InValue,
                " INTEGER NOT NULL DEFAULT 0, ", Row::BoolValue, " INTEGER NOT NULL DEFAULT 0, ", Row::StringValue,
                " TEXT, ", Row::FloatValue, " REAL NOT NULL DEFAULT 0, ", Row::BlobValue, " BLOB)"}));
}

void DataBaseService::ClearAllData() {
    if (StagedPrefsRows* staged = Staged()) {
        staged->Clear();
        return;
    }
    RecreateTable(Db(), false);
}

SqlCipherConnection& DataBaseService::Db() {
    SqlCipherConnection* connection = _provider ? _provider->Connection() : nullptr;
    if (!connection) {
        throw SqlCipherError(SqlCipherError::Kind::NotOpen, "the database is not open");
    }
    return *connection;
}

int DataBaseService::GetInt(std::string_view key, int defaultValue) {
    if (const StagedPrefsRows* staged = Staged()) {
        return staged->GetInt(key, defaultValue);
    }
    static const std::string sql = SelectSql(Row::InValue);
    auto query = Db().Prepare(sql);
    query.Bind(1, key);
    return query.Step() ? query.Int(0) : defaultValue;
}

float DataBaseService::GetFloat(std::string_view key, float defaultValue) {
    if (const StagedPrefsRows* staged = Staged()) {
        return staged->GetFloat(key, defaultValue);
    }
    static const std::string sql = SelectSql(Row::FloatValue);
    auto query = Db().Prepare(sql);
    query.Bind(1, key);
    if (!query.Step()) {
        return defaultValue;
    }
    // A double beyond the float range (only a foreign writer stores one) reads
    // as infinity rather than as an undefined conversion.
    double value = query.Double(0);
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

bool DataBaseService::GetBool(std::string_view key, bool defaultValue) {
    if (const StagedPrefsRows* staged = Staged()) {
        return staged->GetBool(key, defaultValue);
    }
    static const std::string sql = SelectSql(Row::BoolValue);
    auto query = Db().Prepare(sql);
    query.Bind(1, key);
    return query.Step() ? query.Int(0) != 0 : defaultValue;
}

std::string DataBaseService::GetString(std::string_view key, std::string_view defaultValue) {
    if (const StagedPrefsRows* staged = Staged()) {
        return staged->GetString(key, defaultValue);
    }
    static const std::string sql = SelectSql(Row::StringValue);
    auto query = Db().Prepare(sql);
    query.Bind(1, key);
    return query.Step() && !query.IsNull(0) ? query.Text(0) : std::string(defaultValue);
}

std::vector<std::uint8_t> DataBaseService::GetBlob(std::string_view key, std::vector<std::uint8_t> defaultValue) {
    if (const StagedPrefsRows* staged = Staged()) {
        return staged->GetBlob(key, std::move(defaultValue));
    }
    static const std::string sql = SelectSql(Row::BlobValue);
    auto query = Db().Prepare(sql);
    query.Bind(1, key);
    return query.Step() && !query.IsNull(0) ? query.Blob(0) : std::move(defaultValue);
}

template <class Bind>
void DataBaseService::SetColumn(std::string_view key, const std::string& updateSql, const Bind& bind) {
    SqlCipherConnection& db = Db();
    // One transaction: the row and its value are committed together.
    SqlCipherTransaction transaction(db);
    auto insert = db.Prepare(InsertKeySql());
    insert.Bind(1, key).Run();
    auto update = db.Prepare(updateSql);
    bind(update);
    update.Bind(2, key).Run();
    transaction.Commit();
}

void DataBaseService::SetInt(std::string_view key, int value) {
    if (StagedPrefsRows* staged = Staged()) {
        staged->SetInt(key, value);
        return;
    }
    static const std::string sql = UpdateSql(Row::InValue);
    SetColumn(key, sql, [&](SqlCipherStatement& s) { s.Bind(1, value); });
}

void DataBaseService::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        // SQLite stores NaN as NULL, which the column does not take.
        kit::Log::Error("Database key '" + std::string(key) +
                        "': NaN cannot be stored as a float; the old value stays");
        return;
    }
    if (StagedPrefsRows* staged = Staged()) {
        staged->SetFloat(key, value);
        return;
    }
    static const std::string sql = UpdateSql(Row::FloatValue);
    SetColumn(key, sql, [&](SqlCipherStatement& s) { s.Bind(1, static_cast<double>(value)); });
}

void DataBaseService::SetBool(std::string_view key, bool value) {
    if (StagedPrefsRows* staged = Staged()) {
        staged->SetBool(key, value);
        return;
    }
    static const std::string sql = UpdateSql(Row::BoolValue);
    SetColumn(key, sql, [&](SqlCipherStatement& s) { s.Bind(1, value ? 1 : 0); });
}

void DataBaseService::SetString(std::string_view key, std::string_view value) {
    if (StagedPrefsRows* staged = Staged()) {
        staged->SetString(key, value);
        return;
    }
    static const std::string sql = UpdateSql(Row::StringValue);
    SetColumn(key, sql, [&](SqlCipherStatement& s) { s.Bind(1, value); });
}

void DataBaseService::SetBlob(std::string_view key, std::span<const std::uint8_t> value) {
    if (StagedPrefsRows* staged = Staged()) {
        staged->SetBlob(key, value);
        return;
    }
    static const std::string sql = UpdateSql(Row::BlobValue);
    SetColumn(key, sql, [&](SqlCipherStatement& s) { s.Bind(1, value); });
}

bool DataBaseService::HasKey(std::string_view key) {
    if (const StagedPrefsRows* staged = Staged()) {
        return staged->HasKey(key);
    }
    static const std::string sql = SelectSql(Row::Key);
    auto query = Db().Prepare(sql);
    query.Bind(1, key);
    return query.Step();
}

void DataBaseService::Delete(std::string_view key) {
    if (StagedPrefsRows* staged = Staged()) {
        staged->Delete(key);
        return;
    }
    static const std::string sql = Concat({"DELETE FROM ", Row::TableName, " WHERE ", Row::Key, " = ?"});
    auto statement = Db().Prepare(sql);
    statement.Bind(1, key).Run();
}

void DataBaseService::Dispose() {
    if (_staged && _prepared) {
        WriteStagedToFile(); // waits for the worker: nothing of this start is lost
    }
    _writeWhenKeyed.Reset();
    _staged.reset();
    _prepared.reset();
    if (_provider) {
        _provider->Dispose();
        _provider.reset();
    }
}

} // namespace Pellan::Morsk::DB
