/*
 * Opens the guided missile screen in the HUD test rig and checks what reaches the player: fuel
 * bar, blink, field of view, radial mask, haptic pulses, countdown and lean. GuidanceRig builds
 * the projectile, camera and stick that the screen's properties point to, and every test starts
 * from a fresh one. The bar and blink tests pass a chosen remaining time straight to
 * UpdateStatsView, while the countdown, pulse and lean tests step frames so that time really
 * passes.
 */
#include "game/battle/hud/results/GuidedMissileScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/FeedbackJournal.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/weapons/testing/FakeProjectile.h"
#include "kit/core/Disposable.h"

namespace Game::Core::UI::GuidedMissileScreen_test {
namespace {

using Testing::HudScreensRig;

// A projectile with a settable lifetime. Tests change life before handing it to the screen; the
// default of 10 seconds makes one second a tenth of the bar.
class LifeProjectile final : public Weapons::Testing::FakeProjectile {
public:
    float life = 10.0f;
    float LifeTime() const override { return life; }
};

// A stick that can only be polled: Subscribe drops the callback and returns an empty handle, so a
// change to input is seen solely by code that calls Input().
class Stick final : public Player::IInputProvider {
public:
    engine::Vector2 input{0.0f};
    engine::Vector2 Input() const override { return input; }
    kit::Disposable Subscribe(std::function<void(engine::Vector2)>) override { return {}; }
};

struct GuidanceRig {
    HudScreensRig rig{[](engine::Engine& engine) { return std::vector{GuidedMissileScreen::RegisterTemplate(engine)}; }};
    Stick stick;
    LifeProjectile* first = nullptr;
    VirtualCamera* camera = nullptr;
    GuidedMissileScreen* screen = nullptr;

    // The projectile and camera are made before the screen opens because its properties are built
    // from pointers to them. The cast leaves screen null if the opened panel is of another class.
    GuidanceRig() {
        rig.Start();
        rig.hud.Play();
        first = engine::GameObject::Create("Guided")->AddComponent<LifeProjectile>();
        engine::GameObject* cameraObject = engine::GameObject::Create("GuidanceCamera");
        cameraObject->AddComponent<engine::RigCamera>();
        camera = cameraObject->AddComponent<VirtualCamera>();
        screen = dynamic_cast<GuidedMissileScreen*>(rig.ui->Open<IGuidedMissileScreen>(
            std::make_shared<GuidedMissileScreenProperties>(first, camera, Weapons::GuidedAmmoParameters{}, &stick)));
        rig.Step();
    }
    engine::Image* Bar() { return screen->_fuelBar->gameObject()->GetComponent<engine::Image>(); }
    float BarHeight() { return screen->_fuelBar->sizeDelta().y; }
    // A running total of journalled plays, so a test has to take the difference of two readings.
    size_t Pulses() {
        return rig.hud.rig.engine.Service<engine::FeedbackJournal>().Count(engine::FeedbackJournal::Kind::Play);
    }
};

bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(GuidedMissileScreen, TheFuelBarFollowsTheTimeLeftAndTurnsAlarmingAtAHalfAndAQuarter) {
    GuidanceRig rig;
    ASSERT_NE(rig.screen, nullptr);
    EXPECT_TRUE(rig.screen->HasActiveTimer());
    struct Case {
        double remaining;
        float height;
        engine::Color GuidedMissileScreen::* colour;
    };
    // With a 10 second life the height is remaining / 10 * 440, so 5.1 gives 224.4. The rows at
    // the limits fix which side owns them: exactly 5.0 is already MidCol, exactly 2.5 is still
    // MidCol. The last two rows lie outside the lifetime, where the share is held to 0..1.
    const Case cases[] = {
        {10.0, 440.0f, &GuidedMissileScreen::LowCol}, {5.1, 224.4f, &GuidedMissileScreen::LowCol},
        {5.0, 220.0f, &GuidedMissileScreen::MidCol},  {2.5, 110.0f, &GuidedMissileScreen::MidCol},
        {2.4, 105.6f, &GuidedMissileScreen::HighCol}, {-1.0, 0.0f, &GuidedMissileScreen::HighCol},
        {12.0, 440.0f, &GuidedMissileScreen::LowCol},
    };
    for (const Case& c : cases) {
        rig.screen->UpdateStatsView(c.remaining);
        EXPECT_NEAR(rig.BarHeight(), c.height, 1e-3f) << c.remaining;
        EXPECT_EQ(rig.screen->_fuelBar->sizeDelta().x, 40.0f) << c.remaining;
        EXPECT_TRUE(Same(rig.Bar()->color(), rig.screen->*c.colour)) << c.remaining;
    }
    EXPECT_EQ(rig.screen->_velocityTxt->text(), "0.00km/h");
}

TEST(GuidedMissileScreen, BelowThirtyPercentTheBarBlinksEveryFifthTickAndIsWholeAgainAfterClosing) {
    GuidanceRig rig;
    engine::GameObject* bar = rig.screen->_fuelBar->gameObject();
    // 3.5 of 10 seconds is 35 %, just above BlinkBelow. No frame is stepped between the calls, so
    // the loop alone sets the number of ticks.
    for (int i = 0; i < 10; ++i) {
        rig.screen->UpdateStatsView(3.5);
    }
    EXPECT_TRUE(bar->activeSelf()) << "above 30 % the bar never blinks";
    // The first low tick hides the bar at once, and each state then holds for BlinkTicks ticks,
    // hence five hidden and five shown.
    std::vector<bool> shown;
    for (int i = 0; i < 10; ++i) {
        rig.screen->UpdateStatsView(2.0);
        shown.push_back(bar->activeSelf());
    }
    // The ticks above 30 % already count towards the first blink.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, false, true, true, true, true, true}));
    // The eleventh low tick hides the bar again and the next four leave it hidden, so the screen
    // is closed in the dark half of a blink.
    rig.screen->UpdateStatsView(2.0);
    rig.screen->UpdateStatsView(2.0);
    rig.screen->UpdateStatsView(2.0);
    rig.screen->UpdateStatsView(2.0);
    rig.screen->UpdateStatsView(2.0);
    ASSERT_FALSE(bar->activeSelf());
    rig.rig.ui->Close<IGuidedMissileScreen>();
    rig.rig.Step(30);
    EXPECT_FALSE(rig.screen->HasActiveTimer());
    EXPECT_TRUE(bar->activeSelf());
}

TEST(GuidedMissileScreen, SpeedNarrowsTheViewTightensTheMaskAndQuickensThePulses) {
    GuidanceRig rig;
    struct Case {
        float ratio;
        float fov;
        float mask;
        float interval;
    };
    // Each value runs linearly between its bounds: at 0.5 the view is 90 - 0.5 * 50 = 65, the mask
    // 2 - 0.5 * 1.5 = 1.25 and the interval 0.5 - 0.5 * 0.35 = 0.325. Ratios of -1 and 3 are held
    // to 0 and 1.
    const Case cases[] = {
        {-1.0f, 90.0f, 2.0f, 0.5f}, {0.0f, 90.0f, 2.0f, 0.5f},   {0.5f, 65.0f, 1.25f, 0.325f},
        {1.0f, 40.0f, 0.5f, 0.15f}, {3.0f, 40.0f, 0.5f, 0.15f},
    };
    // One rig serves all the rows, so time gathered towards a pulse can carry over into the next
    // row; the pulse bounds leave room for that.
    for (const Case& c : cases) {
        rig.screen->UpdateVelocityRatio(c.ratio);
        EXPECT_FLOAT_EQ(rig.camera->VCam()->lens.fieldOfView, c.fov) << c.ratio;
        EXPECT_FLOAT_EQ(rig.screen->_screenVfxMat->GetFloat(GuidedMissileScreen::RadialMaskProperty), c.mask) << c.ratio;
        // Two seconds of steering steps, one per 0.02 s frame.
        const size_t before = rig.Pulses();
        for (int frame = 0; frame < 100; ++frame) {
            rig.screen->UpdateVelocityRatio(c.ratio);
            rig.rig.Step();
        }
        // A pulse waits for the first whole frame past its interval.
        const double pulses = static_cast<double>(rig.Pulses() - before);
        // For the 0.325 s interval this allows 5 to 7 pulses: floor(2 / 0.345) and ceil(2 /
        // 0.325).
        EXPECT_GE(pulses, std::floor(2.0 / (c.interval + 0.02))) << c.ratio;
        EXPECT_LE(pulses, std::ceil(2.0 / c.interval)) << c.ratio;
    }
}

TEST(GuidedMissileScreen, ASecondLaunchKeepsTheTimerAndCountsFromItsOwnLifetime) {
    GuidanceRig rig;
    rig.rig.hud.StepSeconds(2.0f);
    EXPECT_NEAR(rig.screen->RemainingTime(), 8.0, 0.05);
    auto* second = engine::GameObject::Create("Second")->AddComponent<LifeProjectile>();
    second->life = 10.0f;
    // Two of ten seconds are gone. The new projectile also lives 10 seconds, yet 8 remain, and
    // those 8 now make a full bar.
    rig.screen->UpdateMainProjectile(second);
    EXPECT_NEAR(rig.screen->RemainingTime(), 8.0, 0.05);
    EXPECT_NEAR(rig.BarHeight(), 440.0f, 1e-3f) << "the new guidance starts as a full bar";
    rig.rig.hud.StepSeconds(4.0f);
    EXPECT_NEAR(rig.screen->RemainingTime(), 4.0, 0.05);
    // Four of those 8 seconds are half the bar. One 0.02 s frame is 1.1 units of height, so the
    // tolerance covers less than three frames.
    EXPECT_NEAR(rig.BarHeight(), 220.0f, 3.0f);

    // A longer-lived projectile gets more time, never more than its lifetime.
    auto* third = engine::GameObject::Create("Third")->AddComponent<LifeProjectile>();
    third->life = 20.0f;
    rig.screen->UpdateMainProjectile(third);
    // 20 seconds of life less the 6 already run since the opening.
    EXPECT_NEAR(rig.screen->RemainingTime(), 14.0, 0.05);

    // Closing drops the timer: the next opening counts the whole lifetime.
    rig.rig.ui->Close<IGuidedMissileScreen>();
    rig.rig.Step(30);
    rig.rig.ui->Open<IGuidedMissileScreen>(
        std::make_shared<GuidedMissileScreenProperties>(rig.first, rig.camera, Weapons::GuidedAmmoParameters{}, &rig.stick));
    rig.rig.Step();
    EXPECT_NEAR(rig.screen->RemainingTime(), 10.0, 0.05);
}

TEST(GuidedMissileScreen, TheFrameLeansTowardsTheStick) {
    GuidanceRig rig;
    // Full deflection maps to LeanX and LeanY, so (1, -1) settles at (360, -200); three seconds
    // let the easing come within one unit.
    rig.stick.input = engine::Vector2(1.0f, -1.0f);
    rig.rig.hud.StepSeconds(3.0f);
    const engine::Vector3 at = rig.screen->_container->localPosition();
    EXPECT_NEAR(at.x, 360.0f, 1.0f);
    EXPECT_NEAR(at.y, -200.0f, 1.0f);
    rig.stick.input = engine::Vector2(0.0f);
    rig.rig.Step();
    const engine::Vector3 next = rig.screen->_container->localPosition();
    EXPECT_LT(next.x, at.x);
    EXPECT_GT(next.x, 0.0f) << "it eases back rather than jumping";
}

} // namespace
} // namespace Game::Core::UI::GuidedMissileScreen_test
