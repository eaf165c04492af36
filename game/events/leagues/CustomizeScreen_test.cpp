/*
 * Tests the skin selection screen against a fake service, with three skins of which "arctic" is
 * locked by a league. The fixture starts a project container and a scene container below it,
 * instantiates the registered template through the injector, swaps in its own skin list and
 * initialises the screen. The tests then click the preview buttons or fire the skin signal
 * directly, and check the selected id, the visible parts and what reached the service.
 */
#include "game/events/leagues/CustomizeScreen.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/SceneInjector.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/ui/UITransition.h"
#include "game/events/leagues/CustomizeManager.h"
#include "game/events/leagues/LeagueAsset.h"
#include "game/events/leagues/SkinProvider.h"
#include "game/events/leagues/SkinSelector.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Leagues::CustomizeScreen_test {
namespace {

using Core::PKSceneContext;
using Core::SceneContextType;

// One frame at 60 frames per second, about 0.0167 seconds.
constexpr float kFrame = 1.0f / 60.0f;

// The customize service as a league would answer it: one skin locked behind
// a league, every application noted.
class FakeCustomizeManager final : public ICustomizeManager {
public:
    std::string GetCurrentSkinID() const override { return current; }
    const LeagueAsset* GetLockedByLeague(const std::string& skinId) const override {
        const auto found = locked.find(skinId);
        // The pointer leads into the map, so it holds only while the entry exists. An id without
        // an entry counts as not locked.
        return found == locked.end() ? nullptr : &found->second;
    }
    void SetSkin(const std::string& skinId) override { applied.push_back(skinId); }

    std::string current = "default";
    std::map<std::string, LeagueAsset> locked;
    std::vector<std::string> applied;
};

// The screen over a project container and the menu scene's container, whose
// bus carries the skin signal.
class SkinSelection : public ::testing::Test {
protected:
    SkinSelection() {
        LeagueAsset silver;
        silver.leagueTitle = "league_silver";
        silver.leagueIcon = "icon_silver";
        customize.locked.emplace("arctic", silver);
        kit::SignalBusInstaller::Install(project);
        project.BindInstance<ICustomizeManager>(customize);
        project.Start();
        PKSceneContext::InitSceneContext(project, SceneContextType::Project);
        meta = project.CreateSubContainer("Level_0");
        // The screen subscribes only to a declared signal; without this step a press would leave
        // the selection as it was.
        Core::MetaSignals::DeclareSignals(*meta);
        meta->Start();
        PKSceneContext::InitSceneContext(*meta, SceneContextType::Meta);

        CustomizeScreen::RegisterTemplate(engine);
        // Instantiating through the injector is what gives the screen the fake service bound in
        // the project container.
        engine::GameObject* object = Core::SceneInjector::InstantiatePrefab(project, CustomizeScreen::TemplateName);
        screen = object->GetComponent<CustomizeScreen>();
        auto skins = std::make_shared<SkinProvider>();
        skins->Skins = {{"default", "preview_default"}, {"arctic", "preview_arctic"}, {"gold", "preview_gold"}};
        // The list has to be replaced before the first opening, because that is when the selectors
        // are built from it.
        screen->skins = skins;
        screen->InitScreen();
    }
    ~SkinSelection() override {
        // The contexts are registered outside the fixture, so both containers are taken out before
        // the members that own them are destroyed.
        PKSceneContext::RemoveContainer(*meta);
        PKSceneContext::RemoveContainer(project);
    }

    void Open() {
        // A fatal assertion in a helper leaves only the helper: a failed opening is reported, but
        // the test body goes on.
        ASSERT_TRUE(screen->Open(nullptr, {}));
        engine.Tick(kFrame);
    }
    // Clicks the real button of the first selector with this id, so the path through the signal
    // bus is tested too.
    void Press(const std::string& skinId) {
        for (SkinSelector* selector : screen->Selectors()) {
            if (selector->SkinID() == skinId) {
                selector->Button()->onClick.Invoke();
                return;
            }
        }
        ADD_FAILURE() << "no selector for " << skinId;
    }
    bool ApplyShown() const { return screen->applyButton->gameObject()->activeSelf(); }
    bool LockedShown() const { return screen->lockedGroup->activeSelf(); }

    engine::Engine engine;
    FakeCustomizeManager customize;
    kit::DiContainer project{"Project"};
    std::unique_ptr<kit::DiContainer> meta;
    CustomizeScreen* screen = nullptr;
};

TEST_F(SkinSelection, OpeningShowsOneSelectorPerSkinAndSelectsTheCurrentOne) {
    Open();
    std::vector<std::string> shown;
    for (SkinSelector* selector : screen->Selectors()) {
        shown.push_back(selector->SkinID());
        EXPECT_TRUE(selector->gameObject()->activeSelf());
    }
    // The comparison covers the order as well as the ids: selectors must follow the skin list.
    EXPECT_EQ(shown, (std::vector<std::string>{"default", "arctic", "gold"}));
    EXPECT_FALSE(screen->selectorTemplate->gameObject()->activeSelf()) << "the template itself is hidden";
    EXPECT_EQ(screen->SelectedSkinID(), "default");
    EXPECT_FALSE(ApplyShown()) << "the current skin needs no applying";
    EXPECT_FALSE(LockedShown());
}

TEST_F(SkinSelection, APressedPreviewSelectsItsSkinAndShowsApplyOrTheLeagueThatLocksIt) {
    Open();
    Press("arctic");
    EXPECT_EQ(screen->SelectedSkinID(), "arctic");
    EXPECT_TRUE(LockedShown());
    EXPECT_FALSE(ApplyShown());
    // The title key itself appears in the expected text, since no translation for it is set up
    // here.
    EXPECT_EQ(screen->lockedTitle->text(), "unlocks at league_silver league");
    EXPECT_EQ(screen->lockedIcon->spriteName(), "icon_silver");

    // "gold" has no entry in the locked map, so the group shown for "arctic" must disappear and
    // apply must come back.
    Press("gold");
    EXPECT_FALSE(LockedShown());
    ASSERT_TRUE(ApplyShown());
    screen->applyButton->onClick.Invoke();
    // A single entry also proves that selecting "arctic" and "gold" did not apply them by itself.
    EXPECT_EQ(customize.applied, std::vector<std::string>{"gold"});

    // An id no skin carries selects the first skin.
    meta->Resolve<kit::SignalBus>().Fire(Core::MetaSignals::SelectSkinSkignal("gone"));
    EXPECT_EQ(screen->SelectedSkinID(), "default");
    // The fallback skin "default" is also the current one, so apply is hidden again.
    EXPECT_FALSE(ApplyShown());
}

TEST_F(SkinSelection, ReopeningReplacesTheSelectorsAndStartsFromTheCurrentSkin) {
    Open();
    Press("gold");
    // These pointers serve only for comparison and must not be followed after reopening, which
    // destroys their objects.
    const std::vector<SkinSelector*> first = screen->Selectors();
    screen->Close({});
    engine.Tick(kFrame);
    // The skin pressed before becomes the current one, so the reopened screen must select it and
    // keep apply hidden.
    customize.current = "gold";
    Open();
    EXPECT_EQ(screen->Selectors().size(), 3u);
    for (SkinSelector* selector : screen->Selectors()) {
        for (SkinSelector* old : first) {
            EXPECT_NE(selector, old) << "the previous opening's selectors are gone";
        }
    }
    EXPECT_EQ(screen->SelectedSkinID(), "gold");
    EXPECT_FALSE(ApplyShown());
    // A closed screen no longer follows the presses.
    screen->Close({});
    engine.Tick(kFrame);
    meta->Resolve<kit::SignalBus>().Fire(Core::MetaSignals::SelectSkinSkignal("arctic"));
    // "arctic" is a known skin and would be selected if the subscription were still there;
    // OnClosed has disposed of it.
    EXPECT_EQ(screen->SelectedSkinID(), "gold");
}

} // namespace
} // namespace Game::Leagues::CustomizeScreen_test
