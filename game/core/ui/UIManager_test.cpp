/*
 * Exercises the manager against a real frame, container and signal bus, with small screens made
 * from prefabs in code. Each test builds its own UIRig, acts through the interface-typed calls or
 * by firing signals, and compares the names of the visible screens, the counts and the log. Time
 * moves only when a test steps the engine, so waits are counted in frames, and one popup has a
 * transition that the test finishes by hand. The groups cover start-up, resolving, refusals, the
 * navigation stack, the popup queue, input blocks, events and the game flow.
 */
#include "game/core/ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/ui/IAmmoInventoryScreen.h"
#include "game/core/ui/IArmoryScreen.h"
#include "game/core/ui/IDooberScreen.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/ScreenTypeNames.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UILayer.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Core::UIManager_test {
namespace {

using Lumarth::UIFramework::IScreen;
using Lumarth::UIFramework::LayerInfo;
using Lumarth::UIFramework::LayerType;
using Lumarth::UIFramework::OnScreenEvent;
using Lumarth::UIFramework::ScreenInfo;
using Lumarth::UIFramework::ScreenPropertiesBase;
using Lumarth::UIFramework::ScreenState;
using Lumarth::UIFramework::ScreenType;
using Lumarth::UIFramework::ScreenTypeFullName;
using Lumarth::UIFramework::UIScreenBase;
using Menus::TopPanelButtonState;
using Names = std::vector<std::string>;

// One step of 60 fps game time; the popup queue's first wait of 0.3 s is therefore 18 steps.
constexpr float kFrame = 1.0f / 60.0f;

// A properties class of its own, so that a screen expecting it can be handed plain
// ScreenPropertiesBase and refuse to open.
struct SectionProps : ScreenPropertiesBase {
    std::string tab;
};

// Screens of the rest of the game that only this test knows.
class IShopPanel : public virtual IScreen {};
class IRankUpPopup : public virtual IScreen {};
class IOfferPopup : public virtual IScreen {};
class IRatePopup : public virtual IScreen {};
class IConfirmPopup : public virtual IScreen {};
// No screen implements this one, so every operation that names it has to throw.
class INeverRegisteredPopup : public virtual IScreen {};
class IPickyPopup : public virtual IScreen {};

// Kind decides the manager's route (stack, frame or queue), TProps is the properties class the
// screen accepts, and TInterfaces are the names under which the type handler can find it.
template <ScreenType Kind, class TProps, class... TInterfaces>
class TestScreen : public Lumarth::UIFramework::UIScreen<TProps>, public TInterfaces... {
public:
    ScreenType GetScreenType() const override { return Kind; }
};

class TopHud final : public TestScreen<ScreenType::Panel, ScreenPropertiesBase, ITopPanelHUD> {
public:
    void SetBackButtonState(TopPanelButtonState state) override { backButton.push_back(state); }
    // Every state the HUD was given, in order, so tests can check both the latest one and that no
    // extra call was made.
    std::vector<TopPanelButtonState> backButton;
};
class MenuScreen final : public TestScreen<ScreenType::NavChild, ScreenPropertiesBase, IMenuScreen> {};
class DooberScreen final : public TestScreen<ScreenType::Panel, ScreenPropertiesBase, IDooberScreen> {};
// Two A/B variants of one interface.
class ArmoryScreen : public TestScreen<ScreenType::NavChild, SectionProps, IArmoryScreen> {
public:
    bool TestActive() const override { return active; }
    // Changed by tests on the template, not on an instance, because the choice between variants is
    // made from the templates.
    bool active = true;
};
// Derives from the first variant, so a cast to ArmoryScreen succeeds for both; tests compare
// typeid to tell them apart.
class ArmoryScreenB final : public ArmoryScreen {};
class AmmoScreen final : public TestScreen<ScreenType::NavChild, ScreenPropertiesBase, IAmmoInventoryScreen> {};
class MetaScreen final : public TestScreen<ScreenType::NavChild, ScreenPropertiesBase, IMetaScreen> {};
class ShopPanel final : public TestScreen<ScreenType::Panel, ScreenPropertiesBase, IShopPanel> {};
class RankUpPopup final : public TestScreen<ScreenType::Popup, ScreenPropertiesBase, IRankUpPopup> {};
class OfferPopup final : public TestScreen<ScreenType::Popup, ScreenPropertiesBase, IOfferPopup> {};
class RatePopup final : public TestScreen<ScreenType::Popup, ScreenPropertiesBase, IRatePopup> {};
class ConfirmPopup final : public TestScreen<ScreenType::Popup, ScreenPropertiesBase, IConfirmPopup> {};
// Opens only with its own properties.
class PickyPopup final : public TestScreen<ScreenType::Popup, SectionProps, IPickyPopup> {};

// A transition the test ends by hand.
class HeldTransition final : public Lumarth::UIFramework::UITransition {
public:
    // Keeps the callback instead of calling it, which holds the screen in Opening or Closing until
    // End runs.
    void AnimateOpen(engine::Transform*, std::function<void()> done) override { *_pending = std::move(done); }
    void AnimateClose(engine::Transform*, std::function<void()> done) override { *_pending = std::move(done); }
    void Abort() override { End(); }
    void End() {
        // The slot is emptied before the callback runs. A callback that starts another transition
        // can then store a new one without losing it, and a second End does nothing.
        if (auto done = std::exchange(*_pending, nullptr)) {
            done();
        }
    }

private:
    engine::Transient<std::function<void()>> _pending;
};

// The player data as far as the UI cares: a start-up source with the
// never-saved armory flag.
class StandInPlayerData final : public IRequireInit {
public:
    bool InitFinished() const override { return finished; }
    bool finished = false;
    bool showArmory = false;
};

// What the UI manager's own IInitializableAfter<DataManager> does once the
// data exists: the same call, one frame after the source.
class UIStartsAfterStandIn final : public IInitializableAfter<StandInPlayerData> {
public:
    void Inject(kit::DiContainer& container) { _ui = &container.Resolve<UIManager>(); }
    // Passes the flag itself by reference, as the manager's own OnInitFinishedFor does with the
    // real player data.
    void OnInitFinishedFor(StandInPlayerData& data) override { _ui->StartAfterPlayerData(data.showArmory); }

private:
    UIManager* _ui = nullptr;
};

// The defaults give a started UI with all screens. With throughStartup set, startAfterData has no
// effect, because the start-up framework makes the call.
struct RigOptions {
    bool withDoober = true;
    bool withMenu = true;
    bool startAfterData = true;  // call the data start-up at once
    bool throughStartup = false; // bind the initialisation framework and the stand-in source instead
};

// The project container with the frame and the UI manager, screens
// registered as the shipped settings would have them.
struct UIRig {
    // Declared first and so destroyed last, after the container and the settings.
    engine::Engine engine;
    Lumarth::UIFramework::UISettings settings;
    // Not owned by the container, which only gets the existing instance bound, so tests may still
    // look at the frame after resetting project.
    Lumarth::UIFramework::UIFrame* frame = nullptr;
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    kit::SignalBus* bus = nullptr;
    UIManager* ui = nullptr;
    bool showArmory = false;
    int navChanged = 0;
    // Declared after project, so it unsubscribes before the container and its signal bus go. A
    // test that resets project early has to dispose this first.
    kit::Disposable navListener;

    explicit UIRig(RigOptions options = {}) {
        LayerInfo panels;
        panels.Name = "PanelLayer";
        panels.LayerType = LayerType::Panel;
        ScreenInfo hud = Info<TopHud>("TopHud");
        // No instance exists until the first push opens the HUD. The GetScreen refusal cases rely
        // on this to get a null result.
        hud.LoadOnDemand = true;
        panels.Screens = {hud};
        if (options.withMenu) {
            panels.Screens.push_back(Info<MenuScreen>("Menu"));
        }
        if (options.withDoober) {
            panels.Screens.push_back(Info<DooberScreen>("Doober"));
        }
        // The order matters: with both variants active, or neither, the first registered one is
        // chosen.
        panels.Screens.push_back(Info<ArmoryScreen>("ArmoryA"));
        panels.Screens.push_back(Info<ArmoryScreenB>("ArmoryB"));
        panels.Screens.push_back(Info<AmmoScreen>("Ammo"));
        panels.Screens.push_back(Info<MetaScreen>("Meta"));
        panels.Screens.push_back(Info<ShopPanel>("Shop"));
        LayerInfo popups;
        popups.Name = "PopupLayer";
        popups.LayerType = LayerType::Popup;
        popups.Screens = {Info<RankUpPopup>("RankUp"), Info<OfferPopup>("Offer"), Info<RatePopup>("Rate"),
                          Info<ConfirmPopup>("Confirm", true), Info<PickyPopup>("Picky")};
        // Panels come before popups, so popup names are at the end of what Visible returns.
        settings.layers = {panels, popups};
        frame = settings.BuildUIFrame();

        kit::SignalBusInstaller::Install(*project);
        ProjectSignals::DeclareSignals(*project);
        project->BindInstance(*frame);
        if (options.throughStartup) {
            project->BindInterfacesAndSelfTo<InitializablesManager>().AsSingle();
            project->BindInterfacesAndSelfTo<StandInPlayerData, IRequireInit>().AsSingle();
            project->BindInterfacesAndSelfTo<UIManager, IRequireInit>().AsSingle().NonLazy();
            project->BindInterfacesAndSelfTo<UIStartsAfterStandIn, IInitializableAfter<StandInPlayerData>>().AsSingle();
        } else {
            project->BindInterfacesAndSelfTo<UIManager>().AsSingle().NonLazy();
        }
        // The rig does not call Inject or Initialize itself; the container has to have run both
        // before StartAfterPlayerData uses the handlers.
        project->Start();
        bus = &project->Resolve<kit::SignalBus>();
        ui = &project->Resolve<UIManager>();
        // Subscribed before the UI starts, so the count covers every navigation signal of the
        // test.
        navListener = bus->Subscribe<NavChildChangedSignal>([this] { ++navChanged; });
        if (options.startAfterData && !options.throughStartup) {
            ui->StartAfterPlayerData(showArmory);
        }
    }

    template <class TScreen> ScreenInfo Info(const std::string& name, bool held = false) {
        // held is captured by value because the registry may run the builder after Info has
        // returned.
        engine.Prefabs().Register(name, [held](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* screen = root.AddComponent<TScreen>();
            if (held) {
                screen->transition = root.AddComponent<HeldTransition>();
            }
        });
        ScreenInfo info;
        // The template comes from the same registry entry that TemplateOf reads by name, so a test
        // can change a component that the type handler will look at.
        info.Template = engine.Prefabs().Get(name);
        return info;
    }
    template <class TScreen> TScreen* TemplateOf(const std::string& name) {
        return engine.Prefabs().Get(name)->GetComponent<TScreen>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(kFrame);
        }
    }
    void Back() { bus->Fire(TopHudBackButtonPressedSignal{}); }

    // The screens that are not Closed, layer by layer in registration order.
    Names Visible() const {
        // Screens in a transition are included, and the order is that of registration, not of
        // opening: an armory opened last still follows TopHud and DooberScreen because it is
        // registered after them.
        Names names;
        for (Lumarth::UIFramework::UILayer* layer : frame->GetAllLayers()) {
            for (UIScreenBase* screen : layer->GetVisibleScreens()) {
                names.push_back(Lumarth::UIFramework::ScreenTypeSimpleName(typeid(*screen)));
            }
        }
        return names;
    }
    // Null until the first push has made the HUD, since it is loaded on demand.
    TopHud* Hud() const { return frame->GetScreen<TopHud>(); }
};

Names NamesOf(const std::vector<UIScreenBase*>& screens) {
    Names names;
    for (UIScreenBase* screen : screens) {
        names.push_back(Lumarth::UIFramework::ScreenTypeSimpleName(typeid(*screen)));
    }
    return names;
}

// --- start-up -------------------------------------------------------------

TEST(UIManagerStartup, TheFrameStartsOneFrameAfterThePlayerDataAndThenTheUICountsAsReady) {
    UIRig rig(RigOptions{.throughStartup = true});
    auto& startup = rig.project->Resolve<InitializablesManager>();
    // Three frames without data show that the frame's start depends on the data and not on time
    // passing.
    rig.Step(3);
    EXPECT_FALSE(rig.frame->IsInitialized());
    rig.project->Resolve<StandInPlayerData>().finished = true;

    std::vector<std::string> seen;
    for (int f = 4; f <= 8; ++f) {
        rig.Step();
        // One line per frame with a dash for whatever is not ready, for example "5 frame ui -"
        // when the frame and the UI have started but start-up as a whole is not done.
        seen.push_back(std::to_string(f) + (rig.frame->IsInitialized() ? " frame" : " -") +
                       (rig.ui->InitFinished() ? " ui" : " -") + (startup.AllInitFinished() ? " all" : " -"));
    }
    // The data is seen finished in frame 4 and its listener told in frame 5.
    // The UI is a source itself: seen in 6, its own listeners' round in 7,
    // and only then is all start-up done.
    EXPECT_EQ(seen, (Names{"4 - - -", "5 frame ui -", "6 frame ui -", "7 frame ui -", "8 frame ui all"}));
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen"}));
}

TEST(UIManagerStartup, TheOverlayOpensFirstAndStaysOutOfTheOpenScreenList) {
    UIRig rig;
    EXPECT_TRUE(rig.ui->InitFinished());
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen"}));
    rig.ui->Open<IShopPanel>();
    // DooberScreen is an open Panel too, but its Opening event came before the manager listened,
    // so only the shop is listed.
    EXPECT_EQ(NamesOf(rig.ui->GetOpenScreensOfType(ScreenType::Panel)), (Names{"ShopPanel"}));
}

TEST(UIManagerStartup, AMissingOverlayIsOneErrorAndStartUpGoesOn) {
    // Has to exist before the rig, because the error is logged while the rig's constructor starts
    // the UI.
    kit::LogCapture log;
    UIRig rig(RigOptions{.withDoober = false});
    EXPECT_TRUE(rig.ui->InitFinished());
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "No registered screen that is of type Game.Core.IDooberScreen "));
}

// --- resolving interfaces -------------------------------------------------

TEST(UIManagerResolving, AbVariantsFollowTestActiveAndTheFirstChoiceIsKept) {
    struct Case {
        const char* name;
        bool aActive;
        bool bActive;
        bool expectB;
    };
    // With A inactive and B active the second variant wins. With both inactive the choice falls
    // back to A, so the interface still resolves.
    for (const Case& c : {Case{"both active: the first", true, true, false}, Case{"only B", false, true, true},
                          Case{"none active: the first", false, false, false}}) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case, since a manager keeps the first choice it made.
        UIRig rig;
        rig.TemplateOf<ArmoryScreen>("ArmoryA")->active = c.aActive;
        rig.TemplateOf<ArmoryScreenB>("ArmoryB")->active = c.bActive;
        // This first lookup fixes the choice, so the active flags have to be set on the templates
        // before it.
        const std::type_info& chosen = rig.ui->GetConcreteType<IArmoryScreen>();
        EXPECT_EQ(chosen == typeid(ArmoryScreenB), c.expectB);
        // The configuration of this run decided; later answers do not move it.
        rig.TemplateOf<ArmoryScreen>("ArmoryA")->active = !c.aActive;
        rig.TemplateOf<ArmoryScreenB>("ArmoryB")->active = !c.bActive;
        // Compares addresses: the same type_info object has to come back although both templates
        // now answer the opposite.
        EXPECT_EQ(&rig.ui->GetConcreteType<IArmoryScreen>(), &chosen);
        IArmoryScreen* armory = rig.ui->Open<IArmoryScreen>();
        ASSERT_NE(armory, nullptr);
        EXPECT_EQ(typeid(*armory) == typeid(ArmoryScreenB), c.expectB);
    }
}

TEST(UIManagerResolving, NothingResolvesBeforeTheFrameStartsAndAnUnknownInterfaceThrowsEverywhere) {
    // The handlers exist already, but the frame has not been initialised and so has no registered
    // templates to offer.
    UIRig rig(RigOptions{.startAfterData = false});
    const std::string shopMessage =
        "No registered screen that is of type " + ScreenTypeFullName(typeid(IShopPanel)) + " ";
    try {
        rig.ui->GetConcreteType<IShopPanel>();
        ADD_FAILURE() << "resolved before the frame was initialised";
    } catch (const std::invalid_argument& error) {
        // The expected text ends in a space, which is part of the message, so the comparison is
        // exact.
        EXPECT_EQ(error.what(), shopMessage);
    }
    rig.ui->StartAfterPlayerData(rig.showArmory);
    // Had the earlier failure been remembered, this lookup would throw again although the template
    // is now registered.
    EXPECT_EQ(rig.ui->GetConcreteType<IShopPanel>(), typeid(ShopPanel)) << "the failed call cached nothing";

    const std::string unknown =
        "No registered screen that is of type " + ScreenTypeFullName(typeid(INeverRegisteredPopup)) + " ";
    // The Try forms are in the list on purpose: they silence refusals, but an interface without a
    // template is an error in the calling code and throws there too.
    const std::vector<std::function<void()>> calls = {
        [&] { rig.ui->Open<INeverRegisteredPopup>(); },
        [&] { rig.ui->TryOpen<INeverRegisteredPopup>(); },
        [&] { rig.ui->Close<INeverRegisteredPopup>(); },
        [&] { rig.ui->TryClose<INeverRegisteredPopup>(); },
        [&] { rig.ui->Queue<INeverRegisteredPopup>({}); },
        [&] { rig.ui->IsOpen<INeverRegisteredPopup>(); },
        [&] { rig.ui->GetScreen<INeverRegisteredPopup>(); },
        [&] { rig.ui->IsInPopupQueue<INeverRegisteredPopup>(); },
        [&] { kit::Disposable token = rig.ui->AddEventForScreen<INeverRegisteredPopup>(OnScreenEvent::Opened, [] {}); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        try {
            calls[i]();
            // Reached only when the call returned normally; the index tells which entry of the
            // list it was.
            ADD_FAILURE() << "call " << i << " did not throw";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), unknown) << "call " << i;
        }
    }
}

// --- refusals -------------------------------------------------------------

struct RefusalCase {
    const char* name;
    // Runs before the log is captured, so whatever it logs does not count against the case. May be
    // empty.
    std::function<void(UIRig&)> setup;
    std::function<bool(UIRig&)> act; // true when the result is the expected one
    std::string error;               // the one error logged, or none
};

class UIManagerRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(UIManagerRefusals, RefuseWithOneErrorOrSilentlyForTheTryForms) {
    const RefusalCase& c = GetParam();
    UIRig rig;
    if (c.setup) {
        c.setup(rig);
    }
    kit::LogCapture log;
    EXPECT_TRUE(c.act(rig));
    // An empty error text stands for the silent forms, where even one logged error fails the case.
    if (c.error.empty()) {
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    } else {
        ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_EQ(log.Entries().back().message, c.error);
    }
}

// Written out by hand instead of being built with ScreenTypeFullName, so the cases also pin the
// name format: dots between the scopes, and the anonymous namespace spelled out.
const std::string kShop = "Game.Core.UIManager_test.(anonymous namespace).IShopPanel";
const std::string kOffer = "Game.Core.UIManager_test.(anonymous namespace).IOfferPopup";

// The first string of each case becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIManagerRefusals,
    testing::Values(
        RefusalCase{"OpenOfAnOpenScreen", [](UIRig& r) { r.ui->Open<IShopPanel>(); },
                    [](UIRig& r) { return r.ui->Open<IShopPanel>() == r.frame->GetScreen<ShopPanel>(); },
                    "Screen of type " + kShop + " is already open"},
        RefusalCase{"TryOpenOfAnOpenScreen", [](UIRig& r) { r.ui->Open<IShopPanel>(); },
                    [](UIRig& r) { return r.ui->TryOpen<IShopPanel>() == r.frame->GetScreen<ShopPanel>(); }, ""},
        RefusalCase{"TryOpenWithOutOfAnOpenScreen", [](UIRig& r) { r.ui->Open<IShopPanel>(); },
                    [](UIRig& r) {
                        // Starts as null, so a match with the frame's instance can only come from
                        // TryOpen having set it.
                        IShopPanel* shop = nullptr;
                        return r.ui->TryOpen<IShopPanel>(shop) && shop == r.frame->GetScreen<ShopPanel>();
                    },
                    ""},
        RefusalCase{"CloseOfAClosedScreen", nullptr,
                    [](UIRig& r) {
                        // Close returns nothing, so the outcome is judged by the logged error
                        // alone.
                        r.ui->Close<IShopPanel>();
                        return true;
                    },
                    "Screen of type " + kShop + " is not open, can't close"},
        RefusalCase{"TryCloseOfAClosedScreen", nullptr, [](UIRig& r) { return !r.ui->TryClose<IShopPanel>(); }, ""},
        RefusalCase{"QueueOfAnOpenPopup", [](UIRig& r) { r.ui->Open<IOfferPopup>(); },
                    [](UIRig& r) { return !r.ui->Queue<IOfferPopup>({}); },
                    "Screen of type " + kOffer + " is already open"},
        RefusalCase{"QueueOfAPanel", nullptr, [](UIRig& r) { return !r.ui->Queue<IShopPanel>({}); },
                    "Screen of type " + kShop + " is not Popup, can not queue"},
        RefusalCase{"QueueTwice", [](UIRig& r) { r.ui->Queue<IOfferPopup>({}); },
                    [](UIRig& r) { return !r.ui->Queue<IOfferPopup>({}) && r.ui->PopUpQueueCount() == 1; },
                    "Trying to add Game.Core.UIManager_test.(anonymous namespace).OfferPopup to queue again"},
        RefusalCase{"GetScreenWithoutAnInstance", nullptr,
                    [](UIRig& r) { return r.ui->GetScreen<ITopPanelHUD>() == nullptr; },
                    "Requested screen is not open (Game.Core.ITopPanelHUD)"},
        RefusalCase{"TryGetScreenWithoutAnInstance", nullptr,
                    [](UIRig& r) {
                        // The HUD has no instance yet, so the out pointer has to end up null and
                        // nothing may be logged.
                        ITopPanelHUD* hud = nullptr;
                        return !r.ui->TryGetScreen<ITopPanelHUD>(hud) && hud == nullptr;
                    },
                    ""},
        RefusalCase{"GetScreenOfAClosedInstance", nullptr,
                    [](UIRig& r) {
                        // The shop is preloaded, so an instance exists although it was never
                        // opened; it is returned in state Closed without an error.
                        IShopPanel* shop = r.ui->GetScreen<IShopPanel>();
                        return shop && shop->GetState() == ScreenState::Closed;
                    },
                    ""}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(UIManagerRefusals, OpenDuringACloseTransitionIsRefusedAndTheClosingPopupNoLongerCounts) {
    UIRig rig;
    rig.ui->Open<IConfirmPopup>();
    auto* transition = static_cast<HeldTransition*>(rig.frame->GetScreen<ConfirmPopup>()->transition.Get());
    // Finishes the opening transition; the popup goes from Opening to Opened.
    transition->End();
    EXPECT_EQ(rig.ui->OpenCountOfType(ScreenType::Popup), 1);
    rig.ui->Close<IConfirmPopup>();
    // The two queries differ on purpose while a popup is Closing: IsOpen still says true, so it
    // cannot be opened again, while the counts leave it out.
    EXPECT_TRUE(rig.ui->IsOpen<IConfirmPopup>());
    EXPECT_FALSE(rig.ui->IsAnyOpenOfType(ScreenType::Popup));
    EXPECT_EQ(rig.ui->PopUpQueueCount(), 0);
    kit::LogCapture log;
    rig.ui->Open<IConfirmPopup>();
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error,
                             "Screen of type Game.Core.UIManager_test.(anonymous namespace).IConfirmPopup is already open"));
    // The same transition object now holds the close callback, and running it takes the popup to
    // Closed.
    transition->End();
    EXPECT_FALSE(rig.ui->IsOpen<IConfirmPopup>());
}

// --- routing and the navigation stack -------------------------------------

TEST(UIManagerNavStack, APushOntoTheEmptyStackOpensTheHudKeepsTheMenuBelowAndBackUnwindsIt) {
    UIRig rig;
    auto props = std::make_shared<SectionProps>();
    // Pushing onto the empty stack records the menu first, then the armory, and brings up the HUD.
    // That makes a stack of 2 with only the top section open.
    IArmoryScreen* armory = rig.ui->Open<IArmoryScreen>(props);
    ASSERT_NE(armory, nullptr);
    EXPECT_EQ(rig.Visible(), (Names{"TopHud", "DooberScreen", "ArmoryScreen"}));
    EXPECT_EQ(rig.ui->NavStackCount(), 2);
    EXPECT_TRUE(rig.ui->IsInNavigationStack<IMenuScreen>());
    EXPECT_FALSE(rig.ui->IsOpen<IMenuScreen>()) << "recorded below, never opened";
    // Exactly one call to the HUD: the button is active because there is a section to go back to.
    EXPECT_EQ(rig.Hud()->backButton, (std::vector<TopPanelButtonState>{TopPanelButtonState::Active}));
    EXPECT_EQ(rig.navChanged, 1);

    rig.Back();
    // The menu is opened for the first time here, as the entry uncovered by going back. As the
    // lowest entry it hides the back button.
    EXPECT_EQ(rig.Visible(), (Names{"TopHud", "MenuScreen", "DooberScreen"}));
    EXPECT_EQ(rig.ui->NavStackCount(), 1);
    EXPECT_EQ(rig.Hud()->backButton.back(), TopPanelButtonState::Hidden);
    EXPECT_EQ(rig.navChanged, 2);

    // Back with only the menu: the menu and the HUD close, nothing is left.
    rig.Back();
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen"}));
    EXPECT_EQ(rig.ui->NavStackCount(), 0);
    // Still 2: emptying the stack opens no other section and fires no signal.
    EXPECT_EQ(rig.navChanged, 2);
    rig.Back(); // an empty stack ignores the button
    EXPECT_EQ(rig.ui->NavStackCount(), 0);
}

TEST(UIManagerNavStack, ASectionOverASectionAndBackReopensTheOneBelowWithItsProperties) {
    UIRig rig;
    auto armoryProps = std::make_shared<SectionProps>();
    armoryProps->tab = "guns";
    rig.ui->Open<IArmoryScreen>(armoryProps);
    rig.ui->Open<IAmmoInventoryScreen>();
    EXPECT_EQ(rig.Visible(), (Names{"TopHud", "DooberScreen", "AmmoScreen"}));
    // Menu, armory and ammo. The covered armory is closed in the frame but keeps its place and its
    // properties in the stack.
    EXPECT_EQ(rig.ui->NavStackCount(), 3);

    // Stacked but not on top: closed, so nothing to close.
    EXPECT_FALSE(rig.ui->TryClose<IArmoryScreen>());
    EXPECT_EQ(rig.ui->NavStackCount(), 3);
    // The menu is reached only by going back.
    kit::LogCapture log;
    IMenuScreen* menu = rig.ui->Open<IMenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetState(), ScreenState::Closed);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(rig.ui->NavStackCount(), 3);

    // Closing the top section has the same effect as the back button: the armory below is
    // reopened.
    rig.ui->Close<IAmmoInventoryScreen>();
    EXPECT_EQ(rig.Visible(), (Names{"TopHud", "DooberScreen", "ArmoryScreen"}));
    auto* armory = rig.frame->GetScreen<ArmoryScreen>();
    // The same object comes back, not a copy, and IsReused tells the screen that it is being
    // reopened with properties it had before.
    EXPECT_EQ(armory->Properties, armoryProps);
    EXPECT_TRUE(armoryProps->IsReused);
    // Two opens and one close. The refused close of the armory and the request for the menu added
    // no signal.
    EXPECT_EQ(rig.navChanged, 3);
    EXPECT_EQ(rig.Hud()->backButton.back(), TopPanelButtonState::Active);
}

TEST(UIManagerNavStack, PushingAStackedSectionMovesItToTheTopAndKeepsTheOthersInOrder) {
    UIRig rig;
    rig.ui->Open<IArmoryScreen>();
    rig.ui->Open<IAmmoInventoryScreen>();
    rig.ui->Open<IMetaScreen>();
    // The stack was menu, armory, ammo, meta. The armory moves from the second place to the top,
    // giving menu, ammo, meta, armory, so the count stays at 4.
    rig.ui->Open<IArmoryScreen>();
    EXPECT_EQ(rig.ui->NavStackCount(), 4);
    Names openedByBack;
    while (rig.ui->NavStackCount() > 0) {
        rig.Back();
        Names visible = rig.Visible();
        // Picks the section out of the registration order. The menu sits between the HUD and
        // DooberScreen, at index 1; other sections come after DooberScreen, at index 2. When the
        // stack is empty DooberScreen alone is left, which gives "-".
        openedByBack.push_back(visible.size() > 2 ? visible[1] == "DooberScreen" ? visible[2] : visible[1] : "-");
    }
    EXPECT_EQ(openedByBack, (Names{"MetaScreen", "AmmoScreen", "MenuScreen", "-"}));
}

TEST(UIManagerNavStack, FlushClosesTheTopSectionAndTheHudWithoutASignal) {
    UIRig rig;
    rig.ui->Open<IArmoryScreen>();
    rig.ui->Open<IAmmoInventoryScreen>();
    // Taken after the two pushes, so the later comparison shows that the flush itself adds no
    // signal.
    const int signals = rig.navChanged;
    rig.ui->FlushNavStack();
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen"}));
    EXPECT_EQ(rig.ui->NavStackCount(), 0);
    EXPECT_FALSE(rig.ui->IsInNavigationStack<IArmoryScreen>());
    EXPECT_EQ(rig.navChanged, signals);
    rig.ui->FlushNavStack(); // nothing left: nothing happens
    // The next push starts over with the HUD and the menu below.
    rig.ui->Open<IMetaScreen>();
    // The menu and the new section: a flushed stack behaves like one that was never used.
    EXPECT_EQ(rig.ui->NavStackCount(), 2);
}

TEST(UIManagerNavStack, PanelsAndPopupsOpenOverWhatIsThereWithoutTouchingTheStack) {
    UIRig rig;
    rig.ui->Open<IArmoryScreen>();
    rig.ui->Open<IShopPanel>();
    rig.ui->Open<IOfferPopup>();
    EXPECT_EQ(rig.Visible(), (Names{"TopHud", "DooberScreen", "ArmoryScreen", "ShopPanel", "OfferPopup"}));
    // Only the menu and the armory are on the stack; the panel and the popup went straight to the
    // frame.
    EXPECT_EQ(rig.ui->NavStackCount(), 2);
    EXPECT_FALSE(rig.ui->IsInNavigationStack<IShopPanel>());
    rig.ui->Close<IShopPanel>();
    EXPECT_EQ(rig.Visible(), (Names{"TopHud", "DooberScreen", "ArmoryScreen", "OfferPopup"}));
    EXPECT_EQ(rig.ui->NavStackCount(), 2);
}

// --- the popup queue -------------------------------------------------------

struct QueueCase {
    const char* name;
    // Smaller numbers open first, and equal ones keep the order of queueing.
    int offer, rankUp, rate; // priorities, queued in this order
    Names opens;
};

class UIManagerPopupQueue : public testing::TestWithParam<QueueCase> {};

TEST_P(UIManagerPopupQueue, PopupsQueuedTogetherOpenOneAtATimeAsThePreviousCloses) {
    const QueueCase& c = GetParam();
    UIRig rig;
    // The second value is the priority. With 5, 1 and 3 the order of opening is rank-up, rate,
    // offer, whatever the order of these three calls.
    EXPECT_TRUE(rig.ui->Queue<IOfferPopup>({true, c.offer}));
    EXPECT_TRUE(rig.ui->Queue<IRankUpPopup>({true, c.rankUp}));
    EXPECT_TRUE(rig.ui->Queue<IRatePopup>({true, c.rate}));
    EXPECT_EQ(rig.ui->PopUpQueueCount(), 3);
    EXPECT_TRUE(rig.ui->IsInPopupQueue<IRankUpPopup>());

    // 0.3 s of game time with input blocked: 18 frames at 60 fps.
    rig.Step(17);
    // After 17 frames, about 0.283 s, no popup is open yet and input is still blocked; the next
    // frame completes the wait.
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen"}));
    EXPECT_FALSE(rig.frame->IsInteractable());
    rig.Step();
    EXPECT_TRUE(rig.frame->IsInteractable());

    Names opened;
    // No step is needed inside the loop: these popups have no held transition, so closing one
    // opens the next at once.
    while (rig.ui->IsAnyOpenOfType(ScreenType::Popup)) {
        UIScreenBase* popup = rig.ui->GetOpenScreensOfType(ScreenType::Popup).front();
        opened.push_back(Lumarth::UIFramework::ScreenTypeSimpleName(typeid(*popup)));
        // The open popup counts as well. With the first one open two are queued, 3 - 1 + 1 = 3;
        // then 2, then 1.
        EXPECT_EQ(rig.ui->PopUpQueueCount(), 3 - static_cast<int>(opened.size()) + 1);
        // Goes past the manager to the frame, so the queue has to notice the close from the frame
        // and not from the manager's CloseScreen.
        rig.frame->Close(typeid(*popup)); // its own close button, as players do
    }
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(rig.ui->PopUpQueueCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UIManagerPopupQueue,
    testing::Values(QueueCase{"SmallestFirst", 5, 1, 3, {"RankUpPopup", "RatePopup", "OfferPopup"}},
                    QueueCase{"EqualInQueueingOrder", 2, 2, 2, {"OfferPopup", "RankUpPopup", "RatePopup"}},
                    QueueCase{"Negative", 0, -4, 7, {"RankUpPopup", "OfferPopup", "RatePopup"}}),
    [](const testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

TEST(UIManagerPopupQueue, PopupsQueuedWhileOneIsOpenWaitForItInPriorityOrderOrGiveUp) {
    UIRig rig;
    rig.ui->Open<IConfirmPopup>();
    // Ends the opening transition, so the popups below are queued behind one that is fully Opened.
    static_cast<HeldTransition*>(rig.frame->GetScreen<ConfirmPopup>()->transition.Get())->End();
    EXPECT_TRUE(rig.ui->Queue<IOfferPopup>({true, 1}));
    EXPECT_TRUE(rig.ui->Queue<IRankUpPopup>({true, 9}));
    int failed = 0;
    auto props = std::make_shared<ScreenPropertiesBase>();
    props->OnFailedToShow = [&failed] { ++failed; };
    // False as the first value means the popup will not wait behind an open one. Queue then
    // returns false and the failure callback runs at once, without a frame passing.
    EXPECT_FALSE(rig.ui->Queue<IRatePopup>({false, 0}, props));
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(rig.ui->IsInPopupQueue<IRatePopup>());
    // Two waiting popups and the open confirm popup; the rejected one left no trace.
    EXPECT_EQ(rig.ui->PopUpQueueCount(), 3);

    rig.ui->Close<IConfirmPopup>();
    // The next popup opens only when the close has finished, not when it was requested. No frame
    // is stepped in this test, so the 0.3 s wait does not apply between popups.
    static_cast<HeldTransition*>(rig.frame->GetScreen<ConfirmPopup>()->transition.Get())->End();
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen", "OfferPopup"}));
    rig.ui->Close<IOfferPopup>();
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen", "RankUpPopup"}));
    rig.ui->RemoveFromPopupQueue<IRankUpPopup>(); // already out of the queue: nothing
    rig.ui->Close<IRankUpPopup>();
    EXPECT_EQ(rig.ui->PopUpQueueCount(), 0);
    EXPECT_TRUE(rig.frame->IsInteractable());
}

TEST(UIManagerPopupQueue, StoppedTimeHoldsTheFirstWaitAndTheInputBlock) {
    UIRig rig;
    // The scale is set globally, so it has to be put back to 1 before the test ends or later tests
    // would stand still.
    engine::Time::SetTimeScale(0.0f);
    rig.ui->Queue<IOfferPopup>({});
    // Two seconds' worth of frames at 60 fps, far more than the wait, but no game time passes in
    // them.
    rig.Step(120);
    EXPECT_FALSE(rig.ui->IsOpen<IOfferPopup>());
    EXPECT_FALSE(rig.frame->IsInteractable());
    engine::Time::SetTimeScale(1.0f);
    // With time running again the wait completes after its 18 frames and opens the popup.
    rig.Step(18);
    EXPECT_TRUE(rig.ui->IsOpen<IOfferPopup>());
    EXPECT_TRUE(rig.frame->IsInteractable());
}

TEST(UIManagerPopupQueue, ARemovedPopupNeverOpens) {
    UIRig rig;
    rig.ui->Queue<IOfferPopup>({true, 1});
    rig.ui->Queue<IRankUpPopup>({true, 2});
    // Removed during the first wait. The wait itself goes on for the rank-up popup, which opens in
    // its place although its priority number is larger.
    rig.ui->RemoveFromPopupQueue<IOfferPopup>();
    EXPECT_FALSE(rig.ui->IsInPopupQueue<IOfferPopup>());
    rig.Step(18);
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen", "RankUpPopup"}));
}

TEST(UIManagerPopupQueue, APopupThatRefusesToOpenIsReportedAndTheNextOneOpens) {
    UIRig rig;
    kit::LogCapture log;
    int failed = 0;
    // PickyPopup expects SectionProps, so plain base properties make it refuse to open.
    auto wrongProps = std::make_shared<ScreenPropertiesBase>();
    wrongProps->OnFailedToShow = [&failed] { ++failed; };
    rig.ui->Queue<IPickyPopup>({true, 1}, wrongProps);
    rig.ui->Queue<IOfferPopup>({true, 2});
    rig.Step(18);
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen", "OfferPopup"}));
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.Contains("did not open"));
    // The open offer popup alone; the one that failed has left the queue and does not hold up the
    // next.
    EXPECT_EQ(rig.ui->PopUpQueueCount(), 1);
}

TEST(UIManagerPopupQueue, TheContainerGoingDuringTheFirstWaitReleasesTheInput) {
    UIRig rig;
    rig.ui->Queue<IOfferPopup>({});
    // Stops 5 frames into the 18, while the queue still holds its input block.
    rig.Step(5);
    ASSERT_FALSE(rig.frame->IsInteractable());
    rig.navListener.Dispose();
    // The ui and bus pointers may not be used after this, so the test goes on with the frame and
    // the engine only.
    rig.project.reset();
    // Well beyond the frame in which the popup would have opened, to show that the wait was
    // cancelled and not just delayed.
    rig.Step(30);
    EXPECT_TRUE(rig.frame->IsInteractable());
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen"}));
}

// --- input blocks and screen events ---------------------------------------

TEST(UIManagerBlocks, InputReturnsWhenTheLastRequesterHasReleased) {
    struct Step {
        int requester;
        bool block;
        bool interactableAfter;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the second case requester 1 releases while 2 still blocks, so input stays off until 2
    // releases. In the third, a release from 2, which never blocked, must not end the block of 1.
    const std::vector<Case> cases = {
        {"a repeated block counts once", {{1, true, false}, {1, true, false}, {1, false, true}}},
        {"two requesters", {{1, true, false}, {2, true, false}, {1, false, false}, {2, false, true}}},
        {"a stranger's release does nothing", {{1, true, false}, {2, false, false}, {1, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIRig rig;
        // Only the addresses matter, as identities of the requesters; the values are never read.
        int requesters[3] = {};
        for (const Step& step : c.steps) {
            if (step.block) {
                rig.ui->RequestUIInteractionBlock(&requesters[step.requester]);
            } else {
                rig.ui->RequestUIInteractionUnblock(&requesters[step.requester]);
            }
            // True as long as this requester's own block stands, whatever the others have asked
            // for.
            EXPECT_EQ(rig.ui->HasUIInteractionUnblockRequest(&requesters[step.requester]), step.block);
            EXPECT_EQ(rig.frame->IsInteractable(), step.interactableAfter);
        }
    }
}

TEST(UIManagerEvents, ListenersOfAnInterfaceHearItsChosenClassUntilTheirHandleGoes) {
    UIRig rig;
    // Makes the interface resolve to the second variant. It has to come before the subscription
    // below, which fixes the choice.
    rig.TemplateOf<ArmoryScreen>("ArmoryA")->active = false;
    Names heard;
    kit::Disposable opened =
        rig.ui->AddEventForScreen<IArmoryScreen>(OnScreenEvent::Opened, [&heard] { heard.push_back("armory opened"); });
    kit::Disposable closed = rig.ui->AddEventForAllScreens(OnScreenEvent::Closed, [&heard](UIScreenBase& screen) {
        heard.push_back(Lumarth::UIFramework::ScreenTypeSimpleName(typeid(screen)) + " closed");
    });
    rig.ui->Open<IArmoryScreen>();
    EXPECT_EQ(NamesOf(rig.ui->GetOpenScreensOfType(ScreenType::NavChild)), (Names{"ArmoryScreenB"}));
    // Closes the armory and opens the menu beneath it, which the next open will cover again.
    rig.Back();
    opened.Dispose();
    rig.ui->Open<IArmoryScreen>();
    // The second open closes the menu it covers; its Opened is not heard.
    EXPECT_EQ(heard, (Names{"armory opened", "ArmoryScreenB closed", "MenuScreen closed"}));
    EXPECT_EQ(NamesOf(rig.ui->GetOpenScreensOfType(ScreenType::NavChild)), (Names{"ArmoryScreenB"}));
}

// --- the game flow's standing screens ---------------------------------------

TEST(UIManagerScreenFlow, TheTitleScreenScenesAndButtonsOpenTheirScreens) {
    UIRig rig;
    kit::LogCapture log;
    // The request opens the menu through the stack, which is why the HUD comes with it.
    rig.bus->Fire(ShowTitleScreenRequestSignal{});
    EXPECT_EQ(rig.Visible(), (Names{"TopHud", "MenuScreen", "DooberScreen"}));

    // The new scene is the first argument and the old one the second; the log prints them the
    // other way round, as "Menu -> Mission".
    rig.bus->Fire(SceneChangedSignal(SceneType::Mission, SceneType::Menu));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info, "ScreenFlowHandler.OnSceneChanged: Menu -> Mission"));
    // Entering a mission empties the stack and takes the HUD down; the overlay stays.
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen"}));

    rig.bus->Fire(SceneChangedSignal(SceneType::Meta, SceneType::Mission));
    EXPECT_EQ(rig.Visible(), (Names{"TopHud", "DooberScreen", "MetaScreen"}));
    rig.bus->Fire(ArmoryButtonPressedSignal{});
    rig.bus->Fire(AmmoButtonPressedSignal{});
    EXPECT_EQ(rig.Visible(), (Names{"TopHud", "DooberScreen", "AmmoScreen"}));
    // Menu, meta, armory and ammo, with only the ammo section open on top.
    EXPECT_EQ(rig.ui->NavStackCount(), 4);

    // Back to the title with the armory asked for: the menu is on the stack
    // already, so only the armory comes up, and the flag is spent.
    rig.showArmory = true;
    rig.bus->Fire(ShowTitleScreenRequestSignal{});
    // The armory was on the stack below ammo and moves to the top instead of being added twice.
    EXPECT_EQ(rig.Visible(), (Names{"TopHud", "DooberScreen", "ArmoryScreen"}));
    EXPECT_FALSE(rig.showArmory);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST(UIManagerScreenFlow, AMissingTitleScreenIsOneErrorAndTheFlowFiringTheRequestGoesOn) {
    UIRig rig(RigOptions{.withMenu = false});
    kit::LogCapture log;
    // Without a menu template the lookup throws std::invalid_argument. The flow has to turn that
    // into a logged error, or it would escape into the code that fired the signal.
    EXPECT_NO_THROW(rig.bus->Fire(ShowTitleScreenRequestSignal{}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "No registered screen that is of type Game.Core.IMenuScreen "));
    EXPECT_EQ(rig.Visible(), (Names{"DooberScreen"}));
}

} // namespace
} // namespace Game::Core::UIManager_test
