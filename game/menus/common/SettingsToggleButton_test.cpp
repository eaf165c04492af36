/*
 * Drives the toggle through real taps on a small scene built by ToggleRig and reads back the
 * state, the alphas and which halves are active. Each test builds a rig with a style, calls
 * Initialize, then taps the button's centre. The first test runs a table of styles and start
 * values, the second covers a repeated Initialize and a style outside the enum.
 */
#include "game/menus/common/SettingsToggleButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/testing/UiRig.h"
#include "kit/core/Log.h"

namespace Game::Menus::SettingsToggleButton_test {
namespace {

using engine::testing::UiRig;
using Style = SettingsToggleButton::ToggleStyle;

// A toggle whose halves are an image each with an icon below it.
struct ToggleRig {
    UiRig ui;
    SettingsToggleButton* toggle = nullptr;
    engine::Button* button = nullptr;
    engine::Image* on = nullptr;
    engine::Image* onIcon = nullptr;
    engine::Image* off = nullptr;
    engine::Image* offIcon = nullptr;

    explicit ToggleRig(Style style) {
        button = ui.ButtonAt("Sound", engine::Rect(0.0f, 0.0f, 200.0f, 100.0f));
        on = engine::UiFactory::CreateImage("On", button->transform());
        onIcon = engine::UiFactory::CreateImage("Icon", engine::UiFactory::CreateRect("Frame", on->transform()));
        off = engine::UiFactory::CreateImage("Off", button->transform());
        offIcon = engine::UiFactory::CreateImage("Icon", off->transform());
        // With raycasts off for the images, a tap at the centre lands on the button below them.
        for (engine::Image* image : {on, onIcon, off, offIcon}) {
            image->raycastTarget = false;
        }
        // The component sits on the button's own object, and its fields are set before a test
        // calls Initialize.
        toggle = button->gameObject()->AddComponent<SettingsToggleButton>();
        toggle->onView = on->gameObject();
        toggle->offView = off->gameObject();
        toggle->toggleButton = button;
        toggle->style = style;
    }
    std::vector<float> Alphas() const {
        // The order is on, its icon, off, its icon, and the alpha tables below rely on it.
        return {on->color().a, onIcon->color().a, off->color().a, offIcon->color().a};
    }
};

TEST(SettingsToggleButton, EachClickFlipsTheStateAndTheHalvesShowIt) {
    struct Case {
        Style style;
        bool initial;
        // After Initialize, then after one click.
        std::vector<float> alphas[2];
        bool onShown[2];
    };
    // In ButtonAlpha the chosen half is the dim one: its own image goes to 0.1 and its icon to
    // 0.25, while the other half stays at 1. Swap leaves all alphas at 1 and changes which half is
    // active.
    const std::vector<Case> cases = {
        {Style::ButtonAlpha, true, {{0.1f, 0.25f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.1f, 0.25f}}, {true, true}},
        {Style::ButtonAlpha, false, {{1.0f, 1.0f, 0.1f, 0.25f}, {0.1f, 0.25f, 1.0f, 1.0f}}, {true, true}},
        {Style::Swap, true, {{1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}, {true, false}},
    };
    for (const Case& c : cases) {
        ToggleRig rig(c.style);
        std::vector<bool> heard;
        kit::Disposable listening = rig.toggle->IsEnabled().Subscribe([&heard](bool value) { heard.push_back(value); });
        rig.toggle->Initialize(c.initial);
        EXPECT_EQ(rig.Alphas(), c.alphas[0]) << static_cast<int>(c.style) << c.initial;
        EXPECT_EQ(rig.on->gameObject()->activeSelf(), c.onShown[0]);
        rig.ui.TapAt(engine::Vector2(100.0f, 50.0f));
        EXPECT_EQ(rig.toggle->IsEnabled().Value(), !c.initial);
        EXPECT_EQ(rig.Alphas(), c.alphas[1]) << static_cast<int>(c.style) << c.initial;
        EXPECT_EQ(rig.on->gameObject()->activeSelf(), c.onShown[1]);
        // Swap shows exactly one half, so off must be active once on is not; ButtonAlpha keeps
        // both active.
        EXPECT_EQ(rig.off->gameObject()->activeSelf(), !c.onShown[1] || c.style == Style::ButtonAlpha);
        // Only the latest value is compared, so the number of earlier notifications is left open.
        EXPECT_EQ(heard.back(), !c.initial);
    }
}

TEST(SettingsToggleButton, InitializingAgainListensOnceAndAnUnknownStyleIsOneError) {
    ToggleRig rig(Style::Swap);
    rig.toggle->Initialize(false);
    rig.toggle->Initialize(false);
    rig.ui.TapAt(engine::Vector2(100.0f, 50.0f));
    // Two click listeners would flip false to true and back to false within one tap, so true
    // proves there is one.
    EXPECT_TRUE(rig.toggle->IsEnabled().Value()) << "one flip, not two";

    kit::LogCapture log;
    // The enum has a fixed int32_t base, so casting 7 to it is well defined though no enumerator
    // has that value.
    ToggleRig odd(static_cast<Style>(7));
    odd.toggle->Initialize(true);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("has no toggle style 7"));
    EXPECT_TRUE(odd.on->gameObject()->activeSelf());
    EXPECT_TRUE(odd.off->gameObject()->activeSelf()) << "left as it was";
    odd.ui.TapAt(engine::Vector2(100.0f, 50.0f));
    EXPECT_FALSE(odd.toggle->IsEnabled().Value()) << "the state still flips";
}

} // namespace
} // namespace Game::Menus::SettingsToggleButton_test
