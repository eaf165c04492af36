// The armory's vehicle list entries and the small menu views beside them:
// which entries stay, what a tap does, the selected mark, the profile badge,
// the big-points button and the menu flag.

#include "game/menus/armory/BoatSelector.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/menus/armory/BadgeProfile.h"
#include "game/menus/armory/BoatSelectorCalendarReward.h"
#include "game/menus/armory/GetRewardButton.h"
#include "game/menus/armory/MenuFlagViewer.h"
#include "game/menus/armory/testing/ArmoryRig.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "kit/core/Log.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Menus::BoatSelector_test {
namespace {

using Core::MetaSignals;
using Testing::ArmoryRig;

// The Ref reads as null once the object is destroyed, so Stayed can be asked at any time. The
// selector is a plain pointer and may be used only while Stayed is true.
struct Made {
    engine::Ref<engine::GameObject> object;
    BoatSelector* selector = nullptr;
    bool Stayed() const { return object.Get() != nullptr; }
};

// An entry as the list makes it: switched off while its fields are set.
Made MakeSelector(ArmoryRig& rig, std::shared_ptr<const Player::PlayerVehicleBlueprint> blueprint) {
    engine::GameObject* entry = engine::GameObject::Create("BoatSelector");
    // Awake removes an entry whose _subInfo is not set, so it must not run before the fields below
    // are filled in.
    entry->SetActive(false);
    auto* rect = entry->AddComponent<engine::RectTransform>();
    auto* selector = entry->AddComponent<BoatSelector>();
    selector->_subInfo = std::move(blueprint);
    selector->_button = engine::UiFactory::CreateButton("_button", rect, "");
    selector->_selected = engine::UiFactory::CreateRect("_selected", rect)->gameObject();
    selector->_customizeButton = engine::UiFactory::CreateButton("_customizeButton", rect, "");
    // Switching on lets Awake make its decision; the step below gives Start its turn and carries
    // out a removal, so the caller sees the settled outcome.
    entry->SetActive(true);
    Made made{entry, selector};
    rig.Step();
    return made;
}

// Puts a vehicle's model on show without firing any signal, so entries that already exist keep
// their marks until a test fires VehicleSwappedSignal.
void ShowModel(ArmoryRig& rig, const std::shared_ptr<Player::PlayerVehicleBlueprint>& blueprint) {
    engine::GameObject* model = engine::GameObject::Create("Menu/" + blueprint->Identifier());
    MainMenuVehicle::BuildTemplate(*model, blueprint->Identifier());
    auto* vehicle = model->GetComponent<MainMenuVehicle>();
    // Only a raw pointer is stored, so the caller's blueprint has to live as long as the model is
    // in use.
    vehicle->Info = blueprint.get();
    rig.vehicleManager->SetCurrent(vehicle);
}

// Covers the base rule row by row. Hidden, Off and Unconfigured are marked as reached on purpose,
// so that only their configuration can be what removes them, while the two Locked rows differ in
// nothing but having been reached.
TEST(BoatSelector, AnEntryStaysForAnOwnedVehicleOrOneOnSaleThatThePlayerHasReached) {
    struct Case {
        const char* id;
        bool accessed;
        bool stays;
    };
    const Case cases[] = {
        {"Sub", false, true},           // owned
        {"Locked", false, false},       // on sale, not reached yet
        {"Locked", true, true},         // on sale and reached
        {"Hidden", true, false},        // not sold in the armory
        {"Off", true, false},           // switched off
        {"Unconfigured", true, false},  // no configuration entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.accessed ? ", reached" : ""));
        // A new rig for each row keeps one row's accessed vehicle from helping the next.
        ArmoryRig rig;
        ASSERT_TRUE(rig.started);
        if (c.accessed) {
            rig.vehicles.SetAccessed(c.id);
        }
        Made made = MakeSelector(rig, std::make_shared<Player::PlayerVehicleBlueprint>(c.id));
        EXPECT_EQ(made.Stayed(), c.stays);
    }
    // Without a vehicle an entry removes itself at once.
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    // This is the early return in Awake, taken before any service is looked up.
    EXPECT_FALSE(MakeSelector(rig, nullptr).Stayed());
}

TEST(BoatSelector, ATapShowsItsVehicleAndTheMarkFollowsTheVehicleOnShow) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    rig.vehicles.SetAccessed("Locked");
    auto sub = std::make_shared<Player::PlayerVehicleBlueprint>("Sub");
    auto locked = std::make_shared<Player::PlayerVehicleBlueprint>("Locked");
    // The model is on show before the entries are made, because each entry sets its first mark in
    // its own Start.
    ShowModel(rig, sub);
    Made subEntry = MakeSelector(rig, sub);
    Made lockedEntry = MakeSelector(rig, locked);
    ASSERT_TRUE(subEntry.Stayed() && lockedEntry.Stayed());
    EXPECT_TRUE(subEntry.selector->_selected->activeSelf());
    EXPECT_FALSE(lockedEntry.selector->_selected->activeSelf());
    // Start hides the customize button even for the owned vehicle that is on show.
    EXPECT_FALSE(subEntry.selector->_customizeButton->gameObject()->activeSelf());
    EXPECT_TRUE(lockedEntry.selector->CanSelectBoatWithPointsPurchase()) << "sold for points in the armory";

    std::vector<std::string> requests;
    kit::Disposable swaps = rig.bus->Subscribe<MetaSignals::SwapVehicleRequestSignal>(
        [&](const MetaSignals::SwapVehicleRequestSignal& s) { requests.push_back(s.Identifier); });
    // Locked is not owned, yet the tap asks for a swap: being sold in the armory is enough for
    // CanSelectBoatWithPointsPurchase, and the shop is the way out only when that says no.
    lockedEntry.selector->_button->onClick.Invoke();
    EXPECT_EQ(requests, std::vector<std::string>{"Locked"});
    EXPECT_FALSE(rig.ui->IsOpen<Meta::Shop::IShopScreen>());

    // The order matters. RefreshSelected ignores the signal's contents and asks the manager which
    // vehicle is displayed, so the new model must be in place before the signal prompts it.
    ShowModel(rig, locked);
    rig.bus->Fire(MetaSignals::VehicleSwappedSignal("Locked", true));
    EXPECT_FALSE(subEntry.selector->_selected->activeSelf());
    EXPECT_TRUE(lockedEntry.selector->_selected->activeSelf());
}

TEST(BoatSelector, TheArmorysListHoldsTheEntriesThatStayed) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    rig.OpenArmory();
    // The UI manager hands out the interface, and the cast reaches the concrete panel whose
    // children can be searched.
    auto* panel = dynamic_cast<ArmoryBoatSelectorPanel*>(rig.ui->GetScreen<IArmoryBoatSelectorPanel>());
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> ids;
    // An entry that removed itself is no longer among the children, so this search finds the ones
    // that stayed. Their order is compared as well.
    for (BoatSelector* selector : panel->GetComponentsInChildren<BoatSelector>()) {
        ids.push_back(selector->VehicleId());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"Sub", "Solo"})) << "Locked is not reached yet";
}

// Each row that goes spoils one condition and leaves the others met, so the logged line shows that
// the intended check was the one that removed the entry.
TEST(BoatSelectorCalendarReward, StaysOnlyWhileItsMonthsCalendarRunsAndLogsWhyItGoes) {
    using Events::RewardCalendarEventId;
    // The gate asks for level 50, while the rig's player is at level 5, the number expected in the
    // log line below.
    const std::string gated = R"({"FeatureUnlockConfigs": [{"feature_type": "Meta", "feature_value": "RewardCalendar",
        "unlock_configs": [{"unlock_type": "Level", "unlock_level": 50}]}]})";
    // A row whose entry stays has a null line, and its log is not examined.
    struct Case {
        const char* what;
        bool active;
        std::string features;
        bool valid;
        RewardCalendarEventId current;
        bool stays;
        const char* line;
    };
    const std::string open = R"({"FeatureUnlockConfigs": []})";
    const Case cases[] = {
        {"its month", true, open, true, RewardCalendarEventId::january_2024, true, nullptr},
        {"the calendar off", false, open, true, RewardCalendarEventId::january_2024, false,
         "[Boat Selector: Nautilus] Feature is not active. Not showing Armory Button of Nautilus Ship..."},
        {"below the calendar's level", true, gated, true, RewardCalendarEventId::january_2024, false,
         "[Boat Selector: Nautilus] : 5. Feature is will not start from this level. Check Feature Unlock Config for "
         "more info.. Returning..."},
        {"the month's event over", true, open, false, RewardCalendarEventId::january_2024, false,
         "[Boat Selector: Nautilus] will be destroyed. Event is over for this month"},
        {"no event this month", true, open, true, RewardCalendarEventId::none, false,
         "[Boat Selector: Nautilus] will be destroyed. No Active Event For this month"},
        {"another month", true, open, true, RewardCalendarEventId::february_2024, false,
         "[Boat Selector: Nautilus] will be destroyed. Event id january_2024 does not match with this months Event Id "
         "february_2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArmoryRig rig({.calendarActive = c.active, .features = c.features});
        ASSERT_TRUE(rig.started);
        rig.calendar.valid = c.valid;
        rig.calendar.currentId = static_cast<int32_t>(c.current);
        // The capture has to begin before the entry is switched on, because the checks log while
        // Awake runs.
        kit::LogCapture log;
        engine::GameObject* entry = engine::GameObject::Create("BoatSelectorCalendarReward");
        entry->SetActive(false);
        entry->AddComponent<engine::RectTransform>();
        auto* selector = entry->AddComponent<BoatSelectorCalendarReward>();
        // Nautilus is not owned in this rig. An owned vehicle would return before the first check
        // and log nothing.
        selector->_subInfo = std::make_shared<Player::PlayerVehicleBlueprint>("Nautilus");
        selector->rewardCalendarEventId = RewardCalendarEventId::january_2024;
        entry->SetActive(true);
        // Taken before the step, which carries out a removal; afterwards the raw entry pointer may
        // no longer be used to find out.
        engine::Ref<engine::GameObject> kept = entry;
        rig.Step();
        EXPECT_EQ(kept.Get() != nullptr, c.stays);
        if (c.line) {
            // Exactly one, since every failed check returns right after removing the entry.
            EXPECT_EQ(log.CountContaining(c.line), 1u);
        }
    }
    // Owned, it stays whatever the calendar's state, and a tap shows it.
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    // This would remove an entry for a vehicle that is not owned, as the row with the event over
    // shows. Sub is owned, so the validator is never asked.
    rig.calendar.valid = false;
    engine::GameObject* entry = engine::GameObject::Create("BoatSelectorCalendarReward");
    entry->SetActive(false);
    auto* rect = entry->AddComponent<engine::RectTransform>();
    auto* selector = entry->AddComponent<BoatSelectorCalendarReward>();
    selector->_subInfo = std::make_shared<Player::PlayerVehicleBlueprint>("Sub");
    selector->_button = engine::UiFactory::CreateButton("_button", rect, "");
    entry->SetActive(true);
    engine::Ref<engine::GameObject> kept = entry;
    rig.Step();
    ASSERT_NE(kept.Get(), nullptr);
    std::vector<std::string> requests;
    kit::Disposable swaps = rig.bus->Subscribe<MetaSignals::SwapVehicleRequestSignal>(
        [&](const MetaSignals::SwapVehicleRequestSignal& s) { requests.push_back(s.Identifier); });
    // The tap takes the Select path, so a swap request goes out even though the calendar's event
    // is over.
    selector->_button->onClick.Invoke();
    EXPECT_EQ(requests, std::vector<std::string>{"Sub"});
}

// A tap on the calendar's vehicle closes the armory and opens the calendar,
// on the entry's product when it names one; input stays blocked until the
// calendar's opening has ended, though the entry is gone with the armory.
TEST(BoatSelectorCalendarReward, ATapClosesTheArmoryAndOpensTheCalendarWithInputBlockedUntilItIsDone) {
    using Events::RewardCalendarEventId;
    // The second value stands for an entry that names no product; the calendar must then receive
    // an empty optional and not an empty string.
    const std::optional<std::string> focuses[] = {std::string("calendar.nautilus"), std::nullopt};
    for (const std::optional<std::string>& focus : focuses) {
        SCOPED_TRACE(focus.value_or("no focus"));
        ArmoryRig rig({.calendarActive = true});
        ASSERT_TRUE(rig.started);
        rig.calendar.currentId = static_cast<int32_t>(RewardCalendarEventId::january_2024);
        engine::GameObject* entry = engine::GameObject::Create("BoatSelectorCalendarReward");
        entry->SetActive(false);
        auto* rect = entry->AddComponent<engine::RectTransform>();
        auto* selector = entry->AddComponent<BoatSelectorCalendarReward>();
        selector->_subInfo = std::make_shared<Player::PlayerVehicleBlueprint>("Nautilus");
        selector->_button = engine::UiFactory::CreateButton("_button", rect, "");
        selector->rewardCalendarEventId = RewardCalendarEventId::january_2024;
        selector->focusedRewardId = focus;
        entry->SetActive(true);
        engine::Ref<engine::GameObject> kept = entry;
        // Lets the activation finish, so that the entry is known to have stayed and its button is
        // subscribed before the tap.
        rig.Step();
        ASSERT_NE(kept.Get(), nullptr);
        int backPresses = 0;
        kit::Disposable back = rig.bus->Subscribe<Core::TopHudBackButtonPressedSignal>(
            [&backPresses](const Core::TopHudBackButtonPressedSignal&) { ++backPresses; });
        // Kept as a bare address because it is still needed after the entry is destroyed. It only
        // identifies who asked for the block and is never dereferenced.
        const void* requestor = selector;
        selector->_button->onClick.Invoke();
        // The route is a task that OnClick does not wait for, so the engine gets a step before its
        // effects are checked.
        rig.Step();
        EXPECT_EQ(backPresses, 1);
        ASSERT_EQ(rig.calendarScreen.openings.size(), 1u);
        EXPECT_EQ(rig.calendarScreen.openings.front(), focus);
        // Despite its name, this query is true while the block is still held for the requestor,
        // and it turns false once the calendar is done.
        EXPECT_TRUE(rig.ui->HasUIInteractionUnblockRequest(requestor));
        // Plays the part of the armory taking its entry along when it closes. The route must then
        // finish without touching the selector.
        engine::Object::Destroy(entry);
        rig.Step();
        // Completes the task that stands for the calendar's closing; the step after it lets the
        // route run on and release the block.
        rig.calendarScreen.closed.TrySetResult();
        rig.Step();
        EXPECT_FALSE(rig.ui->HasUIInteractionUnblockRequest(requestor));
    }
}

// A badge reads the preference only in Start, so each stage makes a new one to see what a later
// visit to the menu would show.
TEST(BadgeProfile, ShowsUntilDismissedOnceAndComesBackWhenMadeNew) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    // Preferences outlive a single test, so the key is cleared both here and at the end.
    engine::PlayerPrefs::DeleteKey(BadgeProfile::CompletedKey);
    auto make = [&rig] {
        engine::GameObject* object = engine::GameObject::Create("BadgeProfile");
        auto* badge = object->AddComponent<BadgeProfile>();
        // Set after the component is added and with the object switched on, which is fine here:
        // the badge reads the field in Start, not in Awake, and Start gets its turn in the step
        // below.
        badge->buttonToHideForever = engine::UiFactory::CreateButton("_profile", object->transform(), "");
        rig.Step();
        return badge;
    };
    BadgeProfile* badge = make();
    EXPECT_TRUE(badge->gameObject()->activeSelf()) << "missing counts as not dismissed";
    badge->buttonToHideForever->onClick.Invoke();
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BadgeProfile::CompletedKey), 1);

    EXPECT_FALSE(make()->gameObject()->activeSelf()) << "a later start keeps it hidden";
    // Changes the preference alone. The badges made earlier stay hidden, and the next one made is
    // shown.
    BadgeProfile::SetNew();
    EXPECT_TRUE(make()->gameObject()->activeSelf());
    engine::PlayerPrefs::DeleteKey(BadgeProfile::CompletedKey);
}

// The label is checked in both runs, so the amount has to be written even when the button hides
// itself.
TEST(GetRewardButton, ShowsTheConfiguredBigPointsRewardOnlyWhenItIsOffered) {
    for (bool offered : {true, false}) {
        SCOPED_TRACE(offered);
        ArmoryRig rig({.bigMoney = offered, .bigMoneyAmount = 2500});
        ASSERT_TRUE(rig.started);
        engine::GameObject* object = engine::GameObject::Create("GetRewardButton");
        auto* button = object->AddComponent<GetRewardButton>();
        button->_rewardLabel = engine::UiFactory::CreateText("_rewardLabel", object->transform(), "");
        // The label is assigned before this step, so it is in place when the button first runs.
        rig.Step();
        EXPECT_EQ(object->activeSelf(), offered);
        EXPECT_EQ(button->_rewardLabel->text(), "2500") << "a plain integer";
    }
}

TEST(MenuFlagViewer, TheFlagIsUpOnlyWhileTheUssTangIsOnShow) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    EXPECT_EQ(MenuFlagViewer::FlagVehicleId(), "UssTangSubmarine");
    auto tang = std::make_shared<Player::PlayerVehicleBlueprint>("UssTangSubmarine");
    // The Tang is on show before the flag exists, so the first check covers the flag's starting
    // state and not its answer to a signal.
    ShowModel(rig, tang);
    engine::GameObject* flag = engine::GameObject::Create("Flag");
    flag->AddComponent<MenuFlagViewer>();
    rig.Step();
    EXPECT_TRUE(flag->activeSelf());
    // The manager still holds the Tang here, so the flag must go by the signal, unlike
    // BoatSelector's mark, which asks the manager.
    rig.bus->Fire(MetaSignals::VehicleSwappedSignal("Sub", false));
    EXPECT_FALSE(flag->activeSelf());
    // The viewer has to keep listening while its own object is switched off, or the flag could not
    // come back up.
    rig.bus->Fire(MetaSignals::VehicleSwappedSignal("UssTangSubmarine", true));
    EXPECT_TRUE(flag->activeSelf());
}

} // namespace
} // namespace Game::Menus::BoatSelector_test
