/*
 * Runs tweens on a real engine to check that they reach their ends, can be killed by material and
 * accept a null one.
 */
#include "engine/render/MaterialTweens.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "kit/tween/Tweens.h"

namespace engine::MaterialTweens_test {
namespace {

TEST(MaterialTweens, ANamedValueAndTheColourReachTheirEnds) {
    Engine engine;
    Material* hull = Material::Create(static_cast<Shader*>(nullptr));
    hull->SetFloat("_Depth_Color_Shift", 0.0f);
    MaterialTweens::DOFloat(hull, "_Depth_Color_Shift", 1.0f, 1.0f).SetEase(kit::Ease::Linear);
    MaterialTweens::DOFade(hull, 0.0f, 1.0f);
    // Two frames of 0.25 s are half of the one-second tween, so the linear ease must read 0.5.
    engine.Run(2, 0.25f);
    EXPECT_FLOAT_EQ(hull->GetFloat("_Depth_Color_Shift"), 0.5f);
    engine.Run(2, 0.25f);
    EXPECT_FLOAT_EQ(hull->GetFloat("_Depth_Color_Shift"), 1.0f);
    EXPECT_FLOAT_EQ(hull->color().a, 0.0f);

    MaterialTweens::DOFloat(hull, "_LightVisibility", 10.0f, 1.0f);
    // The two earlier tweens have run their full second, so only the one just started is left to
    // count.
    EXPECT_EQ(kit::Tweens::Kill(hull), 1);
    EXPECT_FALSE(MaterialTweens::DOFloat(nullptr, "_X", 1.0f, 1.0f).IsActive());
}

} // namespace
} // namespace engine::MaterialTweens_test
