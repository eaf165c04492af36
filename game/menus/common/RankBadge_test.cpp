/*
 * Draws ranks on a small badge built in code and compares the result as text, such as "bg1 stripe2
 * 1". One test walks the ranks across stripes, stars, backgrounds and the upper limit; the other
 * covers a rank below 1 and its log entry.
 */
#include "game/menus/common/RankBadge.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "kit/core/Log.h"

namespace Game::Menus::RankBadge_test {
namespace {

// A badge of 3 stripes, 3 stars and 2 backgrounds; Drawn() reads it back as
// "background stripe stars".
struct BadgeRig {
    // Members are initialised in the order they are declared, so the engine exists before the
    // canvas and images are created.
    engine::Engine engine;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    RankBadge* badge = canvas->gameObject()->AddComponent<RankBadge>();
    engine::Image* background = engine::UiFactory::CreateImage("Background", canvas->transform());
    engine::Image* stripe = engine::UiFactory::CreateImage("Stripe", canvas->transform());

    BadgeRig() {
        badge->backgrounds.target = background;
        badge->stripes.target = stripe;
        for (int i = 0; i < 2; ++i) {
            badge->backgrounds.views.emplace_back(engine::Object::Create<engine::Sprite>("bg" + std::to_string(i)));
        }
        for (int i = 0; i < 3; ++i) {
            badge->stripes.views.emplace_back(engine::Object::Create<engine::Sprite>("stripe" + std::to_string(i)));
            badge->stars.emplace_back(engine::UiFactory::CreateImage("Star", canvas->transform())->gameObject());
        }
    }
    // Counts the lit stars without telling which they are, and needs a sprite on both images, so
    // SetRank has to run first.
    std::string Drawn() const {
        int lit = 0;
        for (const auto& star : badge->stars) {
            lit += star->activeSelf() ? 1 : 0;
        }
        return background->sprite()->name() + " " + stripe->sprite()->name() + " " + std::to_string(lit);
    }
};

TEST(RankBadge, RanksStepThroughStripesThenStarsThenTheNextBackground) {
    BadgeRig rig;
    struct Case {
        int rank;
        const char* drawn;
    };
    // One background holds 3 + 3 = 6 ranks, so 7 opens the second and 12 is the last distinct one;
    // 13 and 50 repeat it. The closing 3 comes after 50 to show that a badge also goes back down.
    const Case cases[] = {
        {1, "bg0 stripe0 0"}, {2, "bg0 stripe1 0"}, {3, "bg0 stripe2 0"},  {4, "bg0 stripe2 1"},
        {6, "bg0 stripe2 3"}, {7, "bg1 stripe0 0"}, {10, "bg1 stripe2 1"}, {12, "bg1 stripe2 3"},
        {13, "bg1 stripe2 3"}, {50, "bg1 stripe2 3"}, {3, "bg0 stripe2 0"},
    };
    for (const Case& c : cases) {
        rig.badge->SetRank(c.rank);
        EXPECT_EQ(rig.Drawn(), c.drawn) << "rank " << c.rank;
    }
}

TEST(RankBadge, ARankBelowOneIsLoggedAndDrawnAsTheFirst) {
    BadgeRig rig;
    // Rank 5 leaves stripe2 and two stars on the badge, so the expected text cannot be a leftover.
    rig.badge->SetRank(5);
    kit::LogCapture log;
    rig.badge->SetRank(0);
    EXPECT_EQ(rig.Drawn(), "bg0 stripe0 0");
    EXPECT_EQ(log.CountContaining("RankBadge: rank 0 does not exist"), 1u);
}

} // namespace
} // namespace Game::Menus::RankBadge_test
