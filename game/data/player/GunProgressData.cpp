/*
 * Keeps one unlocked flag per gun type name and derives the flags again after each load from the
 * weapon configuration and progression's answer. OnLoaded reads the configuration that Inject
 * resolved and writes through SetUnlocked and SetLocked, which mark the container dirty.
 * OnAfterSave takes that mark away once the server has the data.
 */
#include "game/data/player/GunProgressData.h"

#include <exception>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {
namespace {

using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::Load::WeaponConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

} // namespace

// Looks up with find, so asking about an unknown gun adds no entry to the saved map.
bool GunProgressData::IsUnlocked(const std::string& gunType) const {
    const auto found = _gunUnlockStates.find(gunType);
    return found != _gunUnlockStates.end() && found->second;
}

void GunProgressData::SetUnlocked(const std::string& gunType) {
    _gunUnlockStates[gunType] = true;
    SetDirty();
}

void GunProgressData::SetLocked(const std::string& gunType) {
    // Stores false instead of erasing the entry, so the gun still appears in the saved object.
    _gunUnlockStates[gunType] = false;
    SetDirty();
}

void GunProgressData::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    _config = container.TryResolve<ConfigManager>();
}

void GunProgressData::OnLoaded() {
    DataContainer::OnLoaded();
    // The injected manager wins; the global instance serves when injection found none.
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    if (!config) {
        kit::Log::Error("GunProgressData: no configuration to derive the gun unlocks from; the stored states stay");
        return;
    }
    // Without progression every requirement would read as locked, and the
    // player's unlocked guns would be taken away at this start.
    if (!UnlockProgress::Current()) {
        kit::Log::Error("GunProgressData: no progression answers unlock requirements yet; the stored gun unlock "
                        "states stay");
        return;
    }
    // Each gun is written as it is reached, so an exception halfway keeps the changes made so far.
    try {
        for (const auto& gun : config->Get<WeaponConfiguration>().GetDeserialized().WeaponConfigurations) {
            // Skipped before anything is derived, so a disabled gun keeps its stored flag.
            if (!gun.Enabled) {
                continue;
            }
            bool unlocked = true; // a gun without a requirement needs nothing
            if (gun.UnlockConfiguration) {
                if (!gun.UnlockConfiguration->IsKnownKind()) {
                    kit::Log::Error("GunProgressData: the requirement of " + gun.WeaponType +
                                    " is of no known kind; its stored state stays");
                    continue;
                }
                unlocked = UnlockProgress::CanBeUnlocked(*gun.UnlockConfiguration);
            }
            // Writes only on a difference, so a load that changes nothing does not mark the
            // container dirty. A stored true with rank 3 asked and rank 2 held becomes false; a
            // gun with no entry already reads as locked and gets none.
            if (IsUnlocked(gun.WeaponType) != unlocked) {
                unlocked ? SetUnlocked(gun.WeaponType) : SetLocked(gun.WeaponType);
            }
        }
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("GunProgressData: the gun unlocks could not be derived (") + error.what() +
                        "); the stored states of the guns not yet checked stay");
    }
}

void GunProgressData::OnAfterSave(bool cloudWriteSuccess) {
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void GunProgressData::Describe(kit::TypeBuilder<GunProgressData>& type) {
    type.Name("Game.Data.GunProgressData").Base<DataContainer>();
    type.Field("_gunUnlockStates", &GunProgressData::_gunUnlockStates, kit::MemberAccess::Private)
        .Json("gun_unlock_states");
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::GunProgressData)
