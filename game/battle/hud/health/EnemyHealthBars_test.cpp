/*
 * Checks enemy health bars at three levels: the handler that shares bars between units, the
 * animation of a single bar, and the style and portrait choices behind them. BarsRig sends damage
 * through the mission's damage system, while ViewRig sets a unit's health and calls the bar
 * directly. Time moves only when a test steps the HUD, so the waits are chosen to land just before
 * or just after a moment of the animation. Changing a duration in the bar means working these
 * waits out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/health/BossHealthBarProfileHandler.h"
#include "game/battle/hud/health/EnemyHealthBarStylesContainer.h"
#include "game/battle/hud/health/EnemyHealthView.h"
#include "game/battle/hud/health/EnemyHpBarHandler.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/units/types/IUnitDamageRequests.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game::Core::UI::EnemyHealthBars_test {
namespace {

using Testing::HudRig;
using Weapons::Testing::MakeTestUnit;
using Weapons::Testing::TestGameUnit;

// Two boss types name the same template, which lets a test show that sharing goes by template and
// not by unit type.
const char* const Styles = R"({
  "defaultBarVisual": "EnemyHealthView",
  "enemyBarVisuals": {"DestroyerArtilleryBoss": "EnemyHealthView.Boss", "SubmarineHomingBoss": "EnemyHealthView.Boss"}
})";

// The HUD's mission with the damage system, the bars' styles and the
// handler on the HUD's canvas; damage goes through the damage system as a
// hit's does.
struct BarsRig {
    HudRig hud;
    // Must be held by a shared_ptr, because installing the container calls shared_from_this.
    std::shared_ptr<EnemyHealthBarStylesContainer> styles = EnemyHealthBarStylesContainer::FromJson(Styles, "test");
    EnemyHpBarHandler* handler = nullptr;

    BarsRig() {
        // The styles hold only names, so the templates must be registered before the first bar is
        // looked up.
        EnemyHealthView::RegisterTemplates(hud.rig.engine);
        // Set before Start, so that the styles are bound when the mission's container is built.
        hud.rig.missionExtras = [this](kit::DiContainer& mission) { mission.Install(*styles); };
        hud.Start();
        hud.Play();
        handler = engine::UiFactory::CreateStretched("EnemyHpBarHandler", hud.canvas->transform())
                      ->gameObject()
                      ->AddComponent<EnemyHpBarHandler>();
        hud.Step();
    }
    TestGameUnit* Unit(::Game::UnitType type, int health = 1000) {
        TestGameUnit* unit = MakeTestUnit("Unit", health);
        // The unit type is what selects the style, so it is set before the unit takes any damage.
        unit->CoreGameUnit()->SetAuthoredValues(type, Units::UnitBehaviour::Enemy, Units::UnitNavigationSpace::Naval,
                                                false);
        return unit;
    }
    void Damage(Weapons::IHaveHealthPoints& receiver, uint32_t amount) {
        hud.rig.mission->Resolve<Units::IUnitDamageRequests>().RequestDamage(receiver, amount, Weapons::OwnerRef(),
                                                                            nullptr);
    }
    // Types whose styles name the same template give the same pointer here, and the sharing checks
    // compare those pointers.
    EnemyHealthView* Bar(::Game::UnitType type) { return handler->InstanceOf(styles->GetVisualData(type)); }
};

TEST(EnemyHpBarHandler, EachStyleHasOneBarWhichEveryUnitOfItsTypesShares) {
    BarsRig rig;
    TestGameUnit* destroyer = rig.Unit(::Game::UnitType::Destroyer);
    TestGameUnit* tanker = rig.Unit(::Game::UnitType::Tanker);
    TestGameUnit* boss = rig.Unit(::Game::UnitType::DestroyerArtilleryBoss, 5000);
    TestGameUnit* secondBoss = rig.Unit(::Game::UnitType::SubmarineHomingBoss, 3000);
    // All four units exist by now, so creating a unit alone makes no bar.
    EXPECT_EQ(rig.handler->InstanceCount(), 0u) << "bars are made when first needed";

    rig.Damage(*destroyer, 100);
    EnemyHealthView* plain = rig.Bar(::Game::UnitType::Destroyer);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform()->parent(), rig.handler->transform());
    rig.Damage(*tanker, 100);
    // Tanker has no entry in Styles and falls back to the default template, which the destroyer's
    // bar already uses, so the count stays at one.
    EXPECT_EQ(rig.handler->InstanceCount(), 1u) << "a type without a style of its own gets the default bar";
    EXPECT_EQ(rig.Bar(::Game::UnitType::Tanker), plain);

    // Two hits on the shared boss bar in a row: the first would end at 4500/5000, the second at
    // 2500/3000, and the second must win.
    rig.Damage(*boss, 500);
    rig.Damage(*secondBoss, 500);
    EnemyHealthView* bossBar = rig.Bar(::Game::UnitType::DestroyerArtilleryBoss);
    ASSERT_NE(bossBar, nullptr);
    EXPECT_NE(bossBar, plain);
    EXPECT_TRUE(bossBar->_isBossView);
    EXPECT_EQ(rig.Bar(::Game::UnitType::SubmarineHomingBoss), bossBar);
    EXPECT_EQ(rig.handler->InstanceCount(), 2u);

    // The latest hit is what the bar counts down to.
    rig.hud.StepSeconds(1.1f);
    EXPECT_EQ(bossBar->_hpTxt->text(), "2500/3000");
    // The slider holds a fraction of full health, here 2500 / 3000, about 0.833. The wide
    // tolerance allows for a slider still slightly short of its end.
    EXPECT_NEAR(bossBar->_slider->value(), 2500.0f / 3000.0f, 0.05f);
}

TEST(EnemyHpBarHandler, ThePlayersOwnVehicleNeverShowsAnEnemyBar) {
    BarsRig rig;
    rig.Damage(rig.hud.Vehicle(), 50);
    rig.hud.Step();
    // The count would be one if the handler had made a bar for the player.
    EXPECT_EQ(rig.handler->InstanceCount(), 0u);
    // And its damage leaves an enemy's shown bar alone.
    TestGameUnit* destroyer = rig.Unit(::Game::UnitType::Destroyer, 400);
    rig.Damage(*destroyer, 100);
    rig.hud.StepSeconds(0.6f);
    // This hit comes 0.6 seconds into the destroyer's animation. If the handler took it for an
    // enemy's, the label would no longer end at 300/400.
    rig.Damage(rig.hud.Vehicle(), 50);
    rig.hud.StepSeconds(0.2f);
    EXPECT_EQ(rig.Bar(::Game::UnitType::Destroyer)->_hpTxt->text(), "300/400");
}

// One bar's hit animation, without the damage system.
struct ViewRig {
    HudRig hud;
    EnemyHealthView* view = nullptr;
    TestGameUnit* unit = nullptr;

    explicit ViewRig(std::string_view style, bool toggled) {
        EnemyHealthView::RegisterTemplates(hud.rig.engine);
        hud.Start();
        // Made straight from the template, with no handler in between, so a test controls when the
        // bar is hit.
        engine::GameObject* made = hud.rig.engine.Prefabs().Instantiate(style);
        made->transform()->SetParent(hud.canvas->transform(), false);
        view = made->GetComponent<EnemyHealthView>();
        // Overrides the template's own setting before the first hit, so each case decides whether
        // the bar hides itself.
        view->isToggle = toggled;
        unit = MakeTestUnit("Unit", 1000);
        hud.Step();
    }
    // The hit: health before, health after.
    void Hit(int before, int after) {
        // The health must change first: ShowHpBar is given only the value before the hit and takes
        // the value after it from the unit.
        unit->health.currentHealth = after;
        view->ShowHpBar(before, *unit);
    }
    float Alpha() const { return view->_canvasGroup->alpha(); }
    bool Shown() const { return view->_cointainer->activeSelf(); }
};

TEST(EnemyHealthView, AHitCountsTheLabelDownAtOnceAndTheBarAfterHalfASecond) {
    ViewRig rig(EnemyHealthView::DefaultTemplateName, false);
    // A first hit with no health before starts from full.
    rig.Hit(0, 600);
    EXPECT_FLOAT_EQ(rig.view->_slider->value(), 1.0f);
    // 0.26 seconds is just past the quarter-second fade-in and well before the bar starts to move
    // at 0.5, so one stop can check both.
    rig.hud.StepSeconds(0.26f);
    EXPECT_FLOAT_EQ(rig.view->_slider->value(), 1.0f) << "the bar waits half a second";
    const std::string label = rig.view->_hpTxt->text();
    EXPECT_NE(label, "1000/1000") << "the label counts from the start: " << label;
    EXPECT_FLOAT_EQ(rig.Alpha(), 1.0f) << "faded in over a quarter second";
    // Now 1.06 seconds after the hit, when both label and slider have arrived: 600 / 1000 = 0.6.
    rig.hud.StepSeconds(0.8f);
    EXPECT_NEAR(rig.view->_slider->value(), 0.6f, 1e-4f);
    EXPECT_EQ(rig.view->_hpTxt->text(), "600/1000");
    // The scale is back at one, so no size change from the hit is left over.
    EXPECT_FLOAT_EQ(rig.view->transform()->localScale().x, 1.0f);
    rig.hud.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(rig.Alpha(), 1.0f) << "a bar that is neither toggled nor emptied stays";
    EXPECT_TRUE(rig.Shown());

    // Inactive, it ignores hits until it is activated again.
    rig.view->SetActive(false);
    EXPECT_FALSE(rig.Shown());
    // The unit's health does drop to 300, but the label must still read 600/1000, since the
    // inactive bar takes no notice.
    rig.Hit(600, 300);
    rig.hud.StepSeconds(1.0f);
    EXPECT_FALSE(rig.Shown());
    EXPECT_EQ(rig.view->_hpTxt->text(), "600/1000");
    rig.view->SetActive(true);
    // The same hit again: the ignored one left nothing behind in the bar, so activation alone does
    // not replay it.
    rig.Hit(600, 300);
    rig.hud.StepSeconds(1.0f);
    EXPECT_EQ(rig.view->_hpTxt->text(), "300/1000");
}

TEST(EnemyHealthView, BarsFadeAfterTheHitByTheirStyle) {
    struct Case {
        const char* name;
        std::string_view style;
        bool toggled;
        int after;
        // When the fade ends, or 0 for none; whether the bar hides itself.
        float fadedBy;
        bool hides;
    };
    const Case cases[] = {
        {"a toggled bar after any hit", EnemyHealthView::DefaultTemplateName, true, 500, 1.25f, true},
        {"a plain bar emptied", EnemyHealthView::DefaultTemplateName, false, 0, 1.25f, false},
        {"a plain bar not emptied", EnemyHealthView::DefaultTemplateName, false, 500, 0.0f, false},
        {"a boss bar emptied", EnemyHealthView::BossTemplateName, false, 0, 3.75f, false},
    };
    // Each case gets a fresh rig, so alpha and running tweens do not carry over from the one
    // before.
    for (const Case& c : cases) {
        ViewRig rig(c.style, c.toggled);
        rig.Hit(1000, c.after);
        // The fade itself lasts 0.25 seconds. A bar faded by 1.25 starts at 1.0, is checked at
        // 0.95 while still opaque, and again at 1.35 when it is gone. For the boss bar the two
        // checks fall at 3.45 and 3.85; a bar that does not fade is checked at 1.95 and 2.35.
        const float fadesFrom = c.fadedBy > 0.0f ? c.fadedBy - 0.25f : 2.0f;
        rig.hud.StepSeconds(fadesFrom - 0.05f);
        EXPECT_FLOAT_EQ(rig.Alpha(), 1.0f) << c.name;
        rig.hud.StepSeconds(0.4f);
        if (c.fadedBy > 0.0f) {
            EXPECT_FLOAT_EQ(rig.Alpha(), 0.0f) << c.name;
            // Fading and hiding are separate: an emptied bar that is not toggled ends at alpha 0
            // with its container still active.
            EXPECT_EQ(rig.Shown(), !c.hides) << c.name;
        } else {
            EXPECT_FLOAT_EQ(rig.Alpha(), 1.0f) << c.name;
            EXPECT_TRUE(rig.Shown()) << c.name;
        }
        // The label must reach its end value even when the bar has faded out.
        EXPECT_EQ(rig.view->_hpTxt->text(), std::to_string(c.after) + "/1000") << c.name;
    }
}

TEST(EnemyHealthView, ABossBarPlaysItsEliminationWhenTheCountReachesNothing) {
    ViewRig rig(EnemyHealthView::BossTemplateName, false);
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_FALSE(rig.view->_bossImages.empty());
    engine::Image* cross = rig.view->_bossImages.front().Get();
    rig.Hit(1000, 400);
    // Two seconds is longer than the whole elimination takes below, so a wrong start at 400 health
    // would be seen.
    rig.hud.StepSeconds(2.0f);
    EXPECT_FALSE(rig.view->_bossEliminatedFeedback->activeSelf()) << "only the end plays it";
    EXPECT_FALSE(cross->enabled());

    rig.Hit(400, 0);
    // Just after the half-second mark the elimination has begun but not finished: the portrait is
    // already smaller, the cross still off.
    rig.hud.StepSeconds(0.52f);
    EXPECT_TRUE(rig.view->_bossEliminatedFeedback->activeSelf());
    EXPECT_LT(rig.view->_bossContainer->localScale().x, 1.0f) << "the portrait shrinks";
    EXPECT_FALSE(cross->enabled());
    // 1.72 seconds after the hit the portrait is back at full size, and only then does the cross
    // appear.
    rig.hud.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(rig.view->_bossContainer->localScale().x, 1.0f);
    EXPECT_TRUE(cross->enabled()) << "crossed out at the end";

    // A plain bar has no elimination.
    ViewRig plain(EnemyHealthView::DefaultTemplateName, false);
    plain.Hit(1000, 0);
    plain.hud.StepSeconds(1.0f);
    // The plain template leaves this field empty, so emptying the bar has to work without it.
    EXPECT_EQ(plain.view->_bossEliminatedFeedback.Get(), nullptr);
}

TEST(BossHealthBarProfileHandler, ALevelAlwaysShowsTheSamePortraitDrawnWithTheLevelAsSeed) {
    for (int level : {0, 1, 7, 42, 1000}) {
        // Every draw advances a generator, so the expected value needs a new one for each level.
        // It repeats what PictureIndexFor does: seed with the level, take the first draw from 0 to
        // 2.
        kit::SeededRandom random(level);
        EXPECT_EQ(BossHealthBarProfileHandler::PictureIndexFor(level, 3), static_cast<size_t>(random.Next(0, 3)))
            << level;
        EXPECT_EQ(BossHealthBarProfileHandler::PictureIndexFor(level, 3), BossHealthBarProfileHandler::PictureIndexFor(level, 3));
        // A single picture returns 0 before any generator is made, so the level has no effect.
        EXPECT_EQ(BossHealthBarProfileHandler::PictureIndexFor(level, 1), 0u) << "one picture is always the one";
    }
    std::vector<size_t> seen;
    for (int level = 1; level <= 20; ++level) {
        seen.push_back(BossHealthBarProfileHandler::PictureIndexFor(level, 3));
    }
    // The count equals the size only if all twenty levels give the same picture. Levels may share
    // a picture, as there are just three.
    EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), static_cast<long>(seen.size()))
        << "levels do not all show one boss";

    // The bar's portrait follows the handler's pick every time it shows.
    ViewRig rig(EnemyHealthView::BossTemplateName, false);
    auto* profile = rig.view->GetComponentInChildren<BossHealthBarProfileHandler>(true);
    ASSERT_NE(profile, nullptr);
    // The rig's level is expected to be 0, which is also what OnEnable uses when there is no
    // player data.
    const size_t expected = BossHealthBarProfileHandler::PictureIndexFor(0, profile->profilePictures.size());
    EXPECT_EQ(profile->profileImage->sprite(), profile->profilePictures[expected].Get());
    profile->gameObject()->SetActive(false);
    // Cleared while the object is inactive, so only OnEnable can put the portrait back.
    profile->profileImage->SetSprite(nullptr);
    profile->gameObject()->SetActive(true);
    EXPECT_EQ(profile->profileImage->sprite(), profile->profilePictures[expected].Get());
}

TEST(EnemyHealthBarStylesContainer, ReadsItsAssetAndKeepsTheDefaultForAnythingItCannotUse) {
    HudRig hud;
    EnemyHealthView::RegisterTemplates(hud.rig.engine);
    hud.Start();
    // Capture begins after the HUD has started, so the counts below come from the containers and
    // not from the setup.
    kit::LogCapture log;
    std::shared_ptr<EnemyHealthBarStylesContainer> shipped = EnemyHealthBarStylesContainer::Shipped();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->DefaultBarVisualName(), EnemyHealthView::DefaultTemplateName);
    EXPECT_EQ(shipped->EnemyBarVisuals().at(::Game::UnitType::DestroyerStingerBoss), EnemyHealthView::BossTemplateName);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);

    // The text is cut short and its default is a number, not a name. The container must come back
    // usable, with the class's own default name and no entries.
    const auto damaged = EnemyHealthBarStylesContainer::FromJson("{\"defaultBarVisual\": 4", "damaged");
    EXPECT_EQ(damaged->DefaultBarVisualName(), EnemyHealthView::DefaultTemplateName);
    EXPECT_TRUE(damaged->EnemyBarVisuals().empty());
    EXPECT_EQ(log.CountContaining("damaged cannot be read"), 1u);

    const auto unknown = EnemyHealthBarStylesContainer::FromJson(
        R"({"defaultBarVisual": "EnemyHealthView", "enemyBarVisuals": {"NoSuchShip": "EnemyHealthView.Boss", "Tanker": "Missing"}})",
        "odd");
    // The unknown ship is dropped while reading, but the tanker's entry stays although no template
    // is called "Missing": reading checks only that the bar is a string.
    EXPECT_EQ(log.CountContaining("name no unit type or no bar at \"NoSuchShip\""), 1u);
    ASSERT_EQ(unknown->EnemyBarVisuals().size(), 1u);

    // A stored bar the game has no template of is the default bar.
    EnemyHealthView* fallback = unknown->Default();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(unknown->GetVisualData(::Game::UnitType::Tanker), fallback);
    // Asked a second time on purpose: the lookup fails again and gives the same default bar, but
    // the log must not gain another line.
    EXPECT_EQ(unknown->GetVisualData(::Game::UnitType::Tanker), fallback);
    EXPECT_EQ(log.CountContaining("\"Missing\" is no bar template"), 1u) << "said once";
}

} // namespace
} // namespace Game::Core::UI::EnemyHealthBars_test
