#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/battle/hud/weapons/AmmoDisplayRules.h"
#include "game/battle/hud/weapons/AmmoSwitchRules.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/weapons/SingleTextNumberView.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/data/player/InventoryChangedData.h"

namespace Game::Core::UI {
namespace {

TEST(AmmoSwitchRules, TheButtonShowsForASecondTypeOrASecondGunOutsideTutorials) {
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
        if (!c.gunAmmo.empty()) {
            rules.OnGunSwitched(c.gunAmmo, [&enabled](const std::string& type) { return enabled.contains(type); });
        }
        std::string switched;
        rules.OnClick(
            c.current, [&switched] { switched += "ammo"; }, [&switched] { switched += " gun"; });
        EXPECT_EQ(switched, c.switched) << c.what;
    }
}

// A count view, a floater and a hint bubble on a canvas, over a player whose
// premium types are HeavyTorpedo (unlocked) and EmpTorpedo (locked).
struct DisplayRig {
    engine::testing::UiRig ui;
    Tutorial::Ammo::AmmoTutorialData tutorial;
    engine::Text* count = nullptr;
    engine::Text* floater = nullptr;
    HintBox* hint = nullptr;
    engine::Image* indicator = nullptr;
    engine::Sprite* active = nullptr;
    std::unique_ptr<AmmoDisplayRules> rules;

    DisplayRig() {
        count = engine::UiFactory::CreateText("Count", ui.root(), "");
        auto* view = count->gameObject()->AddComponent<Panels::SingleTextNumberView>();
        view->numberTmp = count;
        floater = engine::UiFactory::CreateText("Floater", ui.root(), "");
        floater->gameObject()->SetActive(false);
        engine::RectTransform* bubble = engine::UiFactory::CreateRect("HintBox", ui.root());
        hint = bubble->gameObject()->AddComponent<HintBox>();
        hint->hintTmp = engine::UiFactory::CreateText("Hint", bubble, "");
        indicator = engine::UiFactory::CreateImage("Indicator", ui.root());
        active = engine::Object::Create<engine::Sprite>("NewAmmo", engine::Vector2(64.0f));
        AmmoDisplayRules::Views views;
        views.count = view;
        views.floater = floater;
        views.hint = hint;
        views.indicator = indicator;
        views.activeSprite = active;
        views.activeColor = engine::Color::white();
        views.warningColor = engine::Color::red();
        AmmoDisplayRules::Sources sources;
        sources.isPremium = [](const std::string& type) { return type != "Torpedo"; };
        sources.isUnlocked = [](const std::string& type) { return type != "EmpTorpedo"; };
        sources.isAvailable = [](const std::string& type) { return type != "EmpTorpedo"; };
        sources.description = [](const std::string& type) { return type == "HeavyTorpedo" ? "Heavy hits" : ""; };
        sources.switchHint = [] { return "Switch to the new torpedo"; };
        rules = std::make_unique<AmmoDisplayRules>(views, sources, tutorial);
    }
    bool HintShown() const { return hint->gameObject()->activeSelf(); }
};

TEST(AmmoDisplayRules, TheCountTurnsToTheWarningColourAtThreeAndRewardsFloat) {
    DisplayRig rig;
    rig.rules->Display("Torpedo", 4);
    EXPECT_EQ(rig.count->text(), "4");
    EXPECT_EQ(rig.count->color(), engine::Color::white());
    rig.rules->OnInventoryChanged({"Torpedo", false, 4, 3});
    EXPECT_EQ(rig.count->text(), "3");
    EXPECT_EQ(rig.count->color(), engine::Color::red());
    EXPECT_FALSE(rig.floater->gameObject()->activeSelf()) << "a purchase has no floater";
    rig.rules->OnInventoryChanged({"HeavyTorpedo", true, 0, 5});
    EXPECT_EQ(rig.count->text(), "3") << "another type's change";
    rig.rules->OnInventoryChanged({"Torpedo", true, 3, 8});
    EXPECT_EQ(rig.count->text(), "8");
    EXPECT_TRUE(rig.floater->gameObject()->activeSelf());
    EXPECT_EQ(rig.floater->text(), "+5");
}

TEST(AmmoDisplayRules, EachPremiumTypeIsDescribedOncePerPlayer) {
    DisplayRig rig;
    rig.rules->Display("HeavyTorpedo", 2);
    EXPECT_TRUE(rig.HintShown());
    EXPECT_EQ(rig.hint->hintTmp->text(), "Heavy hits");
    EXPECT_EQ(rig.indicator->sprite(), rig.active);
    EXPECT_TRUE(rig.tutorial.IsHintShown("HeavyTorpedo")) << "saved";
    rig.rules->HideHint();
    rig.rules->Display("HeavyTorpedo", 2);
    EXPECT_FALSE(rig.HintShown()) << "the same type again: nothing new";
    rig.rules->Display("Torpedo", 2);
    rig.rules->Display("HeavyTorpedo", 2);
    EXPECT_FALSE(rig.HintShown()) << "described already";
    EXPECT_EQ(rig.indicator->sprite(), nullptr);
    rig.rules->Display("EmpTorpedo", 0);
    EXPECT_FALSE(rig.HintShown()) << "a locked type";
    EXPECT_FALSE(rig.tutorial.IsHintShown("EmpTorpedo"));
}

TEST(AmmoDisplayRules, TheSwitchHintPointsAtTheButtonWhileAGunHasSomethingNew) {
    DisplayRig rig;
    const std::vector<std::string> gun{"Torpedo", "HeavyTorpedo", "EmpTorpedo"};
    EXPECT_TRUE(rig.rules->HasNewAmmoTypes(gun));
    rig.rules->ShowSwitchHint(gun);
    EXPECT_TRUE(rig.HintShown());
    EXPECT_EQ(rig.hint->hintTmp->text(), "Switch to the new torpedo");
    rig.tutorial.SetHintShown("HeavyTorpedo");
    EXPECT_FALSE(rig.rules->HasNewAmmoTypes(gun)) << "the locked one is not available";
    rig.rules->ShowSwitchHint(gun);
    EXPECT_FALSE(rig.HintShown());
}

} // namespace
} // namespace Game::Core::UI
