/*
 * Runs the screen crawler against screens built in code and checks its report, first on tables
 * that should pass, then on tables or screens with one fault each. A test registers screen
 * templates on the stage, starts it, and hands the stage to the crawler with a table of entries;
 * the crawler then drives the stage through its scene, step and fake-answer calls. Templates have
 * to be added before the start, because the frame is built from the settings they are written
 * into. What the taps did comes back through locals the button actions capture, and through the
 * records the stage keeps of entered scenes and faked outcomes.
 */
#include "game/startup/testing/ScreenCrawler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::testing::ScreenCrawler_test {
namespace {

using Lumarth::UIFramework::ScreenType;
using Lumarth::UIFramework::UIFrame;

// A screen built in code for these tests: its buttons, named as editor
// fields are, each with what a tap does; a close it may ignore and a block
// it may leave when it has closed.
class FixtureScreen : public Lumarth::UIFramework::UIScreen<> {
public:
    using Action = std::function<void(FixtureScreen&)>;

    // Filled on the template by the stage and read by OnCreated on the instance. An empty action
    // is allowed: the button exists and can be tapped, but gets no listener.
    std::vector<std::pair<std::string, Action>> buttons;
    // Makes Close return without starting anything, so the completion callback is dropped as well
    // and the screen stays Opened.
    bool ignoresClose = false;
    bool blocksWhenClosed = false;

    ScreenType GetScreenType() const override { return ScreenType::Panel; }
    void Close(std::function<void()> onTransitionCompleteCallback) override {
        if (!ignoresClose) {
            UIScreen<>::Close(std::move(onTransitionCompleteCallback));
        }
    }
    // Dereferences the lookup unchecked, so it may be called only while the screen sits under a
    // UIFrame.
    UIFrame& Frame() { return *gameObject()->GetComponentInParent<UIFrame>(); }
    // A block held for something outside the screen (a store's answer).
    void Block() { Frame().RequestUIInteractionBlock(&_waitingFor); }

protected:
    // Listeners live on the instance: a template's are not copied.
    void OnCreated() override {
        // Matches by name among direct children only. Names should differ within a screen: with
        // two entries of one name, both actions would be attached to both buttons.
        for (auto& [name, action] : buttons) {
            for (engine::Transform* child : transform()->children()) {
                if (child->name() == name && action) {
                    // The listener takes its own copy of the action, so it does not depend on the
                    // list staying unchanged.
                    child->gameObject()->GetComponent<engine::Button>()->onClick.AddListener(
                        [this, act = action] { act(*this); });
                }
            }
        }
    }
    // Takes the block after the close has gone through, so the screen counts as closed and the
    // block is the only thing left behind.
    void OnClosed() override {
        if (blocksWhenClosed) {
            Block();
        }
    }

private:
    // Only its address is used, as the identity of the block's holder; the value is never read.
    // Each screen instance therefore counts as a separate holder.
    int _waitingFor = 0;
};

// The fixture classes are separate types because a template's name comes from its type, and crawl
// entries and frame lookups go by type too.
class ShopScreen final : public FixtureScreen {};
class ProfileScreen final : public FixtureScreen {};
class OfferPopup final : public FixtureScreen {
public:
    ScreenType GetScreenType() const override { return ScreenType::Popup; }
};

// The shipped layers with fixture screens in them, the UI manager over the
// frame, 1/60 s frames: a stage without the rest of the game.
struct FixtureStage final : ICrawlStage {
    // Declared first so that it is destroyed last: members go in reverse order, so the container
    // with the UI manager is torn down before the settings and the engine.
    engine::Engine engine;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    // This and the UI manager pointer are borrowed, and null until Start has run.
    UIFrame* frame = nullptr;
    Core::UIManager* ui = nullptr;
    std::vector<std::string> entered;
    // The outcomes from the latest Fake call. Button actions read them during a tap to see what
    // the crawler has set at that moment.
    CrawlOutcomes faking;

    // A template of the class in the layer, its buttons one above the other.
    template <class TScreen>
    void Add(const std::string& layer, std::vector<std::pair<std::string, FixtureScreen::Action>> buttons,
             std::function<void(FixtureScreen&)> setUp = {}) {
        // The class's simple name serves as the prefab name, which is why expected paths and dumps
        // contain "ShopScreen(Clone)".
        const std::string name = Lumarth::UIFramework::ScreenTypeSimpleName(typeid(TScreen));
        // Captures copies, so the builder does not rely on the arguments of Add still being alive
        // when it runs.
        engine.Prefabs().Register(name, [buttons, setUp](engine::GameObject& root) {
            auto* rect = root.AddComponent<engine::RectTransform>();
            rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
            rect->SetSizeDelta(engine::Vector2(0.0f));
            auto* screen = root.AddComponent<TScreen>();
            screen->buttons = buttons;
            // Buttons are 150 high and placed 200 apart, which leaves a gap of 50 so that a tap
            // cannot land on a neighbour. Five buttons sit at 600, 400, 200, 0 and -200; a seventh
            // would reach -600, where AddNameField puts its field.
            float y = 600.0f;
            for (const auto& [buttonName, action] : buttons) {
                engine::Button* button = engine::UiFactory::CreateButton(buttonName, root.transform());
                button->rectTransform()->SetSizeDelta(engine::Vector2(400.0f, 150.0f));
                button->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, y));
                y -= 200.0f;
            }
            // Runs last, so the set-up can look up the buttons made above and change them, as the
            // disabled-button case does.
            if (setUp) {
                setUp(*screen);
            }
        });
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = engine.Prefabs().Get(name);
        // The layer is found by name. If none matches, the prefab is still registered but the
        // screen belongs to no layer.
        for (Lumarth::UIFramework::LayerInfo& registered : settings->layers) {
            if (registered.Name == layer) {
                registered.Screens.push_back(info);
            }
        }
    }

    // Call once, after the last Add. Signals and bindings are all in place before the container
    // starts, and the UI manager is resolved only after that. The closing step gives the new UI
    // one frame before a crawl begins.
    void Start() {
        frame = settings->BuildUIFrame();
        kit::SignalBusInstaller::Install(*project);
        Core::ProjectSignals::DeclareSignals(*project);
        project->BindInstance(*frame);
        project->BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        project->Start();
        ui = &project->Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        Step();
    }

    // Loads nothing: it notes the scene's name and reports success, leaving the error text
    // untouched. The tests read the order of scenes from this list.
    bool Enter(const CrawlScene& scene, std::string&) override {
        entered.push_back(scene.Name());
        return true;
    }
    // A fixed step instead of real time, so limits counted in frames give the same result on a
    // slow machine; 60 steps are one second of engine time.
    void Step() override { engine.Tick(1.0f / 60.0f); }
    UIFrame* Frame() override { return frame; }
    Core::UIManager* Ui() override { return ui; }
    void Fake(const CrawlOutcomes& outcomes) override { faking = outcomes; }
};

// Quick limits: a hang shows in a tenth of the real crawl's frames.
constexpr CrawlLimits Quick{60, 120, 60};

const std::string Panels = Core::GameUISettings::PanelLayer;
const std::string Popups = Core::GameUISettings::PopupLayer;

// The shop's buttons cover a plain tap, a tap that closes the screen, one that opens a popup, one
// that depends on a faked answer, and one that must not be tapped. The last logs an error, so
// tapping it would fail the crawl.
TEST(ScreenCrawler, TapsEveryButtonOfEveryScreenAndPassesACleanTable) {
    FixtureStage stage;
    int okTaps = 0;
    std::vector<bool> skippedVideo;
    stage.Add<ShopScreen>(Panels, {
                                      {"_buttonOk", [&okTaps](FixtureScreen&) { ++okTaps; }},
                                      {"_buttonClose", [](FixtureScreen& s) { s.UI_Close(); }},
                                      {"_buttonOffer", [](FixtureScreen& s) { s.Frame().Open<OfferPopup>(); }},
                                      {"_buttonWatch",
                                       [&](FixtureScreen&) {
                                           // Compared during the tap, because by the end of the
                                           // crawl the fake has been withdrawn.
                                           skippedVideo.push_back(stage.faking.rewardedVideo ==
                                                                  backends::RewardedOutcome::Skipped);
                                       }},
                                      {"_buttonPlay", [](FixtureScreen&) { kit::Log::Error("a mission started"); }},
                                  });
    stage.Add<OfferPopup>(Popups, {{"_buttonClose", [](FixtureScreen& s) { s.UI_Close(); }}});
    stage.Start();

    const LevelIdentifier level(900, LevelType::Regular);
    // The level entry is listed before the title entry on purpose: the expectations below want the
    // title scene entered first, so table order alone would fail them.
    const std::vector<CrawlEntry> table{
        CrawlEntry::Of<ShopScreen>(CrawlScene::Level(level))
            .Faking({.rewardedVideo = backends::RewardedOutcome::Skipped})
            .LeavingAlone("ShopScreen/_buttonPlay", "starts a mission"),
        CrawlEntry::Of<OfferPopup>(CrawlScene::Title()),
    };
    const CrawlReport report = ScreenCrawler(stage, Quick).Crawl(table);

    EXPECT_TRUE(report.Passed()) << report.Text();
    EXPECT_EQ(stage.entered, (std::vector<std::string>{"the title scene", "Level_900"})) << "the title scene first";
    // The shop counts 4 because one of its five buttons is left alone. The popup comes first since
    // its entry belongs to the title scene.
    EXPECT_EQ(report.crawled, (std::vector<std::pair<std::string, int>>{{"OfferPopup", 1}, {"ShopScreen", 4}}));
    EXPECT_EQ(okTaps, 1);
    EXPECT_EQ(skippedVideo, std::vector<bool>{true}) << "the entry's fake answers hold while its screen is tapped";
    // Only Fake writes this member, so an empty value here means the crawler called it again after
    // the shop's entry.
    EXPECT_FALSE(stage.faking.Any()) << "and are given back afterwards";
    EXPECT_FALSE(stage.frame->IsOpen<ShopScreen>());
    EXPECT_FALSE(stage.frame->IsOpen<OfferPopup>()) << "what a tap opened is closed again";
}

// A name field below the screen's buttons.
void AddNameField(FixtureScreen& screen) {
    // The name is the second half of the path an entry types into, as in
    // "ProfileScreen/_nameField", so renaming it means changing those paths.
    engine::InputField* field = engine::UiFactory::CreateInputField("_nameField", screen.transform(), "Name");
    field->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, -600.0f));
}

// One screen relies on the crawler's default text and the other on the text from its entry.
TEST(ScreenCrawler, TypesIntoEveryTextFieldOnTheKeyboardAndEndsItsEditing) {
    FixtureStage stage;
    stage.Add<ShopScreen>(Panels, {{"_buttonOk", nullptr}}, AddNameField);
    stage.Add<ProfileScreen>(Panels, {}, AddNameField);
    stage.Start();
    const std::vector<CrawlEntry> table{
        CrawlEntry::Of<ShopScreen>(CrawlScene::Title()),
        CrawlEntry::Of<ProfileScreen>(CrawlScene::Title()).Typing("ProfileScreen/_nameField", "Nemo"),
    };
    const CrawlReport report = ScreenCrawler(stage, Quick).Crawl(table);

    EXPECT_TRUE(report.Passed()) << report.Text();
    // Fields count like buttons: the shop has one button and one field, making 2, and the profile
    // has only its field. The shop's button counts although it has no action.
    EXPECT_EQ(report.crawled, (std::vector<std::pair<std::string, int>>{{"ShopScreen", 2}, {"ProfileScreen", 1}}));
    // Reads the text after the crawl. A missing screen or field yields a marker string, so the
    // test fails with a readable mismatch instead of a null dereference.
    const auto typed = [&stage](const std::type_info& type) {
        auto* screen = stage.frame->GetScreen(type);
        auto* field = screen ? screen->GetComponentInChildren<engine::InputField>(true) : nullptr;
        return field ? field->text() : std::string("(no field)");
    };
    EXPECT_EQ(typed(typeid(ShopScreen)), "crawl") << "the crawl's own text";
    EXPECT_EQ(typed(typeid(ProfileScreen)), "Nemo") << "the entry's text";
}

TEST(ScreenCrawler, AnEntrysVariantsCrawlTheScreenAgainEachOverItsOwnProperties) {
    FixtureStage stage;
    stage.Add<OfferPopup>(Popups, {{"_buttonClose", [](FixtureScreen& s) { s.UI_Close(); }}});
    stage.Start();
    std::vector<std::string> made;
    // Builds a properties factory that records its name whenever it is called and returns null
    // properties. The recorded list thus shows how often, and in what order, the crawler asked for
    // properties.
    auto factory = [&made](std::string name) {
        return [&made, name]() -> CrawlEntry::Properties {
            made.push_back(name);
            return nullptr;
        };
    };
    const std::vector<CrawlEntry> table{CrawlEntry::Of<OfferPopup>(CrawlScene::Title())
                                            .With(factory("own"))
                                            .Over("the first control", factory("first"))
                                            .Over("the second control", factory("second"))};
    const CrawlReport report = ScreenCrawler(stage, Quick).Crawl(table);

    EXPECT_TRUE(report.Passed()) << report.Text();
    // The entry's own run keeps the plain screen name; a variant's run adds "over" and the
    // variant's label, so failures can be told apart.
    EXPECT_EQ(report.crawled, (std::vector<std::pair<std::string, int>>{{"OfferPopup", 1},
                                                                        {"OfferPopup over the first control", 1},
                                                                        {"OfferPopup over the second control", 1}}));
    // One open to list the buttons, one per button tapped.
    EXPECT_EQ(made, (std::vector<std::string>{"own", "own", "first", "first", "second", "second"}));
}

// One fault each, in a screen or a table; the failure it must give.
struct FaultCase {
    // Becomes the end of the gtest name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    // Called before the stage starts, while templates can still be added.
    std::function<void(FixtureStage&)> screens;
    // A function, so the table is built inside the running test, after the stage has started.
    std::function<std::vector<CrawlEntry>()> table;
    const char* screen;
    const char* button; // the end of the failing button's path; empty for the screen
    const char* what;
    const char* dumpShows; // what the UI dump of that moment shows
};

// The table for cases whose fault lies in the shop itself, or in another screen that this table
// leaves out.
std::vector<CrawlEntry> ShopOnly() {
    return {CrawlEntry::Of<ShopScreen>(CrawlScene::Title())};
}

class ScreenCrawlerFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ScreenCrawlerFault, FailsTheCrawlNamingScreenAndButton) {
    const FaultCase& fault = GetParam();
    FixtureStage stage;
    fault.screens(stage);
    stage.Start();
    const CrawlReport report = ScreenCrawler(stage, Quick).Crawl(fault.table());

    // Looked up by screen, text and button together; the assertion below stops the test before a
    // null result is used.
    const CrawlFailure* failure = report.Find(fault.screen, fault.what, fault.button);
    ASSERT_NE(failure, nullptr) << report.Text();
    // Later failures are allowed, since one fault can cause others, but the expected one has to
    // lead the report.
    EXPECT_EQ(report.failures.front().what, failure->what) << "the fault is the first thing said\n" << report.Text();
    std::string named = std::string(fault.screen) + ": ";
    if (*fault.button) {
        // The path is fixed to the shop in the panel layer, so a case that names a button must put
        // it directly under ShopScreen there.
        EXPECT_EQ(failure->button, std::string("[UIFrame]/PanelLayer/ShopScreen(Clone)/") + fault.button);
        // Rebuilds the start of the report line. A button fault reads "ShopScreen, button
        // '[UIFrame]/PanelLayer/ShopScreen(Clone)/_buttonBuy': ", a screen fault just "ShopScreen:
        // ".
        named = std::string(fault.screen) + ", button '" + failure->button + "': ";
    }
    EXPECT_NE(report.Text().find(named + failure->what), std::string::npos) << report.Text();
    EXPECT_NE(failure->dump.find(fault.dumpShows), std::string::npos) << failure->dump;
}

// The expected texts contain the frame counts from Quick, such as 120 for an unanswered tap and 60
// for a close, so changing those limits means changing the texts too.
INSTANTIATE_TEST_SUITE_P(
    ScreenCrawler, ScreenCrawlerFault,
    ::testing::Values(
        FaultCase{"AButtonThatLogsAnError",
                  [](FixtureStage& s) {
                      // The harmless first button shows that the error is charged to the button
                      // that caused it and not to the screen's first one.
                      s.Add<ShopScreen>(Panels, {{"_buttonOk", nullptr}, {"_buttonBuy", [](FixtureScreen&) {
                                                                              kit::Log::Error(
                                                                                  "The shop has no offer at slot 3");
                                                                          }}});
                  },
                  ShopOnly, "ShopScreen", "_buttonBuy", "logged an error: The shop has no offer at slot 3",
                  "ShopScreen(Clone) [Panel Opened]"},
        FaultCase{"AButtonThatThrows",
                  [](FixtureStage& s) {
                      // The exception is expected as a logged error with its what() text; it must
                      // not escape from the crawl.
                      s.Add<ShopScreen>(
                          Panels, {{"_buttonBuy", [](FixtureScreen&) { throw std::out_of_range("offer slot 3"); }}});
                  },
                  ShopOnly, "ShopScreen", "_buttonBuy", "logged an error: offer slot 3",
                  "ShopScreen(Clone) [Panel Opened]"},
        FaultCase{"ATapThatNeverReturns",
                  [](FixtureStage& s) {
                      // Blocks input until the store answers; it never does.
                      s.Add<ShopScreen>(Panels, {{"_buttonBuy", [](FixtureScreen& screen) { screen.Block(); }}});
                  },
                  ShopOnly, "ShopScreen", "_buttonBuy",
                  "the tap was not answered within 120 frames: input is still blocked (1 block holders, 0 before "
                  "the tap)",
                  "[UIFrame] [Canvas overlay order 10000 1080x1920 scale 1 layer UI] input-off\n  PanelLayer [Layer "
                  "Panel]\n    ShopScreen(Clone) [Panel Opened]"},
        FaultCase{"AScreenLeftOpen",
                  [](FixtureStage& s) {
                      // Without buttons, nothing but the close at the end can fail.
                      s.Add<ShopScreen>(Panels, {}, [](FixtureScreen& screen) { screen.ignoresClose = true; });
                  },
                  ShopOnly, "ShopScreen", "", "was left open: it did not close within 60 frames (still Opened)",
                  "ShopScreen(Clone) [Panel Opened]"},
        FaultCase{"AnInputBlockLeft",
                  [](FixtureStage& s) {
                      // The screen does close here, so the complaint is about the holder count,
                      // which went from 0 to 1.
                      s.Add<ShopScreen>(Panels, {}, [](FixtureScreen& screen) { screen.blocksWhenClosed = true; });
                  },
                  ShopOnly, "ShopScreen", "", "left an input block: 1 block holders (0 before)", "input-off"},
        FaultCase{"APopupTheTapOpenedThatStaysOpen",
                  [](FixtureStage& s) {
                      // The popup is what stays open, but the failure belongs to the shop's button
                      // whose tap opened it.
                      s.Add<ShopScreen>(
                          Panels, {{"_buttonOffer", [](FixtureScreen& screen) { screen.Frame().Open<OfferPopup>(); }}});
                      s.Add<OfferPopup>(Popups, {}, [](FixtureScreen& screen) { screen.ignoresClose = true; });
                  },
                  [] {
                      // Both screens need entries, or a missing entry would be reported as well.
                      // The shop stands first because the popup cannot close in its own run
                      // either, and the shop's failure has to lead the report.
                      return std::vector<CrawlEntry>{CrawlEntry::Of<ShopScreen>(CrawlScene::Title()),
                                                     CrawlEntry::Of<OfferPopup>(CrawlScene::Title())};
                  },
                  "ShopScreen", "_buttonOffer",
                  "left OfferPopup open: it did not close within 60 frames (still Opened)",
                  "OfferPopup(Clone) [Popup Opened]"},
        FaultCase{"AScreenWithoutAnEntry",
                  [](FixtureStage& s) {
                      s.Add<ShopScreen>(Panels, {});
                      // Registered but absent from the ShopOnly table, so the failure names this
                      // screen and not the shop.
                      s.Add<ProfileScreen>(Panels, {});
                  },
                  ShopOnly, "ProfileScreen", "", "is registered in PanelLayer but has no crawl entry", "PanelLayer"},
        FaultCase{"AnEntryWithoutAScreen", [](FixtureStage& s) { s.Add<ShopScreen>(Panels, {}); },
                  [] {
                      // The reverse of the case before: the profile has an entry but was never
                      // added to a layer.
                      return std::vector<CrawlEntry>{CrawlEntry::Of<ShopScreen>(CrawlScene::Title()),
                                                     CrawlEntry::Of<ProfileScreen>(CrawlScene::Title())};
                  },
                  "ProfileScreen", "", "has a crawl entry but no layer of the frame registers it", "PanelLayer"},
        FaultCase{"AButtonLeftAloneThatIsNotThere",
                  [](FixtureStage& s) {
                      // This one button is also the whole list of buttons that the expected
                      // message prints.
                      s.Add<ShopScreen>(Panels, {{"_buttonOk", nullptr}});
                  },
                  [] {
                      // A name to leave alone must match an existing button, so that renaming a
                      // button cannot quietly turn the exception into a dead line.
                      return std::vector<CrawlEntry>{CrawlEntry::Of<ShopScreen>(CrawlScene::Title())
                                                         .LeavingAlone("ShopScreen/_buttonPlay", "starts a mission")};
                  },
                  "ShopScreen", "",
                  "leaves alone 'ShopScreen/_buttonPlay', which it does not have (its buttons: ShopScreen/_buttonOk)",
                  "ShopScreen(Clone) [Panel Opened]"},
        FaultCase{"ATextTypedIntoAFieldThatIsNotThere",
                  [](FixtureStage& s) { s.Add<ShopScreen>(Panels, {{"_buttonOk", nullptr}}); },
                  [] {
                      // The mismatch is charged to the screen, with no button, because there is no
                      // field whose path could be given.
                      return std::vector<CrawlEntry>{
                          CrawlEntry::Of<ShopScreen>(CrawlScene::Title()).Typing("ShopScreen/_nameField", "Nemo")};
                  },
                  "ShopScreen", "", "types into 'ShopScreen/_nameField', which it does not have as an active text field",
                  "ShopScreen(Clone) [Panel Opened]"},
        FaultCase{"AFieldThatCannotBeEdited",
                  [](FixtureStage& s) {
                      s.Add<ShopScreen>(Panels, {}, [](FixtureScreen& screen) {
                          // The field has to be added first, since the lookup below dereferences
                          // what it finds.
                          AddNameField(screen);
                          screen.transform()
                              ->Find("_nameField")
                              ->gameObject()
                              ->GetComponent<engine::InputField>()
                              ->SetInteractable(false);
                      });
                  },
                  ShopOnly, "ShopScreen", "_nameField",
                  "the tap was refused: '[UIFrame]/PanelLayer/ShopScreen(Clone)/_nameField' is not interactable",
                  "_nameField [InputField disabled]"},
        FaultCase{"AButtonThatCannotBeTapped",
                  [](FixtureStage& s) {
                      // The button has no action because the tap should be refused before a
                      // listener could matter. Add has already created it when this set-up looks
                      // it up.
                      s.Add<ShopScreen>(Panels, {{"_buttonBuy", nullptr}}, [](FixtureScreen& screen) {
                          screen.transform()
                              ->Find("_buttonBuy")
                              ->gameObject()
                              ->GetComponent<engine::Button>()
                              ->SetInteractable(false);
                      });
                  },
                  ShopOnly, "ShopScreen", "_buttonBuy",
                  "the tap was refused: '[UIFrame]/PanelLayer/ShopScreen(Clone)/_buttonBuy' is not interactable",
                  "_buttonBuy [Button disabled]"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Game::testing::ScreenCrawler_test
