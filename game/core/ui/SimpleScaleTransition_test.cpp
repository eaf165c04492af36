/*
 * Checks both simple transitions by ticking an engine in steps of 1/60 s and reading the scale or
 * alpha and the callback counts. It covers runs to the end, an aborted close and a target without
 * a canvas group.
 */
#include "game/core/ui/SimpleScaleTransition.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ui/SimpleFadeTransition.h"

namespace Lumarth::UIFramework::SimpleScaleTransition_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

TEST(SimpleScaleTransition, AnOpenStartsFromZeroEvenAtFullScaleAndOvershoots) {
    engine::Engine engine;
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    auto* scale = screen->AddComponent<SimpleScaleTransition>();
    int opened = 0;
    scale->AnimateOpen(screen->transform(), [&opened] { ++opened; });
    // Reading 0 before the first tick shows that AnimateOpen sets the start value itself and does
    // not leave it to the tween.
    EXPECT_EQ(screen->transform()->localScale(), engine::Vector3(0.0f));
    float largest = 0.0f;
    for (int frame = 0; frame < 15; ++frame) { // 0.25 s
        engine.Tick(Dt);
        largest = std::max(largest, screen->transform()->localScale().x);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_GT(largest, 1.0f);
    EXPECT_EQ(screen->transform()->localScale(), engine::Vector3(1.0f));

    int closed = 0;
    scale->AnimateClose(screen->transform(), [&closed] { ++closed; });
    // The close has had no tick yet, so the jump to 0 and the callback both come from Abort.
    scale->Abort();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->transform()->localScale(), engine::Vector3(0.0f));
}

TEST(SimpleFadeTransition, FadesTheCanvasGroupAndFinishesAtOnceWithoutOne) {
    engine::Engine engine;
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* fade = bare->AddComponent<SimpleFadeTransition>();
    int done = 0;
    fade->AnimateOpen(bare->transform(), [&done] { ++done; });
    EXPECT_EQ(done, 1);

    engine::GameObject* grouped = engine::GameObject::Create("Grouped");
    auto* group = grouped->AddComponent<engine::CanvasGroup>();
    auto* groupedFade = grouped->AddComponent<SimpleFadeTransition>();
    // The counter already stands at 1 from the bare object, so this close has to bring it to 2
    // after 9 frames.
    groupedFade->AnimateClose(grouped->transform(), [&done] { ++done; });
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    for (int frame = 0; frame < 9; ++frame) { // 0.15 s
        engine.Tick(Dt);
    }
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-6f);
}

} // namespace
} // namespace Lumarth::UIFramework::SimpleScaleTransition_test
