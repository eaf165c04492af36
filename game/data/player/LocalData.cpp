/*
 * Keeps small local values in a key-value database through typed getters and setters. They all
 * fetch the database from Db(), so before Inject has found one, or when there is none, reads give
 * their defaults and writes are dropped. The bonus level accessors are built on these, with an
 * integer and a flag sharing one key. The two migration methods bring an older flag over to that
 * shared key.
 */
#include "game/data/player/LocalData.h"

#include "game/data/migration/DatabaseServiceExtensions.h"
#include "game/data/migration/PrefsDataMigrator.h"
#include "game/data/migration/SqlDataMigrator.h"
#include "game/data/storage/DataBaseService.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

using Pellan::Morsk::DB::DataBaseService;

// May return null, so each caller checks the result. The error is logged once per object however
// many values are read or written. A database injected after that report is still returned, as the
// pointer is looked at anew on each call.
DataBaseService* LocalData::Db() const {
    if (!_database && !_missingReported) {
        _missingReported = true;
        kit::Log::Error("LocalData: no key-value database; local values read as their defaults and are not kept");
    }
    return _database;
}

int32_t LocalData::BonusIndex() const {
    return GetIntDirect(BonusLevelIndexKey, 0);
}
void LocalData::SetBonusIndex(int32_t value) {
    SetIntDirect(BonusLevelIndexKey, value);
}
// The flag lives in the bool of the index's key (the database keeps the two
// apart); older versions wrote it so, and a waiting bonus mission is read there.
bool LocalData::BonusLevelActive() const {
    return GetBoolDirect(BonusLevelIndexKey, false);
}
void LocalData::SetBonusLevelActive(bool value) {
    SetBoolDirect(BonusLevelIndexKey, value);
}
int32_t LocalData::BonusLevelLastUnlockedLevel() const {
    // 0 when no level has been stored.
    return GetIntDirect(BonusLevelUnlockLevelKey, 0);
}
void LocalData::SetBonusLevelLastUnlockedLevel(int32_t value) {
    SetIntDirect(BonusLevelUnlockLevelKey, value);
}

void LocalData::SetIntDirect(std::string_view key, int32_t value) {
    if (auto* db = Db()) {
        db->SetInt(key, value);
    }
}
void LocalData::SetFloatDirect(std::string_view key, float value) {
    if (auto* db = Db()) {
        db->SetFloat(key, value);
    }
}
void LocalData::SetStringDirect(std::string_view key, std::string_view value) {
    if (auto* db = Db()) {
        db->SetString(key, value);
    }
}
void LocalData::SetBoolDirect(std::string_view key, bool value) {
    if (auto* db = Db()) {
        db->SetBool(key, value);
    }
}
// Goes through the text helpers, so such a key must be read back with GetLongDirect and not with
// GetIntDirect.
void LocalData::SetLongDirect(std::string_view key, int64_t value) {
    if (auto* db = Db()) {
        DatabaseServiceExtensions::SaveLongToString(*db, key, value);
    }
}
// The kind of the date is not stored beside the text; whoever reads it back names the kind in
// GetDateDirect.
void LocalData::SetDateDirect(std::string_view key, const kit::DateTime& value) {
    if (auto* db = Db()) {
        db->SetString(key, value.ToString());
    }
}

int32_t LocalData::GetIntDirect(std::string_view key, int32_t defaultValue) const {
    auto* db = Db();
    // The presence of the key decides, not its value: a stored 0 does not turn into a default of
    // 5.
    return db && db->HasKey(key) ? db->GetInt(key, defaultValue) : defaultValue;
}
float LocalData::GetFloatDirect(std::string_view key, float defaultValue) const {
    auto* db = Db();
    return db && db->HasKey(key) ? db->GetFloat(key, defaultValue) : defaultValue;
}
std::string LocalData::GetStringDirect(std::string_view key, std::string_view defaultValue) const {
    auto* db = Db();
    // Returns its own string, so the view passed as default need not outlive the call.
    return db ? db->GetString(key, defaultValue) : std::string(defaultValue);
}
bool LocalData::GetBoolDirect(std::string_view key, bool defaultValue) const {
    auto* db = Db();
    return db && db->HasKey(key) ? db->GetBool(key, defaultValue) : defaultValue;
}
int64_t LocalData::GetLongDirect(std::string_view key, int64_t defaultValue) const {
    auto* db = Db();
    return db ? DatabaseServiceExtensions::GetLongFromString(*db, key, defaultValue) : defaultValue;
}
// Gives nothing in three cases: no database, empty text, or text that does not parse. A damaged
// entry thus looks the same to the caller as one not set.
std::optional<kit::DateTime> LocalData::GetDateDirect(std::string_view key, kit::DateTimeKind kind) const {
    auto* db = Db();
    if (!db) {
        return std::nullopt;
    }
    const std::string text = db->GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    kit::DateTime result;
    // Decides how text without a zone is read: 12:00 is noon local time for Local and noon UTC for
    // any other kind, where the result is also kept in UTC.
    const auto styles = kind == kit::DateTimeKind::Local ? kit::DateTimeStyles::AssumeLocal
                                                          : (kit::DateTimeStyles::AssumeUniversal |
                                                             kit::DateTimeStyles::AdjustToUniversal);
    if (!kit::DateTime::TryParse(text, result, styles)) {
        return std::nullopt;
    }
    return result;
}
void LocalData::DeleteKeyDirect(std::string_view key) {
    if (auto* db = Db()) {
        db->Delete(key);
    }
}

void LocalData::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    // A missing database is accepted here; Db() reports it at the first use.
    _database = container.TryResolve<DataBaseService>();
}

void LocalData::PrefsDataMigrate(PrefsDataMigrator& migrator) {
    // Must come before the carry step, which looks for the old key in the database.
    migrator.ReSaveInt(BonusLevelActiveKey);
    CarryBonusLevelActive(migrator.Db());
}

void LocalData::SqlDataMigrate(SqlDataMigrator& migrator) {
    // Works on the migrator's database, not on the injected one, so it does not depend on Inject.
    CarryBonusLevelActive(migrator.Db);
}

// Accepts the old key as a positive integer or as a true bool. An old integer 1 sets the flag and
// the old key goes; a second run finds no key and does nothing. An old 0 or false changes nothing,
// so a flag already set is not cleared.
void LocalData::CarryBonusLevelActive(DataBaseService& db) {
    // Older versions kept the waiting bonus mission under its own key, which
    // nothing reads any more: carried into the flag BonusLevelActive reads, or
    // a player's waiting bonus mission would be lost at the update.
    if (db.HasKey(BonusLevelActiveKey) && (db.GetInt(BonusLevelActiveKey, 0) > 0 || db.GetBool(BonusLevelActiveKey))) {
        // Written before the old key is deleted: if the run stops in between, the old key is still
        // there and the next run repeats the step with the same result.
        db.SetBool(BonusLevelIndexKey, true);
        db.Delete(BonusLevelActiveKey);
    }
}

void LocalData::Describe(kit::TypeBuilder<LocalData>& t) {
    t.Name("Game.Data.LocalData").Base<DataContainer>();
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::LocalData)
