/*
 * Drives the health bar through simulated levels and reads back the fill's scale and sprite, the
 * colours, the overlay and the camera impulses. The fixture starts a level with the bar at 1000 of
 * 1000 health; its tests change health or boosters through the rig and step time by hand, so the
 * values they expect follow from the bar's tween timings. Shakes depend on chance, so the tests
 * that expect one seed the shared generator first. The menus' bar and the bar made outside a
 * mission run on a bare engine without the rig.
 */
#include "game/battle/hud/health/MissionHealthBarView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraImpulses.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core::UI::MissionHealthBarView_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration;

struct BarLook {
    float fill = 0.0f;
    engine::Color fillColour;
    engine::Color backgroundColour;
};

// The result is a copy of the values at this moment, so a new one has to be taken after time has
// been stepped.
BarLook Look(const Game::Core::MorskHealthBarView& bar) {
    const auto* fill = bar._fill->gameObject()->GetComponent<engine::Image>();
    return {bar._fill->localScale().x, fill->color(), bar._fillBackground->color()};
}

// The tolerance absorbs the rounding of tweened colours. Alpha counts too, so a fill that is still
// dimmed does not pass for the regular colour.
bool Same(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// The menus' bar, set by hand.
TEST(MorskHealthBarView, CriticalAtAQuarterOrLessAndBothPartsTakeTheColour) {
    engine::Engine engine;
    auto* bar = Game::Core::MorskHealthBarView::Create(engine::UiFactory::CreateCanvas("Canvas")->transform());
    // Read before the first SetValues, while the fill still has the colour it was built with.
    const engine::Color regular = Look(*bar).fillColour;
    // 251 of 1000 lies just above the limit of 0.25 and 250 lies exactly on it. 0 of 1000 is
    // critical, but 0 of 0 is not.
    struct Case {
        int current;
        int base;
        float fill;
        bool critical;
    };
    // No base (no vehicle yet) is an empty bar, not a division by zero.
    for (const Case c : {Case{1000, 1000, 1.0f, false}, Case{251, 1000, 0.251f, false}, Case{250, 1000, 0.25f, true},
                         Case{1, 4, 0.25f, true}, Case{0, 1000, 0.0f, true}, Case{0, 0, 0.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.base));
        // All rows share one bar, so the last one also proves the way back: 0/0 follows the
        // critical 0/1000 and has to be regular again.
        bar->SetValues(c.current, c.base, false);
        const BarLook look = Look(*bar);
        EXPECT_FLOAT_EQ(look.fill, c.fill);
        const engine::Color expected = c.critical ? bar->_criticalColor : regular;
        EXPECT_TRUE(Same(look.fillColour, expected));
        EXPECT_TRUE(Same(look.backgroundColour, expected)) << "the background takes the fill's colour";
        EXPECT_EQ(bar->PreviousHealthValue(), c.current);
    }
    EXPECT_FALSE(bar->_damageScreenEffect->gameObject()->activeSelf());
}

class MissionBar : public ::testing::Test {
protected:
    void SetUp() override {
        hud.Start();
        bar = MissionHealthBarView::Create(hud.canvas->transform());
        regular = Look(*bar).fillColour;
        hud.Play();
        hud.Step();
    }
    bool OverlayShown() const { return bar->_damageScreenEffect->gameObject()->activeSelf(); }
    // Tests compare this with an earlier count or build on one, because the journal may already
    // hold impulses from before.
    size_t Shakes() { return hud.rig.engine.Service<engine::CameraImpulses>().Journal().size(); }

    Testing::HudRig hud;
    MissionHealthBarView* bar = nullptr;
    engine::Color regular;
};

TEST_F(MissionBar, ALevelStartDrawsTheVehicleAndADropAnimatesWithTheOverlay) {
    EXPECT_FLOAT_EQ(Look(*bar).fill, 1.0f);
    EXPECT_EQ(bar->CurrentHp(), 1000);
    EXPECT_EQ(bar->PlayerHp(), 1000);
    EXPECT_FALSE(OverlayShown());

    hud.SetHealth(600);
    EXPECT_TRUE(OverlayShown());
    EXPECT_FLOAT_EQ(Look(*bar).fill, 1.0f) << "the fill waits for the overlay's fade and the pulse";
    // The run is laid out as overlay fade until 0.25 s, pulse until 0.35 s, fill until 0.6 s and
    // the fill's alpha until 0.85 s. This stop falls into the pulse.
    hud.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(bar->_damageScreenEffect->color().a, Game::Core::MorskHealthBarView::DamageEffectIdleAlpha)
        << "back to rest after its fade";
    EXPECT_GT(bar->_healthBar->localScale().x, 1.0f) << "the bar pulses";
    hud.StepSeconds(0.2f);
    // At 0.5 s the fill has run 0.15 of its 0.25 s, which is 60 percent of the way from 1.0 to
    // 0.6, so about 0.76.
    const float midway = Look(*bar).fill;
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.6f);
    hud.StepSeconds(0.5f);
    EXPECT_NEAR(Look(*bar).fill, 0.6f, 1e-5f);
    EXPECT_FALSE(OverlayShown()) << "hidden when the sequence has ended";
    EXPECT_TRUE(Same(Look(*bar).fillColour, regular));
    EXPECT_FLOAT_EQ(bar->_healthBar->localScale().x, 1.0f);
    EXPECT_EQ(bar->PreviousHealthValue(), 600);
}

TEST_F(MissionBar, AHealAnimatesUpwardsWithoutAShake) {
    hud.SetHealth(200);
    hud.StepSeconds(1.0f);
    EXPECT_TRUE(Same(Look(*bar).fillColour, bar->_criticalColor));
    // Counted after the drop to 200, which may have shaken the camera itself.
    const size_t before = Shakes();
    // Heals from 240 up to 1000 in steps of 40. A shake is a matter of chance, so a single heal
    // could pass by luck.
    for (int i = 0; i < 20; ++i) {
        hud.SetHealth(200 + 40 * (i + 1));
        hud.StepSeconds(1.0f);
    }
    EXPECT_NEAR(Look(*bar).fill, 1.0f, 1e-5f);
    EXPECT_TRUE(Same(Look(*bar).fillColour, regular)) << "out of the critical colour";
    EXPECT_EQ(Shakes(), before) << "no health was lost";
}

TEST_F(MissionBar, DropsShakeTheCameraAsTheSeededGeneratorDraws) {
    constexpr int Seed = 12345;
    kit::EngineRandom::Shared().InitState(Seed);
    // The twin repeats the shared generator's draws as long as each drop takes exactly one.
    // Another draw from the shared generator during the loop would put the two out of step.
    kit::EngineRandom twin(Seed);
    size_t expected = Shakes();
    for (int i = 1; i <= 30; ++i) {
        hud.SetHealth(1000 - 10 * i);
        expected += twin.Value() < MissionHealthBarView::ShakeChance ? 1 : 0;
        hud.Step();
    }
    EXPECT_EQ(Shakes(), expected);
    const auto& journal = hud.rig.engine.Service<engine::CameraImpulses>().Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().velocity, engine::Vector3(1.0f)) << "full strength without return fire";
}

TEST_F(MissionBar, ASecondHitMidAnimationCompletesTheFirstAndRunsFromItsValue) {
    hud.SetHealth(600);
    // The first fill is 0.1 of its 0.25 s under way here, at about 0.84.
    hud.StepSeconds(0.45f);
    ASSERT_GT(Look(*bar).fill, 0.6f) << "the first fill is on its way";
    hud.SetHealth(200);
    EXPECT_NEAR(Look(*bar).fill, 0.6f, 1e-5f) << "the first run completed at once";
    EXPECT_TRUE(OverlayShown());
    // 0.05 s into the second fill, a start at 0.6 gives about 0.52. A run that still started at
    // 1.0 would be at about 0.84 and fail the check below.
    hud.StepSeconds(0.4f);
    const float midway = Look(*bar).fill;
    EXPECT_LT(midway, 0.6f);
    EXPECT_GT(midway, 0.2f);
    hud.StepSeconds(0.6f);
    EXPECT_NEAR(Look(*bar).fill, 0.2f, 1e-5f);
    EXPECT_TRUE(Same(Look(*bar).fillColour, bar->_criticalColor));
    EXPECT_TRUE(Same(Look(*bar).backgroundColour, bar->_criticalColor));
}

TEST_F(MissionBar, WithReturnFireTheOverlayNeverShowsAndTheShakeIsTheLostShare) {
    EnemyShootBackConfiguration shootBack;
    shootBack.IsActive = true;
    bar->UseShootBackConfiguration(&shootBack);
    // A seed whose first draw shakes.
    int seed = 0;
    // Tries seeds on throwaway generators, so the shared one is not advanced before it gets the
    // seed that was found.
    while (kit::EngineRandom(seed).Value() >= MissionHealthBarView::ShakeChance) {
        ++seed;
    }
    kit::EngineRandom::Shared().InitState(seed);
    const size_t before = Shakes();
    hud.SetHealth(700);
    EXPECT_FALSE(OverlayShown());
    hud.StepSeconds(0.1f);
    EXPECT_FALSE(OverlayShown());
    ASSERT_EQ(Shakes(), before + 1);
    // The drop from 1000 to 700 loses 300, and the impulse is that loss divided by this damage
    // rather than the full strength of 1.
    const float strongest = shootBack.GetMaximumGunDamage();
    EXPECT_EQ(hud.rig.engine.Service<engine::CameraImpulses>().Journal().back().velocity,
              engine::Vector3(300.0f / strongest));
    hud.StepSeconds(1.0f);
    EXPECT_NEAR(Look(*bar).fill, 0.7f, 1e-5f);
}

TEST_F(MissionBar, TheArmourLookLastsForTheLevelItsBoosterWasAppliedIn) {
    auto* fill = bar->_fill->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(fill->spriteName(), "HealthBarFill");
    hud.ApplyBooster(BoosterType::ThermalVision);
    EXPECT_EQ(fill->spriteName(), "HealthBarFill") << "another booster";
    hud.ApplyBooster(BoosterType::Armor);
    EXPECT_EQ(fill->spriteName(), "HealthBarFillArmored");
    EXPECT_TRUE(bar->_armorIcon->gameObject()->activeSelf());

    // A chunk transition applies the mission's boosters again before its start.
    hud.rig.Unload(true);
    hud.Step();
    hud.ApplyBooster(BoosterType::Armor);
    hud.Play();
    EXPECT_EQ(fill->spriteName(), "HealthBarFillArmored");

    // The next level without the booster is drawn regular again.
    hud.rig.Unload();
    hud.Step();
    // No booster is applied between this unload and the start, unlike in the transition above.
    hud.Play();
    EXPECT_EQ(fill->spriteName(), "HealthBarFill");
    EXPECT_FALSE(bar->_armorIcon->gameObject()->activeSelf());
}

TEST(MissionHealthBarViewOutsideAMission, SaysSoOnceAndStillDraws) {
    engine::Engine engine;
    // Has to exist before the bar, because the message is logged while the bar is being created.
    kit::LogCapture log;
    auto* bar = MissionHealthBarView::Create(engine::UiFactory::CreateCanvas("Canvas")->transform());
    EXPECT_EQ(log.CountContaining("MissionHealthBarView was made outside a mission"), 1u);
    bar->SetValues(10, 100, false);
    EXPECT_FLOAT_EQ(bar->_fill->localScale().x, 0.1f);
}

} // namespace
} // namespace Game::Core::UI::MissionHealthBarView_test
