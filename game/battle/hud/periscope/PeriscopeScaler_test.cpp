/*
 * Checks the scale for several resolutions, both as calculated and as applied to the transform.
 */
#include "game/battle/hud/periscope/PeriscopeScaler.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/ScreenService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game::Core::UI::PeriscopeScaler_test {
namespace {

TEST(PeriscopeScaler, NarrowScreensGetALargerPeriscope) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    // 1500 x 1000 is exactly 1.5 and not below the threshold, so it stays at 1.0; 1499 x 1000 is
    // 1.499 and gets 1.2.
    for (const Case c : {Case{1024, 768, 1.2f}, Case{1920, 1080, 1.0f}, Case{1500, 1000, 1.0f}, Case{1499, 1000, 1.2f},
                         Case{1080, 1920, 1.2f}}) {
        // A new engine for each case, with the resolution set before the tick, because Start
        // applies the scale just once.
        engine::Engine engine;
        engine.Service<engine::ScreenService>().SetResolution(c.width, c.height);
        auto* scaler = engine::GameObject::Create("Periscope")->AddComponent<PeriscopeScaler>();
        engine.Tick(0.02f);
        EXPECT_EQ(scaler->GetAspectAppliedScale(), engine::Vector3(c.scale)) << c.width << "x" << c.height;
        EXPECT_EQ(scaler->transform()->localScale(), engine::Vector3(c.scale));
    }
}

} // namespace
} // namespace Game::Core::UI::PeriscopeScaler_test
