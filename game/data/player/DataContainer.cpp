#include "game/data/player/DataContainer.h"

#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void DataContainer::PrefsDataMigrate(PrefsDataMigrator& migrator) {
    static_cast<void>(migrator);
}

void DataContainer::SqlDataMigrate(SqlDataMigrator& migrator) {
    static_cast<void>(migrator);
}

void DataContainer::OnAfterSave(bool cloudWriteSuccess) {
    static_cast<void>(cloudWriteSuccess);
}

void DataContainer::Describe(kit::TypeBuilder<DataContainer>& t) {
    t.Name("Game.Data.DataContainer");
}

} // namespace Game::Data
