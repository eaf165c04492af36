/*
 * Answers how an upgrade type is presented from three separate maps keyed by that type, so a type
 * can have a format and yet no sprite or name key. Each lookup ends in its own fallback instead of
 * an error. The maps are filled through the field bindings of the Describe functions, whose JSON
 * names have to match the keys of the asset.
 */
#include "game/battle/player/UpgradeStatInfoContainer.h"

#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

void DisplayUnit::Describe(kit::TypeBuilder<DisplayUnit>& type) {
    type.Name("DisplayUnit");
    type.Field("unitFormat", &DisplayUnit::unitFormat).Json("unitFormat");
    type.Field("multiplier", &DisplayUnit::multiplier).Json("multiplier");
    type.Field("useUnitSuffix", &DisplayUnit::useUnitSuffix).Json("useUnitSuffix");
}

void LocaKeyData::Describe(kit::TypeBuilder<LocaKeyData>& type) {
    type.Name("LocaKeyData");
    type.Field("locaKey", &LocaKeyData::locaKey).Json("locaKey");
}

std::shared_ptr<UpgradeStatInfoContainer> UpgradeStatInfoContainer::GetInstance() {
    // Comes before the base lookup so that the JSON reader is registered by the time the asset is
    // requested.
    Game::Core::UseJsonScriptableLoader<UpgradeStatInfoContainer>();
    return SingletonScriptable::GetInstance();
}

std::optional<std::string> UpgradeStatInfoContainer::GetSprite(EAdsPlacementType type) const {
    const auto found = upgradeStatSprites.find(type);
    if (found == upgradeStatSprites.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string UpgradeStatInfoContainer::GetNameLocaKey(EAdsPlacementType type) const {
    const auto found = statLocaKeys.find(type);
    if (found != statLocaKeys.end()) {
        // The fallback below is for a missing entry only: an entry whose locaKey is empty returns
        // the empty string.
        return found->second.locaKey;
    }
    return kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(type));
}

DisplayUnit UpgradeStatInfoContainer::GetFormat(EAdsPlacementType type) const {
    const auto found = upgradeStatFormats.find(type);
    // Returned by value, so a caller may alter its copy without touching the table.
    return found == upgradeStatFormats.end() ? DisplayUnit{} : found->second;
}

void UpgradeStatInfoContainer::Describe(kit::TypeBuilder<UpgradeStatInfoContainer>& type) {
    using C = UpgradeStatInfoContainer;
    type.Name("UpgradeStatInfoContainer");
    type.Field("upgradeStatSprites", &C::upgradeStatSprites).Json("upgradeStatSprites");
    type.Field("upgradeStatFormats", &C::upgradeStatFormats).Json("upgradeStatFormats");
    type.Field("statLocaKeys", &C::statLocaKeys).Json("statLocaKeys");
}
