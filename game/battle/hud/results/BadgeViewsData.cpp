/*
 * Describes the look table and its entries to the reflection library, so they can be filled from
 * JSON, and answers which look belongs to a tile type. Each field has its C++ name as its JSON
 * key, so renaming a key here means changing the data file too.
 */
#include "game/battle/hud/results/BadgeViewsData.h"

#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core::UI {

void BadgeViewConfig::Describe(kit::TypeBuilder<BadgeViewConfig>& type) {
    using C = BadgeViewConfig;
    type.Name("Game.Core.UI.BadgeViewConfig");
    type.Field("BadgeType", &C::BadgeType).Json("BadgeType");
    type.Field("badgeIcon", &C::badgeIcon).Json("badgeIcon");
    type.Field("bannerImage", &C::bannerImage).Json("bannerImage");
    type.Field("currencyIcon", &C::currencyIcon).Json("currencyIcon");
    type.Field("titleLocKey", &C::titleLocKey).Json("titleLocKey");
    type.Field("isMono", &C::isMono).Json("isMono");
}

std::shared_ptr<BadgeViewsData> BadgeViewsData::GetInstance() {
    // The JSON loader is set up before the instance is asked for, so a first load can use it.
    UseJsonScriptableLoader<BadgeViewsData>();
    return SingletonScriptable::GetInstance();
}

// Returns a copy of the first match. A missing type gives a warning and a blank look, not a
// failure.
BadgeViewConfig BadgeViewsData::GetConfig(UI::BadgeType type) const {
    for (const BadgeViewConfig& config : _badgeImages) {
        if (config.BadgeType == type) {
            return config;
        }
    }
    kit::Log::Warning("No item data for badge type <<" +
                      kit::EnumOf<UI::BadgeType>().ToText(static_cast<uint64_t>(static_cast<int32_t>(type))) + ">>");
    BadgeViewConfig empty;
    empty.BadgeType = type;
    return empty;
}

void BadgeViewsData::Describe(kit::TypeBuilder<BadgeViewsData>& type) {
    type.Name("Game.Core.UI.BadgeViewsData");
    type.Field("_badgeImages", &BadgeViewsData::_badgeImages).Json("_badgeImages");
}

} // namespace Game::Core::UI
