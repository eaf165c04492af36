/*
 * Integer division of the zero-based rank picks the background, and its remainder walks the
 * stripes and then the stars. Bad setup and low ranks are dealt with first, so the sprite indices
 * are in range.
 */
#include "game/menus/common/RankBadge.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/core/Log.h"

namespace Game::Menus {

void RankBadge::SetRank(int rank) {
    const int stripeCount = static_cast<int>(stripes.views.size());
    const int starCount = static_cast<int>(stars.size());
    const int backgroundCount = static_cast<int>(backgrounds.views.size());
    // Stars may be absent, but without stripes the last index would be -1, and without both the
    // division below would be by zero.
    if (stripeCount == 0 || backgroundCount == 0) {
        kit::Log::Error("RankBadge: the badge has no background or stripe sprites; rank " + std::to_string(rank) +
                        " is not drawn");
        return;
    }
    if (rank < 1) {
        kit::Log::Error("RankBadge: rank " + std::to_string(rank) + " does not exist; the badge shows rank 1");
        rank = 1;
    }
    const int perBackground = stripeCount + starCount;
    const int value = rank - 1;
    int background = value / perBackground;
    int stripe = 0;
    int litStars = 0;
    if (background <= backgroundCount - 1) {
        // With 3 stripes and 3 stars, rank 10 gives value 9: background 1, step 3, stripe min(3,
        // 2) = 2 and 3 - 2 = 1 star.
        const int step = value % perBackground;
        stripe = std::min(step, stripeCount - 1);
        litStars = std::max(0, step - (stripeCount - 1));
    } else {
        background = backgroundCount - 1;
        stripe = stripeCount - 1;
        litStars = starCount;
    }
    if (backgrounds.target) {
        backgrounds.target->SetSprite(backgrounds.views[static_cast<size_t>(background)].Get());
    }
    if (stripes.target) {
        stripes.target->SetSprite(stripes.views[static_cast<size_t>(stripe)].Get());
    }
    // Each star is switched on or off, so a lower rank drawn after a higher one clears the extra
    // stars.
    for (int i = 0; i < starCount; ++i) {
        if (engine::GameObject* star = stars[static_cast<size_t>(i)].Get()) {
            star->SetActive(i < litStars);
        }
    }
}

} // namespace Game::Menus
