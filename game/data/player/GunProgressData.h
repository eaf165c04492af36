#pragma once

#include <map>
#include <string>

#include "game/data/player/DataContainer.h"
#include "game/data/player/IUnlockableItemProgressData.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Data {

// Which of the player's guns are unlocked, by gun type name. Saved as
// "GunProgressData"; dirty after a change until a save reaches the server.
//
// At every start the enabled guns' states are derived again from their
// unlock requirements, so a requirement the configuration lowered or raised
// takes effect. Only progression's real answer counts: while none is
// installed, the stored states stay as they are (and the log says so).
class GunProgressData final : public DataContainer, public IUnlockableItemProgressData {
public:
    // False for a gun never stored.
    bool IsUnlocked(const std::string& gunType) const override;
    void SetUnlocked(const std::string& gunType) override;
    void SetLocked(const std::string& gunType) override;

    void Inject(kit::DiContainer& container) override;
    void OnLoaded() override;
    void OnAfterSave(bool cloudWriteSuccess) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<GunProgressData>& type);

private:
    std::map<std::string, bool> _gunUnlockStates;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game::Data
