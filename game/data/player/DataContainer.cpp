#include "game/data/player/DataContainer.h"

#include "kit/di/DiContainer.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Data {

void DataContainer::Inject(kit::DiContainer& container) {
    // The manager is handed over by DataManager itself when it takes the
    // containers: asking the container for it here would build it from its
    // own containers' injection.
    _signalBus = container.TryResolve<kit::SignalBus>();
}

void DataContainer::UseServices(DataManager* manager, kit::SignalBus* signalBus) {
    if (manager) {
        _manager = manager;
    }
    if (signalBus) {
        _signalBus = signalBus;
    }
}

void DataContainer::SetIsDirty(bool value) {
    if (value) {
        ++_changeCount;
    }
    _isDirty = value;
}

void DataContainer::SetDirty() {
    SetIsDirty(true);
}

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
