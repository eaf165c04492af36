#pragma once

#include "game/data/migration/MigratorBase.h"

namespace Game::Data::Migration {

// At every start: the default vehicle is unlocked, and selected when the
// selected vehicle is not one the game knows (a new player, or a vehicle
// taken out of the game).
class SubmarineDataInitializer final : public MigratorBase {
public:
    const char* Name() const override { return "SubmarineDataInitializer"; }
    bool CanRun(const MigratorData& migratorData) const override;
    bool RunMigration(DataManager& dataManager, Pellan::Morsk::DB::DataBaseService& db) override;
};

} // namespace Game::Data::Migration
