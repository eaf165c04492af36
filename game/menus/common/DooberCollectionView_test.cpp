/*
 * Checks the collection in a bare engine with a ready-made doober canvas. One test compares the
 * converted ends of a flight for each of the three spaces; the other repeats a template and looks
 * at which pools came to be.
 */
#include "game/menus/common/DooberCollectionView.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/common/testing/DooberCanvas.h"
#include "kit/core/Log.h"

namespace Game::Menus::DooberCollectionView_test {
namespace {

// A world end is seen through the main camera and placed in the canvas
// rectangle (whose origin is its centre); a screen end stays as it is.
TEST(DooberCollectionView, WorldEndsAreSeenThroughTheMainCameraAndScreenEndsStay) {
    engine::Engine engine;
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    testing::DooberCanvas doobers(engine);
    // One frame lets the collection start before the first request.
    engine.Tick(0.02f);
    DooberAnimationParams data;
    data.Count = 1;
    const engine::Vector3 ahead(0.0f, 0.0f, 10.0f);
    const engine::Vector3 screen(200.0f, 300.0f, 0.0f);
    // Secures what the cases rest on: the point ahead is seen at the middle of the picture, which
    // is the canvas origin (0, 0).
    ASSERT_NEAR(camera->WorldToScreenPoint(ahead).x, static_cast<float>(camera->pixelWidth()) * 0.5f, 1e-3f);

    struct Case {
        DooberSpace space;
        engine::Vector3 start, end, expectedStart, expectedEnd;
    };
    const Case cases[] = {
        {DooberSpace::UiToUi, screen, screen, screen, screen},
        {DooberSpace::WorldToUi, ahead, screen, engine::Vector3(0.0f), screen},
        {DooberSpace::UiToWorld, screen, ahead, screen, engine::Vector3(0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.space));
        data.DooberSpace = c.space;
        data.StartPos = c.start;
        data.EndPos = c.end;
        // The request comes first because it stores the canvas rectangle that the conversion
        // reads.
        doobers.collection->TriggerDoobers(data);
        const auto [start, end] = DooberCollectionView::GetTranslatedScreenPositions(*doobers.collection, data);
        EXPECT_NEAR(start.x, c.expectedStart.x, 1e-3f);
        EXPECT_NEAR(start.y, c.expectedStart.y, 1e-3f);
        EXPECT_NEAR(end.x, c.expectedEnd.x, 1e-3f);
        EXPECT_NEAR(end.y, c.expectedEnd.y, 1e-3f);
    }
}

TEST(DooberCollectionView, ASecondTemplateOfOneTypeStopsThePoolsThere) {
    engine::Engine engine;
    testing::DooberCanvas doobers(engine);
    // The plain template again, after the first two.
    auto& templates = doobers.collection->_dooberViewTypes;
    // Must happen before the first tick, since Start reads the list then. The repeated type now
    // stands at index 2, with the mission template behind it.
    templates.insert(templates.begin() + 2, templates.front());
    // Set up ahead of the tick, as the error is logged while the pools are built.
    kit::LogCapture log;
    engine.Tick(0.02f);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "a second view template of the type LegacyRewardDoober"));
    DooberCollectionView::Pool* pool = nullptr;
    // The first template of the repeated type keeps its pool; only the second is refused.
    EXPECT_TRUE(doobers.collection->GetDooberPoolByType(DooberViewType::LegacyRewardDoober, pool));
    EXPECT_TRUE(doobers.collection->GetDooberPoolByType(DooberViewType::TrophyCrateDoober, pool));
    // Its template comes after the repeated one, where building has already stopped.
    EXPECT_FALSE(doobers.collection->GetDooberPoolByType(DooberViewType::TrophyMissionDoober, pool));
}

} // namespace
} // namespace Game::Menus::DooberCollectionView_test
