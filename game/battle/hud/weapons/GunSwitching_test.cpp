/*
 * Drives the weapon switching widgets through a played mission and checks the current gun, the
 * dots and marks, the hint and the panel's picture as guns are switched. The rig settles the
 * boat's guns before the mission starts, then makes components switched off, so a test fills in
 * their fields and enables them afterwards. Button clicks and switch request signals move the
 * mission's current gun on from the launcher, and the widgets are judged by what they show then.
 * The last test comes in from the other end: its panel opens from the registered templates instead
 * of being put together by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/weapons/GunPanelChoice.h"
#include "game/battle/hud/weapons/GunPanels.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/weapons/PlayerGunSystemsUIController.h"
#include "game/battle/hud/weapons/SelectionButtonVisualsHandler.h"
#include "game/battle/hud/weapons/SelectionIndexVisualsHandler.h"
#include "game/battle/hud/weapons/SelectionToggleHandler.h"
#include "game/battle/hud/weapons/WeaponPanel.h"
#include "game/battle/hud/weapons/WeaponSwitchButton.h"
#include "game/battle/hud/weapons/WeaponVisualsHandler.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/guns/GunCategory.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/menus/common/ButtonBase.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI::GunSwitching_test {
namespace {

using Testing::HudRig;
using Weapons::Testing::PlayerMissionRig;

// The shipped boat with its launcher and deck gun, and the artillery gun in
// a third slot when asked: the level's guns in that order.
void CarryArtillery(PlayerMissionRig& rig) {
    // Gun and shell are separate entries, so each gets a configuration and an unlock of its own.
    rig.weapons.WeaponConfigurations.push_back(PlayerMissionRig::Weapon("ArtilleryGun", true));
    rig.guns.SetUnlocked("ArtilleryGun");
    rig.ammunition.AmmoConfigDatas.push_back(PlayerMissionRig::Ammo("20.3cmSKC-34Shell", true));
    rig.inventory.SetUnlocked("20.3cmSKC-34Shell");
    // Appended, so the gun comes after the launcher and the deck gun. The switching cases count on
    // this order: one step back from the launcher wraps round to the artillery gun.
    rig.vehicles.VehicleConfigurations[0].EnabledGuns.push_back("ArtilleryGun");
}

// A mission of the HUD's rig with components made on its canvas from the
// mission's container, as a panel's components are.
struct Rig {
    // One gun leaves the launcher alone, three add the artillery gun, and any other number keeps
    // the shipped pair. The boat's configuration is changed before the start.
    explicit Rig(int guns = 2) {
        if (guns == 1) {
            hud.rig.vehicles.VehicleConfigurations[0].EnabledGuns = {"TorpedoLauncher"};
        }
        if (guns == 3) {
            CarryArtillery(hud.rig);
        }
        hud.Start();
        // The third gun also gets a cannon slot, added after the start and not along with the
        // configuration above.
        if (guns == 3) {
            hud.rig.AddSlotsToTheBoat({Weapons::GunCategory::Cannon});
        }
    }
    // Switched off until `Enable`: set its fields first.
    template <class T> T* Make(const std::string& name) {
        engine::GameObject* object = engine::UiFactory::CreateRect(name, hud.canvas->transform())->gameObject();
        // Has to come before the component is added: on an active object its enabling code could
        // run while its fields are still empty.
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        // Decided at compile time: a type without a matching Inject skips the step. For the others
        // the mission's container must exist by now.
        if constexpr (requires { component->Inject(*hud.rig.mission); }) {
            component->Inject(*hud.rig.mission);
        }
        return component;
    }
    // The button is a child of the canvas, not of the component that uses it, and starts active.
    // Switching that component's object off therefore leaves the button's own active flag alone.
    Menus::ButtonBase* Button(const std::string& name) {
        engine::Image* image = engine::UiFactory::CreateImage(name, hud.canvas->transform());
        return image->gameObject()->AddComponent<Menus::ButtonBase>();
    }
    static void Enable(engine::Component* component) { component->gameObject()->SetActive(true); }
    std::string Gun() { return hud.rig.CurrentGun(); }

    HudRig hud;
};

// One click from the launcher: how many guns the boat has, how the button is set up, and the gun
// that must be current afterwards. The directional rows leave the target empty.
struct SwitchCase {
    const char* what;
    int guns;
    Weapons::GunSwitchType type;
    bool next;
    std::string target;
    std::vector<std::string> ignored;
    std::string lands;
};

TEST(WeaponSwitchButton, SwitchesNextPreviousOrToOneGunPassingOverIgnoredOnes) {
    using Weapons::GunSwitchType;
    const SwitchCase cases[] = {
        {"next", 3, GunSwitchType::Directional, true, "", {}, "BraunM2"},
        {"previous wraps", 3, GunSwitchType::Directional, false, "", {}, "ArtilleryGun"},
        {"next over an ignored gun", 3, GunSwitchType::Directional, true, "", {"BraunM2"}, "ArtilleryGun"},
        {"previous over an ignored gun", 3, GunSwitchType::Directional, false, "", {"ArtilleryGun"}, "BraunM2"},
        {"all others ignored: back where it began", 3, GunSwitchType::Directional, true, "",
         {"BraunM2", "ArtilleryGun"}, "TorpedoLauncher"},
        {"every gun ignored", 3, GunSwitchType::Directional, true, "",
         {"TorpedoLauncher", "BraunM2", "ArtilleryGun"}, "TorpedoLauncher"},
        {"one gun", 3, GunSwitchType::Specific, true, "ArtilleryGun", {}, "ArtilleryGun"},
        {"one gun, ignored", 3, GunSwitchType::Specific, true, "ArtilleryGun", {"ArtilleryGun"}, "ArtilleryGun"},
        {"a single gun switches nothing", 1, GunSwitchType::Directional, true, "", {}, "TorpedoLauncher"},
    };
    for (const SwitchCase& c : cases) {
        // A new rig for each row, because the click changes the current gun and the next row must
        // begin at the launcher again.
        Rig rig(c.guns);
        rig.hud.Play();
        int requests = 0;
        // Subscribed after Play, so only requests made from here on are counted. The subscription
        // is declared after its counter and is therefore destroyed before it.
        kit::Disposable counting =
            rig.hud.Bus().Subscribe<Weapons::GunSwitchRequestSignal>([&requests] { ++requests; });
        auto* button = rig.Make<WeaponSwitchButton>("WeaponSwitch");
        button->WeaponChangeButton = rig.Button("WeaponButton");
        button->switchType = c.type;
        button->switchToNext = c.next;
        button->targetGunId = c.target;
        button->ignoredWeaponTypes = c.ignored;
        Rig::Enable(button);
        // Enabling the button must not switch guns by itself, or the landing checked below would
        // not be the click's doing.
        ASSERT_EQ(rig.Gun(), "TorpedoLauncher") << c.what;
        button->WeaponChangeButton->onClick.Invoke();
        EXPECT_EQ(rig.Gun(), c.lands) << c.what;
        // Three is the full circle of the largest boat. With every gun ignored, a search without a
        // bound would go round for ever; here it must end on the launcher.
        EXPECT_LE(requests, 3) << c.what << ": the passing over stops";
        // The landing alone proves nothing with one gun, as a switch that wrapped round would also
        // end on the launcher. Only the count tells the two apart.
        if (c.guns == 1) {
            EXPECT_EQ(requests, 0) << c.what;
        }
    }
}

TEST(WeaponSwitchButton, ASpecificGunsButtonHidesWhileThatGunIsNotInTheLevel) {
    Rig rig;
    rig.hud.Play();
    auto* button = rig.Make<WeaponSwitchButton>("WeaponSwitch");
    button->WeaponChangeButton = rig.Button("WeaponButton");
    button->switchType = Weapons::GunSwitchType::Specific;
    button->targetGunId = "ArtilleryGun";
    Rig::Enable(button);
    // The boat has two guns and the target is neither of them, yet without shouldDisableButton the
    // button stays visible.
    EXPECT_TRUE(button->WeaponChangeButton->gameObject()->activeSelf()) << "left as it was";
    // Fields are changed while the component is off, so that the next Enable applies them
    // together.
    button->gameObject()->SetActive(false);
    button->shouldDisableButton = true;
    Rig::Enable(button);
    EXPECT_FALSE(button->WeaponChangeButton->gameObject()->activeSelf());
    button->gameObject()->SetActive(false);
    button->targetGunId = "BraunM2";
    Rig::Enable(button);
    // The button was hidden by the step before, so this shows that enabling also brings it back
    // once the target is in the level.
    EXPECT_TRUE(button->WeaponChangeButton->gameObject()->activeSelf());
    EXPECT_TRUE(button->WeaponChangeButton->interactable());
}

TEST(SelectionIndexVisualsHandler, MakesADotPerItemAndMarksTheSelectedOneOrTheLast) {
    struct Case {
        uint32_t count;
        uint32_t selected;
        std::vector<bool> marked;
    };
    // A selection past the end marks the last dot: 7 of 3 marks index 2. With no items there is no
    // last dot, and the list must stay empty.
    const Case cases[] = {
        {3, 0, {true, false, false}},
        {3, 2, {false, false, true}},
        {3, 7, {false, false, true}},
        {1, 0, {true}},
        {0, 0, {}},
    };
    Rig rig;
    auto* dots = rig.Make<SelectionIndexVisualsHandler>("Dots");
    auto* dot = rig.Make<SelectionToggleHandler>("Dot");
    // Both groups are children of the template, so each dot made from it can have its own pair. If
    // dots shared one pair, the checks below would fail as soon as one dot is marked and another
    // is not.
    dot->selectedGroup = engine::UiFactory::CreateRect("On", dot->transform())->gameObject();
    dot->unSelectedGroup = engine::UiFactory::CreateRect("Off", dot->transform())->gameObject();
    dots->indexTemplate = dot;
    Rig::Enable(dots);
    for (const Case& c : cases) {
        // The same component is used for all rows, going from three dots to one and then none, so
        // dots left over from an earlier row would make the list too long.
        dots->Initialize(c.count, c.selected);
        std::vector<bool> marked;
        for (const auto& made : dots->Dots()) {
            marked.push_back(made.Get()->IsSelected());
            EXPECT_EQ(made.Get()->selectedGroup->activeSelf(), made.Get()->IsSelected());
            EXPECT_NE(made.Get()->unSelectedGroup->activeSelf(), made.Get()->IsSelected());
        }
        EXPECT_EQ(marked, c.marked) << c.count << " dots, " << c.selected << " selected";
    }
    // SetSelected moves the mark among existing dots, so the old one must be cleared as well as
    // the new one set.
    dots->Initialize(3, 0);
    dots->SetSelected(1);
    EXPECT_TRUE(dots->Dots()[1].Get()->IsSelected());
    EXPECT_FALSE(dots->Dots()[0].Get()->IsSelected());
}

TEST(SelectionButtonVisualsHandler, MarksItsButtonAndTheDotOfTheCurrentGunAmongThoseTheLevelHas) {
    Rig rig;
    rig.hud.Play();
    auto* dots = rig.Make<SelectionIndexVisualsHandler>("Dots");
    auto* dot = rig.Make<SelectionToggleHandler>("Dot");
    dots->indexTemplate = dot;
    Rig::Enable(dots);
    auto* mark = rig.Make<SelectionToggleHandler>("Mark");
    Rig::Enable(mark);
    auto* visuals = rig.Make<SelectionButtonVisualsHandler>("Selection");
    visuals->buttonType = SelectionButtonVisualsHandler::SelectionButtonType::Weapon;
    visuals->selectionToggleHandler = mark;
    visuals->selectionIndexVisualsHandler = dots;
    // Of three, the level has two, in its own order.
    visuals->includedItems = {"FlakGun", "BraunM2", "TorpedoLauncher"};
    // The flak gun drops out because the level lacks it, and the other two come back in the
    // level's order, not the order listed above. The launcher is therefore dot 0.
    Rig::Enable(visuals);
    EXPECT_EQ(visuals->AvailableItems(), (std::vector<std::string>{"TorpedoLauncher", "BraunM2"}));
    ASSERT_EQ(dots->Dots().size(), 2u);
    EXPECT_TRUE(dots->Dots()[0].Get()->IsSelected()) << "the launcher is current";
    EXPECT_TRUE(mark->IsSelected());
    // Steps from the launcher to the deck gun; the dots must follow the signal without being
    // enabled again.
    rig.hud.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
    EXPECT_TRUE(dots->Dots()[1].Get()->IsSelected());

    // A button for the deck gun alone: marked only while it is current.
    visuals->gameObject()->SetActive(false);
    visuals->includedItems = {"BraunM2"};
    // Fired while the component is off. With two guns this wraps back to the launcher, so Enable
    // must read the current gun afresh.
    rig.hud.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
    Rig::Enable(visuals);
    EXPECT_FALSE(mark->IsSelected()) << "the launcher is current again";
    EXPECT_EQ(dots->Dots().size(), 1u);
    rig.hud.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
    EXPECT_TRUE(mark->IsSelected());
}

// The hint's flag lives in the device's preferences, in the rig's data folder.
TEST(WeaponVisualsHandler, IntroducesGunSwitchingOnceAtTheFirstLevelWithTwoGuns) {
    struct Level {
        const char* what;
        int guns;
        bool shown;
    };
    // Each inner list is one device playing its levels in turn, with the flag carried from one to
    // the next.
    const std::vector<std::vector<Level>> devices = {
        {{"the first level with two guns", 2, true}, {"a later level", 2, false}},
        {{"a first level with one gun stores the flag", 1, false}, {"so two guns later show nothing", 2, false}},
    };
    for (const std::vector<Level>& levels : devices) {
        Rig rig(levels.front().guns);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(WeaponVisualsHandler::IntroducedKey), 0) << "a new device";
        auto* hint = rig.Make<HintBox>("Hint");
        auto* visuals = rig.Make<WeaponVisualsHandler>("GunHint");
        visuals->hintBox = hint;
        // Made switched off like the rest, the hint is turned on first; otherwise the hidden check
        // below would pass without the handler doing anything.
        hint->gameObject()->SetActive(true);
        Rig::Enable(visuals);
        EXPECT_FALSE(hint->gameObject()->activeSelf()) << "hidden until the level starts";
        for (const Level& level : levels) {
            // Changed before the mission is built anew, while the hint and its handler stay the
            // same objects from level to level.
            rig.hud.rig.vehicles.VehicleConfigurations[0].EnabledGuns =
                level.guns == 1 ? std::vector<std::string>{"TorpedoLauncher"}
                                : std::vector<std::string>{"TorpedoLauncher", "BraunM2"};
            rig.hud.mission = rig.hud.rig.Mission();
            rig.hud.Play();
            // Confirms the gun count first, so that a hint that stays hidden is not merely the
            // result of a wrongly built level.
            EXPECT_EQ(rig.hud.rig.Guns().ActiveGunCount(), level.guns) << level.what;
            EXPECT_EQ(hint->gameObject()->activeSelf(), level.shown) << level.what;
            EXPECT_EQ(engine::PlayerPrefs::GetInt(WeaponVisualsHandler::IntroducedKey), 1) << level.what;
            rig.hud.Bus().Fire(Weapons::GunSwitchRequestSignal(true));
            EXPECT_FALSE(hint->gameObject()->activeSelf()) << level.what << ": gone at the next switch";
            rig.hud.rig.Unload();
            rig.hud.Step();
        }
    }
}

// The separate gun panel, opened by the controller in a level of two guns.
TEST(WeaponPanel, EachClickShowsTheOtherGunsPicture) {
    Testing::HudScreensRig screens{[](engine::Engine& engine) { return GunPanels::RegisterTemplates(engine); }};
    Pellan::PellanKeltaIntegration::Load::BattleUiConfiguration configuration;
    configuration.GunPanelType = "SeparateButtonSwitch";
    // The choice is made before the start, since the registered screens are picked by this
    // configuration.
    screens.hud.rig.engine.Service<GunPanelChoice>().Use(configuration);
    screens.hud.rig.missionExtras = [](kit::DiContainer& mission) { PlayerGunSystemsUIController::Bind(mission); };
    screens.Start();
    // Distinct names, set before Play, let the picture shown tell which gun is current.
    screens.hud.rig.Gun("TorpedoLauncher").GunSprite = "LauncherPicture";
    screens.hud.rig.Gun("BraunM2").GunSprite = "DeckGunPicture";
    screens.hud.Play();
    IWeaponPanel* panel = nullptr;
    ASSERT_TRUE(screens.ui->TryGetScreen(panel));
    ASSERT_TRUE(screens.ui->IsOpen<IWeaponPanel>());
    // The interface alone does not say which panel was picked; the cast proves it is the separate
    // one.
    auto* weapons = dynamic_cast<WeaponPanel*>(panel);
    ASSERT_NE(weapons, nullptr);
    EXPECT_EQ(weapons->_weaponImage->spriteName(), "LauncherPicture");
    std::vector<std::string> shown;
    // Three clicks on two guns cover the step forward, the wrap back to the launcher and a step
    // forward again.
    for (int i = 0; i < 3; ++i) {
        weapons->GunSwitchButton()->onClick.Invoke();
        shown.push_back(weapons->_weaponImage->spriteName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"DeckGunPicture", "LauncherPicture", "DeckGunPicture"}));
}

} // namespace
} // namespace Game::Core::UI::GunSwitching_test
