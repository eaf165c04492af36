#pragma once

#include <string>

#include "game/data/migration/MigratorBase.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Data::Migration {

// The torpedo names once lacked their "Torpedo" ending ("Heavy" for
// "HeavyTorpedo"); the ammunition maps are moved to today's names.
class TorpedoNamesMigrator final : public MigratorBase {
public:
    static constexpr const char* MigratorKey = "migrator_2.24_torpedoNames";

    std::optional<std::string> Key() const override { return MigratorKey; }
    const char* Name() const override { return "TorpedoNamesMigrator"; }
    bool CanRun(const MigratorData& migratorData) const override { return KeyNotCompleted(migratorData); }
    bool RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) override;

    // A new map in which every name without "Torpedo" has it appended; when
    // two names become one, the first one met keeps its value. The maps keep
    // the order they were saved in, so "first" is the saved order, not the
    // alphabet's.
    template <class T>
    kit::Dictionary<std::string, T> GetWithUpdatedNames(const kit::Dictionary<std::string, T>& values) const {
        kit::Dictionary<std::string, T> updated(values.Count());
        for (const auto& [name, value] : values) {
            const std::string newName = name.find("Torpedo") == std::string::npos ? name + "Torpedo" : name;
            updated.TryAdd(newName, value);
        }
        return updated;
    }
};

} // namespace Game::Data::Migration
