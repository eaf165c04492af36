#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/player/types/VehicleAttributeType.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// How the menus show one kind of vehicle attribute: its icon (a sprite's
// name) and its name's localisation key.
class VehicleAttributeAsset {
public:
    VehicleAttributeType AttributeType = VehicleAttributeType::Unidentified;
    std::string Icon;
    std::string attributeNameLocaKey;

    // The name in the current language (the key while it has no text).
    std::string AttributeName() const;
    // Stores the key.
    void SetAttributeName(std::string locaKey) { attributeNameLocaKey = std::move(locaKey); }

    static void Describe(kit::TypeBuilder<VehicleAttributeAsset>& type);
};

// The icon and name of every kind of vehicle attribute, one asset per kind:
// a shipped single-instance asset ("VehicleAttributeAssetsContainer.json").
// The look-up by kind is built again whenever the asset is read.
class VehicleAttributeAssetsContainer final : public Core::SingletonScriptable<VehicleAttributeAssetsContainer> {
public:
    std::vector<VehicleAttributeAsset> vehicleAttributeAsset;

    // The running engine's asset (its reader registered on first use); null,
    // logged by the resources, when it is not shipped or does not read.
    static std::shared_ptr<VehicleAttributeAssetsContainer> GetInstance();

    // The kind's asset; null, with an error in the log, when it has none.
    // Valid until the list changes.
    const VehicleAttributeAsset* GetAttributeAssets(VehicleAttributeType type) const;

    // The look-up from the list, in list order. A second asset of a kind is
    // one logged error and the first one stays.
    void RebuildAttributeAssets();

    static void Describe(kit::TypeBuilder<VehicleAttributeAssetsContainer>& type);

private:
    // Each kind's place in the list.
    std::map<VehicleAttributeType, size_t> _attributeAssets;
};

} // namespace Game::Player
