#pragma once

#include <string>
#include <vector>

#include "game/data/player/DataContainer.h"

namespace Game::Data {

// Which migrations of older saved state are done, by key. Stored on the game
// server like the rest, so a player on a new device does not migrate twice.
class MigratorData final : public DataContainer {
public:
    void SetCompleted(const std::string& key);
    bool IsCompleted(const std::string& key) const;
    const std::vector<std::string>& CompletedMigrators() const { return _completedMigrators; }

    // The keys of the versioned migrations, in their order.
    static const std::vector<std::string>& MigratorKeys();

    void OnAfterSave(bool cloudWriteSuccess) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<MigratorData>& t);

private:
    // Each key once, in the order completed.
    std::vector<std::string> _completedMigrators;
};

} // namespace Game::Data
