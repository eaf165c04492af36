#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/player/DataContainer.h"
#include "kit/dotnet/DateTime.h"

namespace Pellan::Morsk::DB {
class DataBaseService;
}

namespace Game::Data {

// Values that live straight in the key-value database and are never part of
// a saved container: every read and write goes to the database at once. Each
// key holds an int, a float, a bool and a string apart, so the bonus index
// and the bonus flag share "bonusLevelIndex" without disturbing each other.
// Without a database (a container built by hand) reads answer their default
// and writes are dropped, after one logged error.
class LocalData final : public DataContainer {
public:
    static constexpr const char* BonusLevelIndexKey = "bonusLevelIndex";
    static constexpr const char* BonusLevelActiveKey = "isBonusLevelActive";
    static constexpr const char* BonusLevelUnlockLevelKey = "bonusLevelUnlockLevel";

    int32_t BonusIndex() const;
    void SetBonusIndex(int32_t value);
    // Whether a bonus mission is waiting.
    bool BonusLevelActive() const;
    void SetBonusLevelActive(bool value);
    int32_t BonusLevelLastUnlockedLevel() const;
    void SetBonusLevelLastUnlockedLevel(int32_t value);

    void SetIntDirect(std::string_view key, int32_t value);
    void SetFloatDirect(std::string_view key, float value);
    void SetStringDirect(std::string_view key, std::string_view value);
    void SetBoolDirect(std::string_view key, bool value);
    void SetLongDirect(std::string_view key, int64_t value);
    void SetDateDirect(std::string_view key, const kit::DateTime& value);
    int32_t GetIntDirect(std::string_view key, int32_t defaultValue) const;
    float GetFloatDirect(std::string_view key, float defaultValue) const;
    std::string GetStringDirect(std::string_view key, std::string_view defaultValue) const;
    bool GetBoolDirect(std::string_view key, bool defaultValue) const;
    // The default when absent or not a number.
    int64_t GetLongDirect(std::string_view key, int64_t defaultValue) const;
    // None when absent or unreadable; local or universal time as asked.
    std::optional<kit::DateTime> GetDateDirect(std::string_view key, kit::DateTimeKind kind) const;
    void DeleteKeyDirect(std::string_view key);

    bool SyncWithRemote() const override { return false; }
    bool IsDirty() const override { return false; }
    void Inject(kit::DiContainer& container) override;
    void UseDatabase(Pellan::Morsk::DB::DataBaseService* database) { _database = database; }
    void PrefsDataMigrate(PrefsDataMigrator& migrator) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<LocalData>& t);

private:
    Pellan::Morsk::DB::DataBaseService* Db() const;
    void CarryBonusLevelActive(Pellan::Morsk::DB::DataBaseService& db);

    Pellan::Morsk::DB::DataBaseService* _database = nullptr;
    mutable bool _missingReported = false;
};

} // namespace Game::Data
