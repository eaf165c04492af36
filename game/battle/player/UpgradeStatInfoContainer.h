#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

// How a menu writes an upgrade's value v: v * multiplier * 100, rounded
// halves to even, / 100, put in place of {0} in unitFormat (with the
// thousands suffix when useUnitSuffix).
struct DisplayUnit {
    std::string unitFormat = "{0}";
    float multiplier = 1.0f;
    bool useUnitSuffix = false;

    bool operator==(const DisplayUnit&) const = default;
    static void Describe(kit::TypeBuilder<DisplayUnit>& type);
};

// A localisation key picked for a text.
struct LocaKeyData {
    std::string locaKey;

    static void Describe(kit::TypeBuilder<LocaKeyData>& type);
};

// How the menus show each upgrade type: its sprite, its name key and its
// display format. A shipped single-instance asset ("UpgradeStatInfoContainer.json").
class UpgradeStatInfoContainer final : public Game::Core::SingletonScriptable<UpgradeStatInfoContainer> {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    std::map<EAdsPlacementType, std::string> upgradeStatSprites;
    std::map<EAdsPlacementType, DisplayUnit> upgradeStatFormats;
    std::map<EAdsPlacementType, LocaKeyData> statLocaKeys;

    // The running engine's asset (its reader registered on first use); null,
    // logged by the resources, when it is not shipped or does not read.
    static std::shared_ptr<UpgradeStatInfoContainer> GetInstance();

    // The sprite's name; none when the type has no sprite.
    std::optional<std::string> GetSprite(EAdsPlacementType type) const;
    // The type's key, or its member name ("VehicleHp") when it has none.
    std::string GetNameLocaKey(EAdsPlacementType type) const;
    // The type's format, or the plain "{0}" one.
    DisplayUnit GetFormat(EAdsPlacementType type) const;

    static void Describe(kit::TypeBuilder<UpgradeStatInfoContainer>& type);
};
