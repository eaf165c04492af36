/*
 * Checks the switch-button rules, the ammunition display and the indicator styles of the visuals
 * handler. The display tests build a DisplayRig, which joins real UI objects to made-up ammunition
 * sources. They call the rules, step time with Seconds where an animation matters, and read texts,
 * colours and positions back from the views. Each test builds its own objects, but the time scale
 * is set through a static call and has to be restored.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/battle/hud/weapons/AmmoDisplayRules.h"
#include "game/battle/hud/weapons/AmmoVisualsHandler.h"
#include "game/battle/hud/weapons/AmmoSwitchRules.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/weapons/SingleTextNumberView.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/data/player/InventoryChangedData.h"

namespace Game::Core::UI::AmmoRules_test {
namespace {

TEST(AmmoSwitchRules, TheButtonShowsForASecondTypeOrASecondGunOutsideTutorials) {
    // The arguments are whether a tutorial runs, the number of types and the number of guns, as
    // the messages show.
    EXPECT_FALSE(AmmoSwitchRules::IsSwitchButtonShown(false, 1, 1)) << "one gun of one type";
    EXPECT_TRUE(AmmoSwitchRules::IsSwitchButtonShown(false, 1, 2)) << "two guns of one type each";
    EXPECT_TRUE(AmmoSwitchRules::IsSwitchButtonShown(false, 2, 1));
    EXPECT_FALSE(AmmoSwitchRules::IsSwitchButtonShown(true, 3, 2)) << "a tutorial";
}

TEST(AmmoSwitchRules, AClickOnTheGunsLastEnabledTypeAlsoMovesToTheNextGun) {
    struct Case {
        const char* what;
        std::vector<std::string> gunAmmo;
        std::string current;
        std::string switched;
    };
    // EmpTorpedo is left out, so in the three-type gun HeavyTorpedo counts as the last enabled
    // type although it is not last in the list.
    const std::set<std::string> enabled{"Torpedo", "HeavyTorpedo"};
    const Case cases[] = {
        {"not the last", {"Torpedo", "HeavyTorpedo", "EmpTorpedo"}, "Torpedo", "ammo"},
        {"the last enabled, a disabled one after it", {"Torpedo", "HeavyTorpedo", "EmpTorpedo"}, "HeavyTorpedo",
         "ammo gun"},
        {"a gun of one type", {"Torpedo"}, "Torpedo", "ammo gun"},
        {"before any gun switch", {}, "Torpedo", "ammo gun"},
    };
    for (const Case& c : cases) {
        AmmoSwitchRules rules;
        // The case with an empty list never calls OnGunSwitched, which tests the rules in their
        // initial state.
        if (!c.gunAmmo.empty()) {
            rules.OnGunSwitched(c.gunAmmo, [&enabled](const std::string& type) { return enabled.contains(type); });
        }
        std::string switched;
        // Both callbacks append to one string, so it records the order too: "ammo gun" means the
        // type switched before the gun.
        rules.OnClick(
            c.current, [&switched] { switched += "ammo"; }, [&switched] { switched += " gun"; });
        EXPECT_EQ(switched, c.switched) << c.what;
    }
}

// A count view, a floater and a hint bubble on a canvas, over a player whose
// premium types are HeavyTorpedo (unlocked) and EmpTorpedo (locked).
struct DisplayRig {
    engine::testing::UiRig ui;
    // The rules keep a pointer to this object, so it has to outlive them.
    Tutorial::Ammo::AmmoTutorialData tutorial;
    engine::Text* count = nullptr;
    engine::Text* floater = nullptr;
    HintBox* hint = nullptr;
    engine::Image* indicator = nullptr;
    engine::Sprite* active = nullptr;
    engine::Text* name = nullptr;
    engine::Image* picture = nullptr;
    // Declared last and so destroyed first: its destructor stops the animations while the views
    // and the tutorial data still exist.
    std::unique_ptr<AmmoDisplayRules> rules;

    // The parameter selects how a running animation ends when a new one replaces it; true matches
    // the default in Views.
    explicit DisplayRig(bool killJumpsToEnd = true) {
        count = engine::UiFactory::CreateText("Count", ui.root(), "");
        auto* view = count->gameObject()->AddComponent<Panels::SingleTextNumberView>();
        view->numberTmp = count;
        floater = engine::UiFactory::CreateText("Floater", ui.root(), "");
        // Starts switched off, so a test can tell whether a reward has switched it on.
        floater->gameObject()->SetActive(false);
        engine::RectTransform* bubble = engine::UiFactory::CreateRect("HintBox", ui.root());
        hint = bubble->gameObject()->AddComponent<HintBox>();
        hint->hintTmp = engine::UiFactory::CreateText("Hint", bubble, "");
        indicator = engine::UiFactory::CreateImage("Indicator", ui.root());
        active = engine::Object::Create<engine::Sprite>("NewAmmo", engine::Vector2(64.0f));
        name = engine::UiFactory::CreateText("Name", ui.root(), "");
        picture = engine::UiFactory::CreateImage("Picture", ui.root());
        AmmoDisplayRules::Views views;
        views.name = name;
        views.nameRect = name->rectTransform();
        views.picture = picture;
        views.killJumpsToEnd = killJumpsToEnd;
        views.count = view;
        views.floater = floater;
        views.hint = hint;
        // With no inactive sprite, an indicator that is off has a null sprite, which the tests
        // check for.
        views.descriptionIndicator = AmmoDisplayRules::SpriteIndicator(indicator, active, nullptr);
        // One indicator serves both purposes, as on a panel that has only one.
        views.newAmmoIndicator = views.descriptionIndicator;
        views.activeColor = engine::Color::white();
        views.warningColor = engine::Color::red();
        AmmoDisplayRules::Sources sources;
        // Every type but Torpedo is premium. EmpTorpedo is neither unlocked nor available, and
        // HeavyTorpedo alone has a description.
        sources.isPremium = [](const std::string& type) { return type != "Torpedo"; };
        sources.isUnlocked = [](const std::string& type) { return type != "EmpTorpedo"; };
        sources.isAvailable = [](const std::string& type) { return type != "EmpTorpedo"; };
        sources.description = [](const std::string& type) { return type == "HeavyTorpedo" ? "Heavy hits" : ""; };
        sources.switchHint = [] { return "Switch to the new torpedo"; };
        rules = std::make_unique<AmmoDisplayRules>(views, sources, tutorial);
    }
    bool HintShown() const { return hint->gameObject()->activeSelf(); }
    float NameY() const { return name->rectTransform()->anchoredPosition().y; }
    // Steps whole frames of 1/60 s until `seconds` have passed.
    void Seconds(float seconds) { ui.engine.Run(static_cast<int>(seconds * 60.0f + 0.5f), engine::testing::UiRig::Dt); }
};

TEST(AmmoDisplayRules, TheCountTurnsToTheWarningColourAtThreeAndRewardsFloat) {
    DisplayRig rig;
    // Name and sprite are left empty, since this test looks only at the count and the floater.
    // Four is the lowest count in the normal colour.
    rig.rules->Display({"Torpedo", 4});
    EXPECT_EQ(rig.count->text(), "4");
    EXPECT_EQ(rig.count->color(), engine::Color::white());
    // The values after the type are the reward flag, the old count and the new count. Going from 4
    // to 3 reaches the warning limit.
    rig.rules->OnInventoryChanged({"Torpedo", false, 4, 3});
    EXPECT_EQ(rig.count->text(), "3");
    EXPECT_EQ(rig.count->color(), engine::Color::red());
    EXPECT_FALSE(rig.floater->gameObject()->activeSelf()) << "a purchase has no floater";
    // This is a reward, but for a type not on display, so neither the count nor the floater may
    // react.
    rig.rules->OnInventoryChanged({"HeavyTorpedo", true, 0, 5});
    EXPECT_EQ(rig.count->text(), "3") << "another type's change";
    // Going from 3 to 8 brings back the normal count and floats the difference, 5.
    rig.rules->OnInventoryChanged({"Torpedo", true, 3, 8});
    EXPECT_EQ(rig.count->text(), "8");
    EXPECT_TRUE(rig.floater->gameObject()->activeSelf());
    EXPECT_EQ(rig.floater->text(), "+5");
}

TEST(AmmoDisplayRules, EachPremiumTypeIsDescribedOncePerPlayer) {
    DisplayRig rig;
    // A premium, unlocked type with a description that has not been shown meets every condition
    // for the hint.
    rig.rules->Display({"HeavyTorpedo", 2});
    EXPECT_TRUE(rig.HintShown());
    EXPECT_EQ(rig.hint->hintTmp->text(), "Heavy hits");
    EXPECT_EQ(rig.indicator->sprite(), rig.active);
    EXPECT_TRUE(rig.tutorial.IsHintShown("HeavyTorpedo")) << "saved";
    rig.rules->HideHint();
    // Display returns early for the type already shown, so the bubble closed by HideHint stays
    // closed.
    rig.rules->Display({"HeavyTorpedo", 2});
    EXPECT_FALSE(rig.HintShown()) << "the same type again: nothing new";
    // Another type in between is needed to get past that early return; the tutorial record then
    // has to keep the hint away.
    rig.rules->Display({"Torpedo", 2});
    rig.rules->Display({"HeavyTorpedo", 2});
    EXPECT_FALSE(rig.HintShown()) << "described already";
    EXPECT_EQ(rig.indicator->sprite(), nullptr);
    // A locked type closes the hint without being marked, so it can still be described once
    // unlocked.
    rig.rules->Display({"EmpTorpedo", 0});
    EXPECT_FALSE(rig.HintShown()) << "a locked type";
    EXPECT_FALSE(rig.tutorial.IsHintShown("EmpTorpedo"));
}

TEST(AmmoDisplayRules, TheSwitchHintPointsAtTheButtonWhileAGunHasSomethingNew) {
    DisplayRig rig;
    const std::vector<std::string> gun{"Torpedo", "HeavyTorpedo", "EmpTorpedo"};
    // HeavyTorpedo makes the list count as new. Torpedo is not premium and EmpTorpedo is not
    // available.
    EXPECT_TRUE(rig.rules->HasNewAmmoTypes(gun));
    rig.rules->ShowSwitchHint(gun, false);
    EXPECT_TRUE(rig.HintShown());
    EXPECT_EQ(rig.hint->hintTmp->text(), "Switch to the new torpedo");
    // Marks the type directly, as Display does after describing it, so nothing new is left in the
    // list.
    rig.tutorial.SetHintShown("HeavyTorpedo");
    EXPECT_FALSE(rig.rules->HasNewAmmoTypes(gun)) << "the locked one is not available";
    rig.rules->ShowSwitchHint(gun, false);
    EXPECT_FALSE(rig.HintShown());
}

TEST(AmmoDisplayRules, TheNameRisesAndFadesAfterEachChangeAndARewardFloatsOut) {
    DisplayRig rig;
    rig.rules->Display({"Torpedo", 6, "Basic", "TorpedoIcon"});
    EXPECT_EQ(rig.name->text(), "Basic");
    EXPECT_EQ(rig.picture->spriteName(), "TorpedoIcon");
    // No frame has run yet: Display itself puts the name at the bottom and makes it transparent.
    EXPECT_FLOAT_EQ(rig.NameY(), AmmoDisplayRules::NameLowY);
    EXPECT_FLOAT_EQ(rig.name->color().a, 0.0f) << "invisible until it rises";
    // At 0.3 s the fade-in, done at 0.26 s, is over, the rise still runs until 0.36 s and the
    // fade-out has not begun.
    rig.Seconds(0.3f);
    EXPECT_GT(rig.NameY(), AmmoDisplayRules::NameLowY);
    EXPECT_NEAR(rig.name->color().a, 1.0f, 1e-4f) << "faded in after 0.25 s";
    // Paused, nothing moves.
    engine::Time::SetTimeScale(0.0f);
    const float paused = rig.NameY();
    rig.Seconds(1.0f);
    EXPECT_FLOAT_EQ(rig.NameY(), paused);
    // Restored before going on, or the animation below would stay frozen.
    engine::Time::SetTimeScale(1.0f);
    // Together with the first 0.3 s this makes 0.8 s of running time, past the end at 0.75 s; the
    // paused second does not count.
    rig.Seconds(0.5f);
    EXPECT_FALSE(rig.rules->IsNameAnimating()) << "0.75 s in all";
    EXPECT_FLOAT_EQ(rig.NameY(), AmmoDisplayRules::NameHighY);
    EXPECT_NEAR(rig.name->color().a, 0.0f, 1e-4f) << "shown briefly, then gone";

    // A second change mid-way starts again from the bottom.
    rig.rules->Display({"HeavyTorpedo", 6, "Heavy", ""});
    EXPECT_EQ(rig.picture->sprite(), nullptr) << "no picture for the heavy one";
    // Stops during the rise, so the next Display has a running animation to replace. The rig's
    // default makes that one jump to y 250 before the new one starts at 150.
    rig.Seconds(0.2f);
    rig.rules->Display({"Torpedo", 6, "Basic", "TorpedoIcon"});
    EXPECT_FLOAT_EQ(rig.NameY(), AmmoDisplayRules::NameLowY);

    rig.rules->OnInventoryChanged({"Torpedo", true, 6, 11});
    EXPECT_EQ(rig.floater->text(), "+5");
    // The travel takes 0.35 s, so at 0.4 s the floater has reached its final x while it is still
    // fading in.
    rig.Seconds(0.4f);
    EXPECT_NEAR(rig.floater->transform()->localPosition().x, AmmoDisplayRules::FloaterTravelX, 1e-3f);
    // Brings the total to 2.0 s, just past the floater's 1.9 s.
    rig.Seconds(1.6f);
    EXPECT_FALSE(rig.rules->IsFloaterAnimating()) << "1.9 s in all";
    EXPECT_NEAR(rig.floater->color().a, 0.0f, 1e-4f);
    EXPECT_NEAR(rig.floater->transform()->localScale().x, 1.0f, 1e-4f) << "the punch settles";
}

TEST(AmmoDisplayRules, ANewAnimationEndsTheRunningOneAtItsEndOrWhereItStands) {
    // The same steps run with both settings, and only the y left by the first floater should
    // differ.
    for (bool jump : {true, false}) {
        DisplayRig rig(jump);
        // The floater's end puts it back at y 0; a floater stopped where it
        // stands never gets there.
        rig.floater->transform()->SetLocalPosition(engine::Vector3(0.0f, 50.0f, 0.0f));
        rig.floater->gameObject()->SetActive(true);
        rig.Seconds(0.1f);
        std::fprintf(stderr, "Z %f\n", rig.floater->transform()->localPosition().y);
        rig.floater->transform()->SetLocalPosition(engine::Vector3(0.0f, 50.0f, 0.0f));
        std::fprintf(stderr, "A %f\n", rig.floater->transform()->localPosition().y);
        // Nothing has been displayed on this rig, so the rules accept a change of any type.
        rig.rules->OnInventoryChanged({"Torpedo", true, 1, 3});
        std::fprintf(stderr, "B %f\n", rig.floater->transform()->localPosition().y);
        // At 0.2 s the 0.35 s travel is still under way. The check on x below makes sure that a
        // floater really is running when the second reward arrives.
        rig.Seconds(0.2f);
        std::fprintf(stderr, "C %f\n", rig.floater->transform()->localPosition().y);
        ASSERT_LT(rig.floater->transform()->localPosition().x, 0.0f);
        rig.rules->OnInventoryChanged({"Torpedo", true, 3, 4});
        EXPECT_EQ(rig.floater->text(), "+1");
        EXPECT_FLOAT_EQ(rig.floater->transform()->localPosition().x, 0.0f) << "the new one starts at 0";
        // A jump to the end runs the first floater's completion, which sets y to 0. A plain stop
        // skips it, and the new floater keeps the 50 it finds.
        EXPECT_FLOAT_EQ(rig.floater->transform()->localPosition().y, jump ? 0.0f : 50.0f) << jump;
        rig.Seconds(2.0f);
        EXPECT_FALSE(rig.rules->IsFloaterAnimating());
    }
}

} // namespace
} // namespace Game::Core::UI::AmmoRules_test

namespace Game::Core::UI::AmmoRules_test {
namespace {

// Sets the handler's fields by hand and calls SetIndicator directly, so the component does not
// need to wake.
TEST(AmmoVisualsHandler, TheIndicatorIsAnObjectShownOrAPictureChangedOrAMistake) {
    engine::testing::UiRig ui;
    engine::GameObject* holder = engine::UiFactory::CreateRect("AmmoVisuals", ui.root())->gameObject();
    // Never switched on: no mission to inject from.
    holder->SetActive(false);
    auto* visuals = holder->AddComponent<AmmoVisualsHandler>();
    engine::GameObject* go = engine::UiFactory::CreateRect("Indicator", ui.root())->gameObject();
    engine::Image* image = engine::UiFactory::CreateImage("IndicatorImage", ui.root());
    auto* on = engine::Object::Create<engine::Sprite>("On", engine::Vector2(8.0f));
    auto* off = engine::Object::Create<engine::Sprite>("Off", engine::Vector2(8.0f));
    // Both the object and the image are assigned, so the checks can tell which one the chosen
    // style touches.
    visuals->newAmmoIndicatorGo = go;
    visuals->newIndicatorImage = image;
    visuals->activeSprite = on;
    visuals->inactiveSprite = off;

    visuals->newAmmoIndicatorType = AmmoVisualsHandler::NewAmmoIndicatorType::ToggleGo;
    // Off comes before on, so the second check sees SetIndicator itself switch the object on.
    visuals->SetIndicator(false);
    EXPECT_FALSE(go->activeSelf());
    visuals->SetIndicator(true);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(image->sprite(), nullptr) << "the other style is left alone";

    visuals->newAmmoIndicatorType = AmmoVisualsHandler::NewAmmoIndicatorType::SpriteChange;
    visuals->SetIndicator(true);
    EXPECT_EQ(image->sprite(), on);
    visuals->SetIndicator(false);
    EXPECT_EQ(image->sprite(), off);

    // The cast makes a style the handler is expected to refuse with an exception, not pass over in
    // silence.
    visuals->newAmmoIndicatorType = static_cast<AmmoVisualsHandler::NewAmmoIndicatorType>(2);
    EXPECT_THROW(visuals->SetIndicator(true), std::out_of_range);
    // A valid style whose image is absent is treated differently from an unknown style: the call
    // does nothing and must not throw.
    visuals->newIndicatorImage = nullptr;
    visuals->newAmmoIndicatorType = AmmoVisualsHandler::NewAmmoIndicatorType::SpriteChange;
    EXPECT_NO_THROW(visuals->SetIndicator(true)) << "an absent image is skipped";
}

} // namespace
} // namespace Game::Core::UI::AmmoRules_test
