/*
 * Checks the ammunition card list as a whole: which types get a card and in what order, what a
 * card shows when locked, unlocked or still to come, how fillers, counts and highlights change,
 * and when the view hides or removes itself. Each test builds an InventoryRig, which turns a list
 * of Ammo entries into configuration sections and blueprints and wires a view to a real inventory
 * and signal bus. The view does not initialise itself, so a test first gives rounds, unlocks types
 * or sets fields, then calls Init or Build. After that, signals fired on the rig's bus and frames
 * run with Step drive the view, and the checks read the cards' labels and objects.
 */
#include "game/menus/armory/AmmoInventoryView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/menus/armory/AmmoInventoryItemViewBase.h"
#include "game/menus/doobers/RewardReceiver.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Menus::AmmoInventoryView_test {
namespace {

using ViewState = AmmoInventoryViewState;

// One ammunition type as the sections and the blueprints list it; `unlock`
// is its feature unlock requirement as the file writes it.
struct Ammo {
    // Ties the entry together: it is the type in the ammunition section, the feature value in the
    // unlock section and the name of the blueprint. The tests fill this struct by position, so a
    // new field belongs at the end.
    std::string id;
    // Pasted unquoted into the unlock_configs array, so it has to be a complete JSON object by
    // itself.
    std::string unlock = R"({"unlock_type": "Rank", "unlock_rank": 2})";
    bool premium = true;
    // Only what the section says: a disabled type still gets a card once the player owns rounds of
    // it.
    bool enabled = true;
    // False: a blueprint the sections do not list.
    bool configured = true;
};

// The separator stays empty until an entry has been written, so a skipped entry, even the first
// one, leaves no stray comma. Ids go in unescaped and must not contain quotes or backslashes.
std::string AmmoSection(const std::vector<Ammo>& ammo) {
    std::string text = R"({"AmmoConfigDatas": [)";
    const char* comma = "";
    for (const Ammo& entry : ammo) {
        if (entry.configured) {
            text += std::string(comma) + R"({"type": ")" + entry.id + R"(", "is_enabled": )" +
                    (entry.enabled ? "true" : "false") + R"(, "is_premium": )" + (entry.premium ? "true" : "false") +
                    "}";
            comma = ",";
        }
    }
    return text + "]}";
}

// Gives each configured type one feature entry with its single requirement. It skips the same
// entries as AmmoSection, so an unconfigured type is known to the blueprints alone.
std::string UnlockSection(const std::vector<Ammo>& ammo) {
    std::string text = R"({"FeatureUnlockConfigs": [)";
    const char* comma = "";
    for (const Ammo& entry : ammo) {
        if (entry.configured) {
            text += std::string(comma) + R"({"feature_type": "Ammo", "feature_value": ")" + entry.id +
                    R"(", "unlock_configs": [)" + entry.unlock + "]}";
            comma = ",";
        }
    }
    return text + "]}";
}

// The configuration over the listed types (in that order also the
// blueprints' order), the player's ammunition, the project's bus and an
// inventory view whose card template has every label and view; 60 frames a
// second.
class InventoryRig {
public:
    // Turns frame counts into time: Step(12) is a fifth of a second, Step(40) two thirds.
    static constexpr float Dt = 1.0f / 60.0f;

    // The order matters: texts and sections come first, then the bed starts, then the services
    // that need its container, and the view last. `configure` can change the bed after the default
    // sections are in place but before it starts.
    explicit InventoryRig(const std::vector<Ammo>& ammo,
                          const std::function<void(Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed&)>&
                              configure = {}) {
        namespace Load = ::Pellan::PellanKeltaIntegration::Load;
        // The card tests compare whole strings, so these texts are part of their expectations:
        // with rank 5 the first one reads "Rank 5 required".
        texts.AddLanguage("en", R"({"main_menu_rankRequired": "Rank {0} required",
                                    "main_menu_levelRequired": "Level {0} required",
                                    "main_menu_leagueRequired": "League {0} required"})",
                          "test");
        texts.SetLanguage("en");
        // The helper is handed a pointer to a member of this rig, which is why the destructor
        // takes it back.
        Core::LocaHelper::UseTable(&texts);
        Load::testing::ShipDefault<Load::AmmoConfigDeserialized>(bed, AmmoSection(ammo));
        Load::testing::ShipDefault<Load::FeaturesUnlockConfigurationDeserialized>(bed, UnlockSection(ammo));
        if (configure) {
            configure(bed);
        }
        // Has to be set before Start, because `project`, which the lines after Start dereference,
        // gets its value in here.
        bed.ExtraBindings = [this](kit::DiContainer& c) {
            project = &c;
            kit::SignalBusInstaller::Install(c);
            Core::ProjectSignals::DeclareSignals(c);
            kit::DeclareSignal<Meta::AmmoUnlockedSignal>(c);
            c.BindInstance(data);
            Core::PKSceneContext::InitSceneContext(c, Core::SceneContextType::Project);
        };
        // On failure the constructor stops here and leaves bus, handler and view null. Tests
        // therefore assert `started` before they touch anything else.
        started = bed.Start();
        if (!started) {
            return;
        }
        bus = &project->Resolve<kit::SignalBus>();
        inventory.Inject(*project);
        Data::DataManager::Services services;
        services.signalBus = bus;
        data.Use({&inventory}, services);
        // Rounds owned count as enabled: the section asks this player's data.
        bed.Config().Get<Pellan::PellanKeltaIntegration::Load::AmmoConfiguration>().GetDeserialized().UsePlayerData(
            &data);

        // Every entry gets a blueprint, also an unconfigured one, and in list order. That order
        // decides between cards with equal requirements.
        std::vector<std::shared_ptr<Weapons::IObjectBlueprint>> list;
        for (const Ammo& entry : ammo) {
            list.push_back(std::make_shared<Weapons::AmmoBlueprint>(entry.id));
        }
        blueprints = std::make_unique<Weapons::BlueprintContainer>(list);
        blueprints->Initialize();
        handler = std::make_unique<Weapons::AmmoHandler>(*blueprints);

        // The inactive parent keeps the template card and filler out of the active scene; what the
        // tests look at are the copies under the view.
        engine::GameObject* templates = engine::GameObject::Create("Templates");
        templates->AddComponent<engine::RectTransform>();
        templates->SetActive(false);
        engine::RectTransform* cardRect = engine::UiFactory::CreateRect("Card", templates->transform());
        card = cardRect->gameObject()->AddComponent<AmmoInventoryItemViewBase>();
        card->_titleText = engine::UiFactory::CreateText("_titleText", cardRect, "");
        card->_numText = engine::UiFactory::CreateText("_numText", cardRect, "");
        card->_lockedText = engine::UiFactory::CreateText("_lockedText", cardRect, "");
        card->_lockedViews = {engine::UiFactory::CreateRect("_lockedView", cardRect)->gameObject()};
        card->_unlockedViews = {engine::UiFactory::CreateRect("_unlockedView", cardRect)->gameObject()};
        engine::GameObject* highlight = engine::UiFactory::CreateRect("highlightUnlock", cardRect)->gameObject();
        // Off in the template, so a lit highlight on a card can only come from the view.
        highlight->SetActive(false);
        card->highlightUnlock = highlight;
        card->_rewardReceiver = cardRect->gameObject()->AddComponent<RewardReceiver>();
        filler = engine::UiFactory::CreateRect("Filler", templates->transform())->gameObject();

        engine::GameObject* root = engine::GameObject::Create("Inventory");
        root->AddComponent<engine::RectTransform>();
        // Kept inactive until the prefabs, the manual switch and the services are set. If the view
        // woke earlier, it would not yet see _manualInit and could initialise itself half wired.
        root->SetActive(false);
        view = root->AddComponent<AmmoInventoryView>();
        view->_prefab = card;
        view->_fillerPrefab = filler;
        view->_manualInit = true;
        view->Use(bus, &data, handler.get());
        root->SetActive(true);
    }
    // Also runs when an assertion ends a test early or the start failed, hence the check for a
    // container. The container is removed while the bed that supplied it is still running.
    ~InventoryRig() {
        Core::LocaHelper::UseTable(nullptr);
        if (project) {
            Core::PKSceneContext::RemoveContainer(*project);
        }
        bed.Stop();
    }
    // The bindings hook captures `this`, and the view holds pointers to members, so a copy would
    // refer to the wrong rig.
    InventoryRig(const InventoryRig&) = delete;
    InventoryRig& operator=(const InventoryRig&) = delete;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            bed.Tick(Dt);
        }
    }
    // Adds to what the player already owns: giving 10 and then 5 makes 15.
    void Give(const std::string& id, int32_t amount) {
        inventory.AddToInventory(id, amount, Pellan::PellanKeltaIntegration::AnalyticsPlacement());
    }
    // Finds a card by the exact id it shows now, or null when there is none. Cards are reused on a
    // rebuild, so a pointer kept from before may show another ammunition; look it up again.
    AmmoInventoryItemViewBase* Card(const std::string& id) const {
        for (const engine::Ref<AmmoInventoryItemViewBase>& item : view->_items) {
            if (item && item->AmmoId() == id) {
                return item.Get();
            }
        }
        return nullptr;
    }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text() : "<none>"; }
    // Looks at the first view only, which is enough for the template's one view per list. It reads
    // the object's own switch, not whether its parents are active.
    static bool Shown(const std::vector<engine::Ref<engine::GameObject>>& views) {
        return !views.empty() && views.front()->activeSelf();
    }
    // Live fillers under the view (destroyed ones go at the end of a frame).
    size_t FillersUnderView() const {
        // Counts each child without a card component. This works because the rig leaves
        // _itemsContainer unset, so cards and fillers sit directly under the view.
        size_t count = 0;
        engine::Transform* container = view->transform();
        for (int i = 0; i < container->childCount(); ++i) {
            engine::GameObject* child = container->GetChild(i)->gameObject();
            if (!child->GetComponent<AmmoInventoryItemViewBase>()) {
                ++count;
            }
        }
        return count;
    }

    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    backends::LocalLocalizationTable texts;
    Data::PlayerAmmoInventoryData inventory;
    Data::DataManager data;
    // Null until the bindings hook has run during Start.
    kit::DiContainer* project = nullptr;
    kit::SignalBus* bus = nullptr;
    bool started = false;
    std::unique_ptr<Weapons::BlueprintContainer> blueprints;
    // Declared after the blueprints it is built from, so it is destroyed before them.
    std::unique_ptr<Weapons::AmmoHandler> handler;
    AmmoInventoryItemViewBase* card = nullptr;
    engine::GameObject* filler = nullptr;
    AmmoInventoryView* view = nullptr;
};

// Rank(5) gives {"unlock_type": "Rank", "unlock_rank": 5}, ready to be used as an entry's
// `unlock`.
std::string Rank(int rank) { return R"({"unlock_type": "Rank", "unlock_rank": )" + std::to_string(rank) + "}"; }
std::string Level(int level) { return R"({"unlock_type": "Level", "unlock_level": )" + std::to_string(level) + "}"; }

// Mixed requirements are the delicate part. In R5, L3, R2 the level stands between the two ranks,
// so R2 stays behind R5 although it is lower. In R5, R2, L3 the ranks are neighbours and swap.
// Zulu before Alpha shows that ties are not settled by name.
TEST(AmmoInventoryView, PremiumCardsFollowTheirUnlockRequirementsInAStableOrder) {
    struct Case {
        const char* what;
        std::vector<Ammo> ammo;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"ranks ascend", {{"R5", Rank(5)}, {"R2", Rank(2)}, {"R3", Rank(3)}}, {"R2", "R3", "R5"}},
        {"levels ascend", {{"L7", Level(7)}, {"L3", Level(3)}}, {"L3", "L7"}},
        // A rank and a level cannot be compared: neither moves past the other.
        {"a rank and a level stay put", {{"R5", Rank(5)}, {"L3", Level(3)}, {"R2", Rank(2)}}, {"R5", "L3", "R2"}},
        {"a rank before a level", {{"R5", Rank(5)}, {"R2", Rank(2)}, {"L3", Level(3)}}, {"R2", "R5", "L3"}},
        {"equal requirements keep the blueprints' order", {{"Zulu", Rank(4)}, {"Alpha", Rank(4)}, {"Mike", Rank(1)}},
         {"Mike", "Zulu", "Alpha"}},
    };
    for (const Case& c : cases) {
        InventoryRig rig(c.ammo);
        ASSERT_TRUE(rig.started) << c.what;
        rig.view->Init();
        EXPECT_EQ(rig.view->ShownAmmo(), c.shown) << c.what;
    }
}

// Each entry left out fails exactly one condition: Basic is not premium, Scattered is disabled
// with no rounds owned, Orphan has no configuration. Owned is disabled just like Scattered and
// differs only by its three rounds.
TEST(AmmoInventoryView, OnlyEnabledPremiumAmmunitionWithAConfigurationGetsACard) {
    InventoryRig rig({{"Basic", Rank(0), false},
                      {"Homing", Rank(2)},
                      {"Scattered", Rank(3), true, false},
                      {"Owned", Rank(4), true, false},
                      {"Orphan", Rank(1), true, true, false}});
    ASSERT_TRUE(rig.started);
    // Rounds owned count as enabled, whatever the section says.
    rig.Give("Owned", 3);
    rig.view->Init();
    EXPECT_EQ(rig.view->ShownAmmo(), (std::vector<std::string>{"Homing", "Owned"}));
    // Owned must look like an ordinary card too, not like one still to come, although its section
    // entry is disabled.
    for (const std::string& id : rig.view->ShownAmmo()) {
        EXPECT_NE(rig.Card(id)->State(), ViewState::ComingSoon) << id;
    }
}

TEST(AmmoInventoryView, ACardShowsItsCountWhenUnlockedAndItsRequirementWhenLocked) {
    struct Case {
        std::string unlock;
        bool unlocked;
        ViewState state;
        // The exact text expected, or "*" for any text that is not empty.
        const char* lockText;
        const char* count;
    };
    const std::vector<Case> cases = {
        {Rank(5), true, ViewState::Enabled, "", "12.5K"},
        {Rank(5), false, ViewState::UnlockRequired, "Rank 5 required", "<untouched>"},
        {Level(3), false, ViewState::UnlockRequired, "Level 3 required", "<untouched>"},
        // A league is named by its title (the fused leagues call it a rank).
        {R"({"unlock_type": "League", "unlock_league": 2})", false, ViewState::UnlockRequired, "*", "<untouched>"},
        // The chapter screens tell a chapter requirement; the card does not.
        {R"({"unlock_type": "Chapter", "chapter_index": 1, "mission_index": 2})", false, ViewState::UnlockRequired, "",
         "<untouched>"},
    };
    for (const Case& c : cases) {
        InventoryRig rig({{"Homing", c.unlock}});
        ASSERT_TRUE(rig.started) << c.unlock;
        // Written on the template before Init copies it. A locked card never writes its count, so
        // the marker is still there afterwards; an unlocked one replaces it.
        rig.card->_numText->SetText("<untouched>");
        if (c.unlocked) {
            rig.inventory.SetUnlocked("Homing");
        }
        // Every case owns the same 12500 rounds, so a locked card stays locked and hides its count
        // however many there are. The unlocked card shortens the number to "12.5K".
        rig.Give("Homing", 12500);
        rig.view->Init();
        AmmoInventoryItemViewBase* card = rig.Card("Homing");
        ASSERT_NE(card, nullptr) << c.unlock;
        EXPECT_EQ(card->State(), c.state) << c.unlock;
        EXPECT_EQ(InventoryRig::Shown(card->_unlockedViews), c.state == ViewState::Enabled) << c.unlock;
        EXPECT_EQ(InventoryRig::Shown(card->_lockedViews), c.state != ViewState::Enabled) << c.unlock;
        EXPECT_EQ(InventoryRig::Text(card->_numText), c.count) << c.unlock;
        const std::string lockText = InventoryRig::Text(card->_lockedText);
        if (std::string(c.lockText) == "*") {
            EXPECT_NE(lockText, "") << c.unlock;
        } else {
            EXPECT_EQ(lockText, c.lockText) << c.unlock;
        }
    }
}

// Init leaves a disabled type without rounds out, while Build takes the list it is given and makes
// a card for it. That card shows its locked views but no requirement text, although the unlock
// section asks for rank 3.
TEST(AmmoInventoryView, AnAmmunitionStillToComeIsAComingSoonCardOnlyWhereAListAsksForIt) {
    InventoryRig rig({{"Homing", Rank(2)}, {"Scattered", Rank(3), true, false}});
    ASSERT_TRUE(rig.started);
    rig.view->Init();
    EXPECT_EQ(rig.view->ShownAmmo(), (std::vector<std::string>{"Homing"}));
    using Pellan::PellanKeltaIntegration::Load::AmmoConfigData;
    AmmoConfigData scattered;
    scattered.AmmoType = "Scattered";
    rig.view->Build(std::vector<AmmoConfigData>{scattered});
    ASSERT_NE(rig.Card("Scattered"), nullptr);
    EXPECT_EQ(rig.Card("Scattered")->State(), ViewState::ComingSoon);
    EXPECT_TRUE(InventoryRig::Shown(rig.Card("Scattered")->_lockedViews));
    EXPECT_EQ(InventoryRig::Text(rig.Card("Scattered")->_lockedText), "");
}

TEST(AmmoInventoryView, FillersMakeUpTheSetNumberOfPlacesAfterEveryRebuild) {
    struct Case {
        int32_t fillTo;
        int cards;
        size_t fillers;
    };
    // The fillers expected are the places minus the cards, never below zero: 6 - 4 = 2, seven
    // cards in six places need none, zero places need none, and no cards in four places need 4.
    for (const Case& c : {Case{6, 4, 2}, Case{6, 7, 0}, Case{0, 3, 0}, Case{4, 0, 4}}) {
        std::vector<Ammo> ammo;
        for (int i = 0; i < c.cards; ++i) {
            ammo.push_back({"Ammo" + std::to_string(i), Rank(i + 1)});
        }
        InventoryRig rig(ammo);
        ASSERT_TRUE(rig.started);
        rig.view->_fillToAmount = c.fillTo;
        rig.view->Init();
        EXPECT_EQ(rig.view->ShownAmmo().size(), static_cast<size_t>(c.cards));
        EXPECT_EQ(rig.view->FillerCount(), c.fillers) << c.fillTo << " places, " << c.cards << " cards";
        // A vehicle unlock rebuilds the list: the old fillers go, as many come.
        const std::vector<engine::Ref<engine::GameObject>> before = rig.view->_fillers;
        rig.bus->Fire(Core::VehicleUnlockedSignal("Boat"));
        // Destroyed objects go at the end of a frame, so without this step the old references
        // would still be set and the old fillers counted as well.
        rig.Step();
        EXPECT_EQ(rig.view->FillerCount(), c.fillers);
        for (const engine::Ref<engine::GameObject>& old : before) {
            EXPECT_EQ(old.Get(), nullptr) << "an old filler is left";
        }
        EXPECT_EQ(rig.FillersUnderView(), c.fillers) << c.fillTo << " places, " << c.cards << " cards";
        EXPECT_EQ(rig.view->ShownAmmo().size(), static_cast<size_t>(c.cards));
    }
}

// Four openings must end with the same objects and subscriptions as one. The third place adds a
// filler, so the children are counted by their card component and not by their number.
TEST(AmmoInventoryView, RebuildsReuseTheCardsAndListenOncePerView) {
    InventoryRig rig({{"Homing", Rank(2)}, {"Heavy", Rank(3)}});
    ASSERT_TRUE(rig.started);
    rig.view->_fillToAmount = 3;
    for (int opening = 0; opening < 4; ++opening) {
        rig.view->Init();
        rig.Step();
    }
    EXPECT_EQ(rig.view->SubscriptionCount(), 3u) << "the inventory, the unlocks and the vehicle unlocks, once each";
    size_t cards = 0;
    for (int i = 0; i < rig.view->transform()->childCount(); ++i) {
        if (rig.view->transform()->GetChild(i)->gameObject()->GetComponent<AmmoInventoryItemViewBase>()) {
            ++cards;
        }
    }
    EXPECT_EQ(cards, 2u);
    EXPECT_EQ(rig.card->_rewardReceiver->OnReceivedReward().HandlerCount(), 0u) << "the template listens to nothing";
    // One handler after four initialisations: setting up a reused card again does not make it
    // listen twice.
    EXPECT_EQ(rig.Card("Homing")->_rewardReceiver->OnReceivedReward().HandlerCount(), 1u);
}

TEST(AmmoInventoryView, CountsFollowTheInventoryButHoldWhileTheRewardsIconsFly) {
    InventoryRig rig({{"Homing", Rank(2)}, {"Heavy", Rank(3)}});
    ASSERT_TRUE(rig.started);
    // Unlocked before Init, because only an enabled card shows and follows its count.
    rig.inventory.SetUnlocked("Homing");
    rig.Give("Homing", 10);
    rig.view->Init();
    AmmoInventoryItemViewBase* homing = rig.Card("Homing");
    ASSERT_NE(homing, nullptr);
    EXPECT_EQ(InventoryRig::Text(homing->_numText), "10");
    rig.Give("Homing", 5);
    EXPECT_EQ(InventoryRig::Text(homing->_numText), "15");

    // The order is the point here: the reward is announced first, which makes the card wait, then
    // the rounds arrive, and the received signal releases the count.
    auto reward = std::make_shared<Meta::Shop::AmmoReward>("Homing", 20);
    rig.bus->Fire(Core::WillSendDoobersSignal(reward));
    ASSERT_TRUE(homing->_rewardReceiver->WillReceive());
    rig.Give("Homing", 20);
    // Longer than the 37 frames the released count gets below, so an unchanged label means it is
    // held back and not merely slow.
    rig.Step(40);
    EXPECT_EQ(InventoryRig::Text(homing->_numText), "15") << "the icons are still on their way";
    // The card already knows its target, 15 + 20 = 35, while the label still reads 15.
    EXPECT_EQ(homing->FinalAmount(), 35);
    rig.bus->Fire(Core::DoobersReceivedSignal(reward));
    // The target counts as written at once; only the label takes time to run up to it.
    EXPECT_EQ(homing->WrittenAmount(), 35);
    rig.Step(12);
    const std::string midway = InventoryRig::Text(homing->_numText);
    EXPECT_NE(midway, "15");
    EXPECT_NE(midway, "35") << "still counting after a fifth of a second";
    // Together with the 12 frames above this makes 37, a little over 0.6 seconds, by which time
    // the count has to be finished.
    rig.Step(25);
    EXPECT_EQ(InventoryRig::Text(homing->_numText), "35");

    // A locked card and an ammunition without a card ignore the inventory.
    AmmoInventoryItemViewBase* heavy = rig.Card("Heavy");
    ASSERT_NE(heavy, nullptr);
    // Heavy was never unlocked, so any write to its count would replace this marker.
    heavy->_numText->SetText("<untouched>");
    rig.Give("Heavy", 4);
    rig.Give("NoCard", 4);
    rig.bus->Fire(Meta::AmmoUnlockedSignal{"NoCard"});
    EXPECT_EQ(InventoryRig::Text(heavy->_numText), "<untouched>");
}

TEST(AmmoInventoryView, AnUnlockSwitchesItsCardOnWithACountOfZeroUntilTheNextChange) {
    InventoryRig rig({{"Homing", Rank(2)}, {"Heavy", Rank(3)}});
    ASSERT_TRUE(rig.started);
    rig.Give("Heavy", 3);
    rig.view->Init();
    AmmoInventoryItemViewBase* heavy = rig.Card("Heavy");
    ASSERT_NE(heavy, nullptr);
    ASSERT_EQ(heavy->State(), ViewState::UnlockRequired);
    // This records the unlock with the player but leaves the card alone; the signal on the next
    // line is what switches it on.
    rig.inventory.SetUnlocked("Heavy");
    rig.bus->Fire(Meta::AmmoUnlockedSignal{"Heavy"});
    EXPECT_EQ(heavy->State(), ViewState::Enabled);
    EXPECT_TRUE(InventoryRig::Shown(heavy->_unlockedViews));
    EXPECT_EQ(InventoryRig::Text(heavy->_lockedText), "");
    // Zero although three rounds are owned: the signal does not bring the count. The next change
    // writes the whole total, 3 + 2 = 5.
    EXPECT_EQ(InventoryRig::Text(heavy->_numText), "0");
    rig.Give("Heavy", 2);
    EXPECT_EQ(InventoryRig::Text(heavy->_numText), "5");
    EXPECT_EQ(rig.Card("Homing")->State(), ViewState::UnlockRequired) << "the other card stays as it was";
}

// An id that differs in case, or that no card shows, must leave the other card dark.
TEST(AmmoInventoryView, TheHighlightLightsTheNewAmmunitionsCardOnly) {
    InventoryRig rig({{"Homing", Rank(2)}, {"Heavy", Rank(3)}});
    ASSERT_TRUE(rig.started);
    rig.view->Init();
    rig.view->HighlightUnlock("Heavy");
    EXPECT_TRUE(rig.Card("Heavy")->highlightUnlock->activeSelf());
    EXPECT_FALSE(rig.Card("Homing")->highlightUnlock->activeSelf());
    rig.view->HighlightUnlock("heavy");
    EXPECT_FALSE(rig.Card("Homing")->highlightUnlock->activeSelf()) << "ids compare exactly";
    rig.view->HighlightUnlock("Unknown");

    // Rebuilt in another order, the reused cards keep no light of the
    // ammunition they showed before; the same ammunition keeps its own.
    using Pellan::PellanKeltaIntegration::Load::AmmoConfigData;
    AmmoConfigData homing;
    homing.AmmoType = "Homing";
    AmmoConfigData heavy;
    heavy.AmmoType = "Heavy";
    // Swaps the order. The first card showed Homing and now shows Heavy, and the second, which was
    // lit for Heavy, now shows Homing and has to go dark.
    rig.view->Build(std::vector<AmmoConfigData>{heavy, homing});
    ASSERT_EQ(rig.view->ShownAmmo(), (std::vector<std::string>{"Heavy", "Homing"}));
    EXPECT_FALSE(rig.Card("Homing")->highlightUnlock->activeSelf()) << "the light stays with no other card";
    rig.view->HighlightUnlock("Heavy");
    // The same order again, so the lit card keeps its ammunition and with it its light.
    rig.view->Build(std::vector<AmmoConfigData>{heavy, homing});
    EXPECT_TRUE(rig.Card("Heavy")->highlightUnlock->activeSelf());
}

// Two outcomes are told apart: with premium ammunition off the object stays but is inactive, while
// a compact placement without the compact inventory is destroyed. Neither may make a card first.
TEST(AmmoInventoryView, TheSwitchesHideOrRemoveTheViewBeforeAnyCardIsMade) {
    using Bed = Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
    struct Case {
        const char* what;
        std::function<void(Bed&)> configure;
        bool screenCompatible;
        bool kept;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"as shipped", {}, true, true, true},
        {"premium ammunition off", [](Bed& bed) { bed.SetVariable("AmmoConfiguration", "PremiumTorpedoesActive", "false"); },
         true, true, false},
        {"a compact placement without the compact inventory", {}, false, false, false},
        {"a compact placement with the compact inventory",
         [](Bed& bed) { bed.SetVariable("TopPanelConfiguration", "CompactAmmoInventory", "true"); }, false, true, true},
    };
    for (const Case& c : cases) {
        InventoryRig rig({{"Homing", Rank(2)}}, c.configure);
        ASSERT_TRUE(rig.started) << c.what;
        rig.view->_isScreenCompatible = c.screenCompatible;
        engine::GameObject* object = rig.view->gameObject();
        // This reference reads null once the object is destroyed. The raw pointer beside it is
        // used only in cases where the object is kept.
        const engine::Ref<engine::GameObject> kept(object);
        kit::LogCapture log;
        rig.view->Init();
        // Read before the step, because the view may be gone once the frame has ended.
        const size_t cards = rig.view->_items.size();
        EXPECT_EQ(cards, c.shown ? 1u : 0u) << c.what;
        rig.Step();
        EXPECT_EQ(kept.Get() != nullptr, c.kept) << c.what;
        if (c.kept) {
            EXPECT_EQ(object->activeSelf(), c.shown) << c.what;
        }
        // Hiding or removing the view is a normal outcome and must not be logged as an error.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << c.what;
    }
}

} // namespace
} // namespace Game::Menus::AmmoInventoryView_test
