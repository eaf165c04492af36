/*
 * Steps reward icons through fixed 0.01 s frames and checks their place, size, visibility and
 * callbacks at chosen moments. A Flight owns an engine and a doober canvas, sends one request for
 * two icons and keeps pointers to their views; a test then advances time with At and reads the
 * state through Alpha, Scale and Position. Moments have to be visited in rising order, since the
 * clock only moves forward. Two tests set up the canvas without Flight, because they change the
 * screen size or the view templates before the request goes out.
 */
#include "game/menus/common/DooberViewBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ScreenService.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/common/DooberCollectionView.h"
#include "game/menus/common/TrophyAmmoTokenDooberView.h"
#include "game/menus/common/TrophyCrateDooberView.h"
#include "game/menus/common/TrophyMissionTokenDooberView.h"
#include "game/menus/common/testing/DooberCanvas.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Menus::DooberViewBase_test {
namespace {

constexpr float Dt = 0.01f;

// Two icons of one request on the doober canvas, stepped on fixed frames.
struct Flight {
    // Declared before the canvas, which is constructed from it and therefore also has to be
    // destroyed first.
    engine::Engine engine;
    testing::DooberCanvas doobers{engine};
    int firstLandings = 0;
    // Frames stepped since the request. The tick in the constructor is not counted, so a moment
    // passed to At is measured from the request itself.
    int frames = 0;

    explicit Flight(DooberViewType type, engine::Vector2 size = engine::Vector2(0.0f)) {
        // The generator is shared, so seeding it here makes whatever the icons draw from it
        // repeat, no matter which tests ran before.
        kit::EngineRandom::Shared().InitState(7);
        engine.Tick(Dt);
        DooberAnimationParams data;
        data.DooberType = type;
        data.StartPos = engine::Vector3(100.0f, 200.0f, 0.0f);
        data.EndPos = engine::Vector3(500.0f, 900.0f, 0.0f);
        data.SpriteSize = size;
        data.Count = 2;
        // The callback captures this, so a Flight must not be copied or moved after construction.
        data.FirstDooberReceived = [this] { ++firstLandings; };
        doobers.collection->TriggerDoobers(data);
        DooberCollectionView::Pool* pool = nullptr;
        doobers.collection->GetDooberPoolByType(type, pool);
        // No frame has passed since the request, so both icons are still listed as alive. Their
        // pointers are kept because an icon leaves that list once it is done, while the tests go
        // on reading it.
        for (const engine::Ref<DooberViewBase>& view : pool->Alive()) {
            views.push_back(view.Get());
        }
    }
    // Steps on until `seconds` after the request.
    void At(float seconds) {
        // The time is absolute, and a moment already passed steps nothing. Rounding gives 35
        // frames for 0.15 + 0.2 even if the float quotient falls just below 35, where a plain cast
        // would give 34.
        const int until = static_cast<int>(std::lround(seconds / Dt));
        for (; frames < until; ++frames) {
            engine.Tick(Dt);
        }
    }
    float Alpha(int i) const { return views[i]->_imageComponent->color().a; }
    engine::Vector3 Scale(int i) const { return views[i]->transform()->localScale(); }
    engine::Vector2 Position(int i) const { return views[i]->RectTransform()->anchoredPosition(); }

    std::vector<DooberViewBase*> views;
};

void ExpectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// Each view class's flight on the clock: the second icon hidden at the start
// until its turn, the pop to the pop scale, the landing at 0.4 s + the flight
// (only the first icon reporting), the landing scale, then back to the pool
// after its tail, with its burst switched off.
TEST(DooberViewBase, EachViewClassFliesItsOwnPhasesOnTheClock) {
    struct Case {
        const char* what;
        DooberViewType type;
        DooberViewBase::Flight flight;
    };
    const Case cases[] = {
        {"plain reward", DooberViewType::LegacyRewardDoober, DooberViewBase::BaseFlight()},
        {"trophy crate", DooberViewType::TrophyCrateDoober, TrophyCrateDooberView::TrophyFlight()},
        {"mission token", DooberViewType::TrophyMissionDoober, TrophyMissionTokenDooberView::TrophyFlight()},
        {"ammunition token", DooberViewType::TrophyAmmoDoober, TrophyAmmoTokenDooberView::TrophyFlight()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own engine and canvas, so its clock starts at zero and no icon of the
        // previous case is in the pool.
        Flight run(c.type);
        ASSERT_EQ(run.views.size(), 2u);
        EXPECT_EQ(run.views[0]->name(), DooberCollectionView::PoolItemName(c.type));
        const engine::Vector2 start(100.0f, 200.0f);
        const engine::Vector2 end(500.0f, 900.0f);
        // The second icon runs the same phases this much later: t1 added to a moment of the first
        // icon gives the matching moment of the second.
        const float t1 = DooberViewBase::IndexDelaySeconds;
        const float landing = DooberViewBase::FlightDelaySeconds + c.flight.FlightSeconds;

        run.At(0.1f);
        EXPECT_TRUE(run.views[0]->IsPlaying());
        EXPECT_FALSE(run.views[1]->IsPlaying()) << "the second icon waits for its turn";
        EXPECT_EQ(run.Alpha(1), 0.0f);
        ExpectNear(run.Scale(1), c.flight.StartScale, "start scale");
        EXPECT_EQ(run.Position(1), start);
        // Entry 0 is the start of the path and entry 2 its end. They equal the requested points
        // here, so the canvas scale factor is 1 in this setup.
        EXPECT_EQ(run.views[1]->MoveVector()[0], engine::Vector3(start.x, start.y, 0.0f));
        EXPECT_EQ(run.views[1]->MoveVector()[2], engine::Vector3(end.x, end.y, 0.0f));

        // At 0.35 s the second icon is 0.2 s into its turn, halfway through the 0.4 s before its
        // flight, so the pop is what moves it.
        run.At(t1 + 0.2f);
        EXPECT_TRUE(run.views[1]->IsPlaying());
        EXPECT_GT(run.Alpha(1), 0.0f);
        if (c.flight.PopsSideways) {
            EXPECT_EQ(run.Position(1).y, start.y) << "the pop goes sideways only";
        }

        // At 0.54 s the second icon is one frame short of leaving for its target at 0.15 + 0.4 =
        // 0.55 s, so its distance from the start still comes from the pop alone. The limit of 25
        // is 2.5 times an offset of 10.
        run.At(t1 + 0.39f);
        EXPECT_LE(std::abs(run.Position(1).x - start.x), 25.0f + 1e-3f) << "a pop reaches 2.5 times the offset";
        EXPECT_LE(std::abs(run.Position(1).y - start.y), 25.0f + 1e-3f);

        // Two frames before the first landing: the icon is fully visible, still at its pop scale
        // and not yet at the target.
        run.At(landing - 0.02f);
        EXPECT_EQ(run.firstLandings, 0);
        EXPECT_NE(run.Position(0), end);
        ExpectNear(run.Scale(0), c.flight.PopScale, "pop scale");
        EXPECT_EQ(run.Alpha(0), 1.0f);

        // The second icon lands 0.15 s after the first, so 0.05 s after the first landing a count
        // of 1 can only come from the first icon.
        run.At(landing + 0.05f);
        EXPECT_EQ(run.firstLandings, 1) << "the first icon reports as it lands";
        EXPECT_EQ(run.Position(0), end);
        ExpectNear(run.Scale(0), c.flight.LandingScale, "landing scale");
        ASSERT_NE(run.views[0]->_finalParticle.Get(), nullptr);
        EXPECT_TRUE(run.views[0]->_finalParticle->gameObject()->activeSelf()) << "the burst plays";

        run.At(landing + 0.6f);
        EXPECT_EQ(run.Alpha(0), 0.0f) << "faded away after landing";

        run.At(landing + c.flight.TailSeconds - 0.02f);
        EXPECT_TRUE(run.views[0]->gameObject()->activeSelf()) << "it lingers for its tail";

        // Three frames past the first icon's tail, the second still has 0.12 s of its own left.
        run.At(landing + c.flight.TailSeconds + 0.03f);
        EXPECT_FALSE(run.views[0]->gameObject()->activeSelf()) << "back in its pool";
        EXPECT_FALSE(run.views[0]->IsPlaying());
        EXPECT_FALSE(run.views[0]->_finalParticle->gameObject()->activeSelf());
        EXPECT_TRUE(run.views[1]->gameObject()->activeSelf()) << "the second icon is 0.15 s behind";

        run.At(t1 + landing + c.flight.TailSeconds + 0.03f);
        EXPECT_FALSE(run.views[1]->gameObject()->activeSelf());
        EXPECT_EQ(run.firstLandings, 1) << "the second landing reports nothing";
    }
}

// A size of (0, 0), the default of Flight, counts as no size given and yields 100 x 100 with the
// aspect preserved. No frame runs after the request, so the size must be in place as soon as the
// icon is triggered.
TEST(DooberViewBase, AZeroSizeShowsDefaultIconsAndAGivenSizeIsKept) {
    Flight sized(DooberViewType::TrophyCrateDoober, engine::Vector2(64.0f, 32.0f));
    EXPECT_EQ(sized.views[0]->RectTransform()->sizeDelta(), engine::Vector2(64.0f, 32.0f));
    Flight plain(DooberViewType::LegacyRewardDoober);
    EXPECT_EQ(plain.views[0]->RectTransform()->sizeDelta(), engine::Vector2(100.0f, 100.0f));
    EXPECT_TRUE(plain.views[0]->_imageComponent->preserveAspect);
}

// The canvas's scale factor turns screen pixels into canvas units.
TEST(DooberViewBase, EndsAreDividedByTheCanvasScaleFactor) {
    engine::Engine engine;
    // Set before the canvas is built and the first frame runs, so that the factor read below
    // already reflects this resolution.
    engine.Service<engine::ScreenService>().SetResolution(540, 960);
    testing::DooberCanvas doobers(engine);
    engine.Tick(Dt);
    const float factor = doobers.canvas->scaleFactor();
    ASSERT_NEAR(factor, 0.5f, 1e-4f);
    DooberAnimationParams data;
    data.StartPos = engine::Vector3(100.0f, 200.0f, 0.0f);
    data.EndPos = engine::Vector3(300.0f, 400.0f, 0.0f);
    data.Count = 1;
    doobers.collection->TriggerDoobers(data);
    DooberCollectionView::Pool* pool = nullptr;
    // The request names no type, so this also relies on the plain reward icon being the default.
    ASSERT_TRUE(doobers.collection->GetDooberPoolByType(DooberViewType::LegacyRewardDoober, pool));
    DooberViewBase* view = pool->Alive().front().Get();
    // With a factor of 0.5 the coordinates double: 100 / 0.5 = 200 and 200 / 0.5 = 400 for the
    // start, 600 and 800 for the end.
    EXPECT_EQ(view->MoveVector()[0], engine::Vector3(200.0f, 400.0f, 0.0f));
    EXPECT_EQ(view->MoveVector()[2], engine::Vector3(600.0f, 800.0f, 0.0f));
}

TEST(DooberViewBase, AViewWithoutABurstStillFliesAndReports) {
    engine::Engine engine;
    testing::DooberCanvas doobers(engine);
    // The burst is removed from the templates before the request, so the icon made from them has
    // none from the start.
    for (const engine::Ref<DooberViewBase>& view : doobers.collection->_dooberViewTypes) {
        view->_finalParticle = nullptr;
    }
    engine.Tick(Dt);
    int landed = 0;
    DooberAnimationParams data;
    data.Count = 1;
    data.EndPos = engine::Vector3(10.0f, 10.0f, 0.0f);
    data.FirstDooberReceived = [&landed] { ++landed; };
    doobers.collection->TriggerDoobers(data);
    // 250 frames are 2.5 s, enough for the single icon to fly, land and finish its tail.
    for (int i = 0; i < 250; ++i) {
        engine.Tick(Dt);
    }
    EXPECT_EQ(landed, 1);
    DooberCollectionView::Pool* pool = nullptr;
    ASSERT_TRUE(doobers.collection->GetDooberPoolByType(DooberViewType::LegacyRewardDoober, pool));
    EXPECT_TRUE(pool->Alive().empty());
    // The finished icon is kept in the pool for another request instead of being destroyed.
    EXPECT_EQ(pool->Pool().size(), 1u);
}

} // namespace
} // namespace Game::Menus::DooberViewBase_test
