#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/hud/results/BadgeType.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core::UI {

// How one kind of result tile looks: its pictures (sprite names), its
// title's localisation key, and whether it is a single value (mono): a mono
// tile's title carries no count, and the tile hides when its sum is below 1.
struct BadgeViewConfig {
    UI::BadgeType BadgeType = UI::BadgeType::TorpedoLeft;
    std::string badgeIcon;
    std::string bannerImage;
    std::string currencyIcon;
    std::string titleLocKey;
    bool isMono = false;

    static void Describe(kit::TypeBuilder<BadgeViewConfig>& type);
};

// The shipped look of every result tile ("BadgeViewsData.json").
class BadgeViewsData final : public SingletonScriptable<BadgeViewsData> {
public:
    std::vector<BadgeViewConfig> _badgeImages;

    // The running engine's asset (its reader registered on first use); null,
    // logged by the resources, when it is not shipped or does not read.
    static std::shared_ptr<BadgeViewsData> GetInstance();

    // The first look of the type; for a type without one a warning and an
    // empty look (no pictures, no title key) of that type.
    BadgeViewConfig GetConfig(UI::BadgeType type) const;

    static void Describe(kit::TypeBuilder<BadgeViewsData>& type);
};

} // namespace Game::Core::UI
