/*
 * Drives a frame with working layers and screens and checks what happens, in what order and on
 * which tick. FrameRig builds the engine, settings and frame for a test; recording screens and
 * HeldTransition write their steps to a journal through Note, and tests compare the drained
 * journal with the expected lines. A test registers its templates and layers first and calls Build
 * afterwards, since the frame reads its settings during initialisation. Time passes through Frame
 * at 1/60 s a tick.
 */
#include "game/core/ui/UIFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/InputDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTreeDump.h"
#include "game/core/ui/PopupBackgroundBlocker.h"
#include "game/core/ui/PopupBackgroundBlockerPool.h"
#include "game/core/ui/ScreenTypeNames.h"
#include "game/core/ui/UILayer.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Log.h"

namespace Lumarth::UIFramework::UIFrame_test {
namespace {

using Journal = std::vector<std::string>;

// Screens are created by the engine and get no pointer to the rig, so they reach the journal and
// the frame through these two globals. FrameRig sets and clears them, which allows one rig at a
// time.
Journal* g_journal = nullptr;
UIFrame* g_frame = nullptr;

void Note(const std::string& line) {
    if (g_journal) {
        g_journal->push_back(line);
    }
}

// A missing frame also reads as "input off", so a hook that runs before g_frame is set cannot
// report that input is on.
std::string InputState() {
    return g_frame && g_frame->IsInteractable() ? "input on" : "input off";
}

struct TitleProps : ScreenPropertiesBase {
    std::string title;
};
// Shares just the base class with TitleProps, so handing it to ShopPopup exercises the wrong-type
// path.
struct OtherProps : ScreenPropertiesBase {};

// A transition the test ends by hand, so that what runs before and after
// "the transition ends" can be told apart.
class HeldTransition final : public UITransition {
public:
    // The callback is stored and not run, which keeps the screen in its Opening state until the
    // test calls End.
    void AnimateOpen(engine::Transform*, std::function<void()> done) override {
        Note("transition.AnimateOpen");
        *_pending = std::move(done);
    }
    void AnimateClose(engine::Transform*, std::function<void()> done) override {
        Note("transition.AnimateClose");
        *_pending = std::move(done);
    }
    // Aborting completes the transition, so the stored callback still runs. With nothing pending,
    // as before a first open, it leaves just its journal line.
    void Abort() override {
        Note("transition.Abort");
        End();
    }
    void End() {
        // The member is emptied before the callback runs. A callback that starts the next
        // transition can therefore store a new one without losing it, and a second End does
        // nothing.
        if (auto done = std::exchange(*_pending, nullptr)) {
            done();
        }
    }

private:
    engine::Transient<std::function<void()>> _pending;
};

// Writes every hook with the state the frame is in at that moment.
template <class Props> class RecordingScreen : public UIScreen<Props> {
public:
    virtual const char* Name() const = 0;

protected:
    void OnCreated() override { Note(std::string(Name()) + ".OnCreated"); }
    // The line is built from what holds at this moment: input state, title and active flag. The
    // cast gives null for properties without a title, so Rank's line has no "props=" part.
    void OnOpening() override {
        std::string line = std::string(Name()) + ".OnOpening " + InputState();
        if (auto* titled = dynamic_cast<TitleProps*>(this->Properties.get())) {
            line += " props=" + titled->title;
        }
        line += this->gameObject()->activeSelf() ? " active" : " inactive";
        Note(line);
    }
    void OnOpened() override { Note(std::string(Name()) + ".OnOpened " + InputState()); }
    void OnClosing() override { Note(std::string(Name()) + ".OnClosing " + InputState()); }
    // Records the active flag because a closed screen's object is expected to be switched off
    // already when this hook runs.
    void OnClosed() override {
        Note(std::string(Name()) + ".OnClosed " + (this->gameObject()->activeSelf() ? "active" : "inactive"));
    }
    void OnDestroyed() override { Note(std::string(Name()) + ".OnDestroyed"); }
};

class ShopPopup final : public RecordingScreen<TitleProps> {
public:
    const char* Name() const override { return "Shop"; }
    ScreenType GetScreenType() const override { return ScreenType::Popup; }
};
class RankPopup final : public RecordingScreen<ScreenPropertiesBase> {
public:
    const char* Name() const override { return "Rank"; }
    ScreenType GetScreenType() const override { return ScreenType::Popup; }
    // Differs from the layer's colour so that a test can tell which one the blocker took. Its
    // alpha of 0.5 is the value a full fade-in has to reach.
    engine::Color BackgroundColor() const override { return engine::Color(0.1f, 0.2f, 0.3f, 0.5f); }
};
class ConfirmPopup final : public RecordingScreen<ScreenPropertiesBase> {
public:
    const char* Name() const override { return "Confirm"; }
    ScreenType GetScreenType() const override { return ScreenType::Popup; }
};
class MenuPanel final : public RecordingScreen<ScreenPropertiesBase> {
public:
    const char* Name() const override { return "Menu"; }
    ScreenType GetScreenType() const override { return ScreenType::Panel; }
};
// The number makes a separate class for each order, because a layer accepts a class once. It does
// not set the drawing order itself; that comes from OrderInLayer in the screen's record.
template <int Order> class OrderedPanel final : public RecordingScreen<ScreenPropertiesBase> {
public:
    const char* Name() const override { return "Ordered"; }
    ScreenType GetScreenType() const override { return ScreenType::Panel; }
};

struct FrameRig {
    static constexpr float Dt = 1.0f / 60.0f;

    Journal journal;
    // Declared after the journal and before input: the reference below is taken from this engine,
    // and members are destroyed in reverse, so the journal outlives the engine.
    engine::Engine engine;
    engine::InputDevice& input;
    UISettings settings;
    UIFrame* frame = nullptr;

    FrameRig() : input(engine.Service<engine::InputDevice>()) { g_journal = &journal; }
    // The body runs before the members are destroyed, so hooks triggered by the engine's teardown
    // find null globals and write nothing.
    ~FrameRig() {
        g_journal = nullptr;
        g_frame = nullptr;
    }

    // Registers a builder under the name and returns the prefab made from it. With held set, the
    // screen waits for the test to end its transitions; without it, the screens here open and
    // close within the call.
    template <class TScreen> engine::GameObject* Template(const std::string& name, bool held = false) {
        engine.Prefabs().Register(name, [held](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* screen = root.AddComponent<TScreen>();
            if (held) {
                screen->transition = root.AddComponent<HeldTransition>();
            }
        });
        return engine.Prefabs().Get(name);
    }

    static ScreenInfo Info(engine::GameObject* templateObject, int order = 0) {
        ScreenInfo info;
        info.Template = templateObject;
        info.OrderInLayer = order;
        return info;
    }

    // The reference points into the settings' vector, so it is good until the next AddLayer, which
    // may move the records. Fill a layer's Screens before adding another one.
    LayerInfo& AddLayer(const std::string& name, LayerType type, bool customOrders = false) {
        LayerInfo layer;
        layer.Name = name;
        layer.LayerType = type;
        layer.UseCustomScreenOrders = customOrders;
        settings.layers.push_back(layer);
        return settings.layers.back();
    }

    // The global is set after Initialize, so anything noted while the layers are built sees no
    // frame. Screens that are not loaded on demand are created in here, which is why some tests
    // call Take right afterwards.
    UIFrame& Build() {
        frame = settings.BuildUIFrame();
        frame->Initialize();
        g_frame = frame;
        return *frame;
    }

    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Dt);
        }
    }

    // A moved-from vector has no guaranteed content, so the clear makes sure the next lines start
    // from an empty journal.
    Journal Take() {
        Journal taken = std::move(journal);
        journal.clear();
        return taken;
    }

    // Listens to one event of one class and of all screens, as the game's
    // screens and the UI manager do.
    std::vector<kit::Disposable> Listen(const std::type_info& type) {
        // The caller has to keep the returned handles for as long as it wants to listen. Both
        // kinds are subscribed for each event number, so an open shows up as a "class:" line
        // followed by an "all:" line.
        std::vector<kit::Disposable> tokens;
        for (int i = 0; i < MaxScreenEvents; ++i) {
            const auto ev = static_cast<OnScreenEvent>(i);
            tokens.push_back(frame->AddEventForScreen(
                ev, [ev] { Note(std::string("class:") + OnScreenEventName(ev)); }, type));
            tokens.push_back(frame->AddEventForAllScreens(ev, [ev](UIScreenBase& screen) {
                Note(std::string("all:") + OnScreenEventName(ev) + " " + screen.gameObject()->name());
            }));
        }
        return tokens;
    }
};

// Children come in drawing order, so the last active blocker met is the topmost. Hidden blockers
// waiting in the pool are skipped, and null means none is showing.
PopupBackgroundBlocker* TopBlocker(UILayer& layer) {
    PopupBackgroundBlocker* top = nullptr;
    for (engine::Transform* child : layer.transform()->children()) {
        if (auto* blocker = child->gameObject()->GetComponent<PopupBackgroundBlocker>()) {
            if (blocker->gameObject()->activeSelf()) {
                top = blocker;
            }
        }
    }
    return top;
}

int SiblingIndex(UIScreenBase* screen) {
    return screen->transform()->GetSiblingIndex();
}
int LastIndex(UILayer& layer) {
    return layer.transform()->childCount() - 1;
}

TEST(UIFramePopup, OpenAndCloseRunInTheirOrderWithEventsBlockerAndInputBlock) {
    FrameRig rig;
    ScreenInfo shopInfo = FrameRig::Info(rig.Template<ShopPopup>("ShopPopup", true));
    // Loading on demand delays the instance until the first Open. By then Listen has subscribed,
    // so the Created event can be seen; with an instance made in Build it would already have
    // passed.
    shopInfo.LoadOnDemand = true;
    rig.AddLayer("PopupLayer", LayerType::Popup).Screens.push_back(shopInfo);
    UIFrame& frame = rig.Build();
    auto tokens = rig.Listen(typeid(ShopPopup));
    UILayer& layer = *frame.GetLayerByName("PopupLayer");

    auto props = std::make_shared<TitleProps>();
    props->title = "Offer";
    props->OnOpened = [] { Note("props.OnOpened " + InputState()); };
    props->OnClosed = [] { Note("props.OnClosed"); };
    auto* shop = frame.Open<ShopPopup>(props);
    ASSERT_NE(shop, nullptr);
    // For both stages the class listener comes first, then the listener for all screens, then the
    // screen's own hook. Properties, the active object and the input block are in place before
    // OnOpening, and the transition is started last, after an Abort that clears an earlier one.
    EXPECT_EQ(rig.Take(), (Journal{"class:Created", "all:Created ShopPopup(Clone)", "Shop.OnCreated", "class:Opening",
                                   "all:Opening ShopPopup(Clone)", "Shop.OnOpening input off props=Offer active",
                                   "transition.Abort", "transition.AnimateOpen"}));
    // Shown after the screen's open started, and the screen moved above it.
    PopupBackgroundBlocker* blocker = TopBlocker(layer);
    ASSERT_NE(blocker, nullptr);
    // The popup is the last child and its blocker sits directly beneath it, so the blocker covers
    // whatever else the layer shows but not the popup.
    EXPECT_EQ(SiblingIndex(shop), LastIndex(layer));
    EXPECT_EQ(blocker->transform()->GetSiblingIndex(), LastIndex(layer) - 1);
    EXPECT_EQ(shop->GetState(), ScreenState::Opening);
    EXPECT_TRUE(frame.IsOpen<ShopPopup>());
    EXPECT_FALSE(frame.IsInteractable());

    // The transition ends: the state, the event, the hook, the open's
    // callback, and only then the input comes back.
    static_cast<HeldTransition*>(shop->transition.Get())->End();
    EXPECT_EQ(rig.Take(), (Journal{"class:Opened", "all:Opened ShopPopup(Clone)", "Shop.OnOpened input off",
                                   "props.OnOpened input off"}));
    EXPECT_EQ(shop->GetState(), ScreenState::Opened);
    EXPECT_TRUE(frame.IsInteractable());

    frame.Close<ShopPopup>();
    EXPECT_EQ(rig.Take(), (Journal{"class:Closing", "all:Closing ShopPopup(Clone)", "Shop.OnClosing input off",
                                   "transition.Abort", "transition.AnimateClose"}));
    // The count falls as soon as the close begins, although the popup's own transition is still
    // held. The pool does not wait for the screen to finish.
    EXPECT_EQ(layer.BlockerPool()->ActiveCount(), 0u); // its fade out has begun
    EXPECT_FALSE(frame.IsInteractable());
    EXPECT_TRUE(frame.IsOpen<ShopPopup>()); // still Closing

    static_cast<HeldTransition*>(shop->transition.Get())->End();
    // The object is inactive by the time OnClosed runs, and the caller's callback from the
    // properties comes after the hook.
    EXPECT_EQ(rig.Take(),
              (Journal{"class:Closed", "all:Closed ShopPopup(Clone)", "Shop.OnClosed inactive", "props.OnClosed"}));
    EXPECT_EQ(SiblingIndex(shop), 0); // to the bottom of its layer
    EXPECT_EQ(shop->GetState(), ScreenState::Closed);
    EXPECT_TRUE(frame.IsInteractable());
}

// Follows one blocker through its fades tick by tick, with no held transition, so that the popup
// itself opens and closes at once and the timing seen is the blocker's own.
TEST(UIFramePopup, BlockerFadesInOverPointThreeSecondsAndOutAfterPointOneSecond) {
    FrameRig rig;
    rig.AddLayer("PopupLayer", LayerType::Popup)
        .Screens.push_back(FrameRig::Info(rig.Template<RankPopup>("RankPopup")));
    UIFrame& frame = rig.Build();
    UILayer& layer = *frame.GetLayerByName("PopupLayer");
    ASSERT_EQ(layer.BlockerPool()->PooledCount(), 1u); // one made with the layer

    frame.Open<RankPopup>();
    PopupBackgroundBlocker* blocker = TopBlocker(layer);
    ASSERT_NE(blocker, nullptr);
    const engine::Color colour = blocker->Image()->color();
    EXPECT_FLOAT_EQ(colour.r, 0.1f); // the popup's colour, not the layer's
    // The colour is taken over at once but starts transparent; only the alpha is animated up to
    // 0.5.
    EXPECT_FLOAT_EQ(colour.a, 0.0f);

    // At 60 fps: 0.3 s is 18 frames, counted from the frame after the open.
    std::vector<int> fullAt;
    // Two frames more than the 18 expected, so a fade that ends late shows up as 19 or 20 and not
    // as an empty list. The small tolerance absorbs the rounding of adding 1/60 many times.
    for (int frameIndex = 1; frameIndex <= 20; ++frameIndex) {
        rig.Frame();
        if (blocker->Image()->color().a >= 0.5f - 1e-6f) {
            fullAt.push_back(frameIndex);
        }
    }
    ASSERT_FALSE(fullAt.empty());
    EXPECT_EQ(fullAt.front(), 18);

    frame.Close<RankPopup>();
    int fadingFrom = 0;
    int hiddenAt = 0;
    // Stops at the first frame on which the blocker is hidden. The limit of 30 leaves room beyond
    // the expected 24, and a blocker that stays visible leaves hiddenAt at 0.
    for (int frameIndex = 1; frameIndex <= 30 && !hiddenAt; ++frameIndex) {
        rig.Frame();
        if (!fadingFrom && blocker->Image()->color().a < 0.5f - 1e-6f) {
            fadingFrom = frameIndex;
        }
        if (!blocker->gameObject()->activeSelf()) {
            hiddenAt = frameIndex;
        }
    }
    // 0.1 s (6 frames) of waiting, then 0.3 s (18 frames) of fading.
    EXPECT_EQ(fadingFrom, 7);
    EXPECT_EQ(hiddenAt, 24);
    EXPECT_FLOAT_EQ(blocker->Image()->color().a, 0.0f);
    // Once hidden, the blocker is back in the pool, so the count is the same as before the open
    // and a later popup can reuse it.
    EXPECT_EQ(layer.BlockerPool()->PooledCount(), 1u);
}

TEST(UIFramePopup, ClosingTheLowerOfTwoPopupsFadesTheBlockerShownLast) {
    FrameRig rig;
    LayerInfo& popups = rig.AddLayer("PopupLayer", LayerType::Popup);
    popups.Screens.push_back(FrameRig::Info(rig.Template<RankPopup>("RankPopup")));
    popups.Screens.push_back(FrameRig::Info(rig.Template<ConfirmPopup>("ConfirmPopup")));
    UIFrame& frame = rig.Build();
    UILayer& layer = *frame.GetLayerByName("PopupLayer");

    frame.Open<RankPopup>();
    // Taken before the second popup opens, because TopBlocker will return the newer blocker from
    // then on.
    PopupBackgroundBlocker* lowerBlocker = TopBlocker(layer);
    frame.Open<ConfirmPopup>();
    PopupBackgroundBlocker* upperBlocker = TopBlocker(layer);
    ASSERT_NE(lowerBlocker, upperBlocker);
    // 20 frames carry both fade-ins past their 18 frames, so the close below starts from fully
    // shown blockers.
    rig.Frame(20);

    frame.Close<RankPopup>();
    // Long enough for the 6 frames of waiting and 18 of fading, 24 in all, so a blocker that is
    // going to be hidden is hidden by now.
    rig.Frame(30);
    // The pool hides the most recently shown blocker, the one under the
    // upper popup; the blocker of the lower popup stays, dimming below it.
    EXPECT_FALSE(upperBlocker->gameObject()->activeSelf());
    EXPECT_TRUE(lowerBlocker->gameObject()->activeSelf());
    EXPECT_EQ(layer.BlockerPool()->ActiveCount(), 1u);
    EXPECT_TRUE(frame.IsOpen<ConfirmPopup>());
}

TEST(UIFrameOpen, ASecondOpenOfAScreenThatIsNotClosedIsRefused) {
    FrameRig rig;
    rig.AddLayer("PopupLayer", LayerType::Popup)
        .Screens.push_back(FrameRig::Info(rig.Template<ShopPopup>("ShopPopup", true)));
    UIFrame& frame = rig.Build();
    const std::string expected =
        "[UIFrame] Screen is not in 'Closed' state, can not open: " + ScreenTypeFullName(typeid(ShopPopup));
    // Spells the name out once, with dots between the namespaces. The other checks build their
    // text with ScreenTypeFullName, so a change in its format would go unnoticed without this
    // line.
    EXPECT_EQ(expected, "[UIFrame] Screen is not in 'Closed' state, can not open: Lumarth.UIFramework.UIFrame_test.(anonymous "
                        "namespace).ShopPopup");

    auto* shop = frame.Open<ShopPopup>();
    auto* held = static_cast<HeldTransition*>(shop->transition.Get());
    struct Case {
        const char* when;
        std::function<void()> before;
        ScreenState state;
    };
    // The cases share one popup and build on each other: it is Opening after the first open, End
    // makes it Opened, and Close makes it Closing. Their order cannot be changed.
    const Case cases[] = {
        {"while opening", [] {}, ScreenState::Opening},
        {"while opened", [held] { held->End(); }, ScreenState::Opened},
        {"while closing", [&frame] { frame.Close<ShopPopup>(); }, ScreenState::Closing},
    };
    for (const Case& c : cases) {
        c.before();
        // Drops what the preparing step wrote, so that the empty journal checked below speaks for
        // the refused open alone.
        rig.Take();
        kit::LogCapture log;
        // The refused open still returns the existing instance, not null, so a null result cannot
        // be used to detect a refusal.
        EXPECT_EQ(frame.Open<ShopPopup>(), shop) << c.when;
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, expected)) << c.when;
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << c.when;
        EXPECT_EQ(shop->GetState(), c.state) << c.when;
        EXPECT_TRUE(rig.Take().empty()) << c.when; // no event, no hook
    }
}

TEST(UIFrameOpen, ClosingDuringTheOpeningTransitionFinishesTheOpeningFirst) {
    FrameRig rig;
    rig.AddLayer("PopupLayer", LayerType::Popup)
        .Screens.push_back(FrameRig::Info(rig.Template<ShopPopup>("ShopPopup", true)));
    UIFrame& frame = rig.Build();
    auto props = std::make_shared<TitleProps>();
    props->OnOpened = [] { Note("props.OnOpened " + InputState()); };
    auto* shop = frame.Open<ShopPopup>(props);
    rig.Take();

    frame.Close<ShopPopup>();
    // The close calls its hook first, then aborts the running transition. That abort completes the
    // opening, with its hook and its callback, and after it the closing animation starts.
    EXPECT_EQ(rig.Take(), (Journal{"Shop.OnClosing input off", "transition.Abort", "Shop.OnOpened input off",
                                   "props.OnOpened input off", "transition.AnimateClose"}));
    // The opening's end released the screen's block, which is the close's
    // block too: one requestor counts once.
    EXPECT_TRUE(frame.IsInteractable());
    // The opening's completion ran inside the close, so the state reads Opened while the closing
    // animation is still pending. Ending that animation brings it to Closed.
    EXPECT_EQ(shop->GetState(), ScreenState::Opened);
    static_cast<HeldTransition*>(shop->transition.Get())->End();
    EXPECT_EQ(shop->GetState(), ScreenState::Closed);
}

TEST(UIFrameOpen, PropertiesOfAnotherClassAreRefusedWithoutLeavingInputBlocked) {
    FrameRig rig;
    rig.AddLayer("PopupLayer", LayerType::Popup)
        .Screens.push_back(FrameRig::Info(rig.Template<ShopPopup>("ShopPopup")));
    UIFrame& frame = rig.Build();
    UILayer& layer = *frame.GetLayerByName("PopupLayer");
    // Throws away the OnCreated line written during Build, since this popup is not loaded on
    // demand.
    rig.Take();

    kit::LogCapture log;
    auto* shop = frame.Open<ShopPopup>(std::make_shared<OtherProps>());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[UIFrame] Properties passed have wrong type! (" +
                                                       ScreenTypeFullName(typeid(OtherProps)) + " instead of " +
                                                       ScreenTypeFullName(typeid(TitleProps)) + ")"));
    // The refusal has to come before any lasting effect: the popup stays closed, no hook runs,
    // input stays on and no blocker is shown. The instance is returned all the same, as the use of
    // shop here relies on it.
    EXPECT_EQ(shop->GetState(), ScreenState::Closed);
    EXPECT_TRUE(rig.Take().empty());
    EXPECT_TRUE(frame.IsInteractable());
    EXPECT_EQ(layer.BlockerPool()->ActiveCount(), 0u);

    // And the screen still opens with the right properties afterwards.
    frame.Open<ShopPopup>(std::make_shared<TitleProps>());
    EXPECT_EQ(shop->GetState(), ScreenState::Opened);
}

TEST(UIFrameOpen, WithoutPropertiesTheScreenKeepsThoseOfItsPreviousOpen) {
    FrameRig rig;
    rig.AddLayer("PopupLayer", LayerType::Popup)
        .Screens.push_back(FrameRig::Info(rig.Template<ShopPopup>("ShopPopup")));
    UIFrame& frame = rig.Build();
    int closedCalls = 0;
    auto props = std::make_shared<TitleProps>();
    props->OnClosed = [&closedCalls] { ++closedCalls; };
    auto* shop = frame.Open<ShopPopup>(props);
    frame.Close<ShopPopup>();
    frame.Open<ShopPopup>();
    // The second open passed nothing, and the screen still holds the very same object. Its
    // OnClosed therefore runs for both closes, which gives the 2 below.
    EXPECT_EQ(shop->Properties, props);
    frame.Close<ShopPopup>();
    EXPECT_EQ(closedCalls, 2);
}

TEST(UIFrameInstances, LoadOnDemandAndDestroyOnCloseDecideWhenInstancesExist) {
    FrameRig rig;
    LayerInfo& popups = rig.AddLayer("PopupLayer", LayerType::Popup);
    ScreenInfo rank = FrameRig::Info(rig.Template<RankPopup>("RankPopup"));
    rank.LoadOnDemand = true;
    rank.DestroyOnClose = true;
    popups.Screens.push_back(rank);
    UIFrame& frame = rig.Build();
    // Building a frame whose one screen loads on demand creates no instance, so no hook has run.
    // The class is registered all the same, and GetScreen tells the two apart by returning null.
    EXPECT_TRUE(rig.Take().empty());
    EXPECT_EQ(frame.GetScreen<RankPopup>(), nullptr);
    {
        kit::LogCapture log;
        // Closing a registered class without an instance is reported as an error and is not
        // ignored.
        frame.Close<RankPopup>();
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[UIFrame] Screen is not instantiated, can not close: " +
                                                           ScreenTypeFullName(typeid(RankPopup))));
    }

    frame.Open<RankPopup>();
    frame.Close<RankPopup>();
    // One open and close cover the whole life of the instance: created on the way in, and
    // destroyed right after OnClosed.
    EXPECT_EQ(rig.Take(), (Journal{"Rank.OnCreated", "Rank.OnOpening input off active", "Rank.OnOpened input off",
                                   "Rank.OnClosing input off", "Rank.OnClosed inactive", "Rank.OnDestroyed"}));
    EXPECT_EQ(frame.GetScreen<RankPopup>(), nullptr);
    rig.Frame();
    auto* second = frame.Open<RankPopup>();
    EXPECT_NE(second, nullptr);
    // A new OnCreated shows that the second open made another instance and did not revive the
    // destroyed one.
    EXPECT_EQ(rig.Take().front(), "Rank.OnCreated");
}

TEST(UIFrameInput, ABlockHeldTwiceByOneRequestorIsReleasedByOneRelease) {
    FrameRig rig;
    rig.AddLayer("PopupLayer", LayerType::Popup);
    UIFrame& frame = rig.Build();
    int flow = 0;
    int queue = 0;
    // One call on the frame and the input state expected after it. The addresses of two local
    // integers stand for two holders.
    struct Step {
        bool block;
        const void* requestor;
        bool interactable;
    };
    // The set after each row: flow, flow, empty; flow, flow and queue, queue; queue, empty, empty.
    // Input is expected to be on exactly where the set is empty.
    const Step steps[] = {
        {true, &flow, false},  {true, &flow, false},  {false, &flow, true},  // twice, once
        {true, &flow, false},  {true, &queue, false}, {false, &flow, false}, // another holder keeps it
        {false, &flow, false}, {false, &queue, true}, {false, &queue, true}, // releasing again is nothing
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        if (s.block) {
            frame.RequestUIInteractionBlock(s.requestor);
        } else {
            frame.RequestUIInteractionUnblock(s.requestor);
        }
        EXPECT_EQ(frame.IsInteractable(), s.interactable) << "step " << i;
    }
    // The name speaks of an unblock request, but the answer is about a held block; flow has
    // released its block, so it is false.
    EXPECT_FALSE(frame.HasUIInteractionUnblockRequest(&flow));
    auto* raycaster = frame.MainCanvas()->GetComponent<engine::GraphicRaycaster>();
    EXPECT_TRUE(raycaster->enabled());
}

// The setup gets a holder whose address it can use for a block. The four flags name the screens
// expected to remain open, so a screen the key should have closed is listed as false.
struct BackKeyCase {
    const char* name;
    std::function<void(UIFrame&, int& holder)> setUp;
    // What is open after the back key's frame.
    bool menu, rank, confirm, shop;
};

TEST(UIFrameBackKey, ClosesOnlyTheTopmostPopupOfTheTopmostPopupLayerThatShowsOne) {
    const BackKeyCase cases[] = {
        {"the topmost popup may be closed by the key",
         [](UIFrame& f, int&) {
             f.Open<RankPopup>();
             f.Open<ConfirmPopup>();
         },
         false, true, false, false},
        {"the topmost popup may not be closed: nothing closes, not even the one below",
         [](UIFrame& f, int&) {
             // Rank opens last and lies on top, and its record does not allow the key. Confirm
             // would allow it, so its staying open shows that the search does not continue
             // downwards.
             f.Open<ConfirmPopup>();
             f.Open<RankPopup>();
         },
         false, true, true, false},
        {"an upper popup layer with nothing open is passed over", [](UIFrame& f, int&) { f.Open<ShopPopup>(); }, false,
         false, false, false},
        {"an upper popup layer's screen hides the lower layer's",
         [](UIFrame& f, int&) {
             // Shop allows the key but sits in the lower popup layer; the upper layer has Rank
             // showing, so the search ends there.
             f.Open<ShopPopup>();
             f.Open<RankPopup>();
         },
         false, true, false, true},
        {"panel layers are never looked at", [](UIFrame& f, int&) { f.Open<MenuPanel>(); }, true, false, false, false},
        {"a held input block stops the key",
         [](UIFrame& f, int& holder) {
             // Confirm would close on the key, which leaves the held block as the reason it stays
             // open.
             f.Open<ConfirmPopup>();
             f.RequestUIInteractionBlock(&holder);
         },
         false, false, true, false},
    };
    for (const BackKeyCase& c : cases) {
        // A new rig for each case, so that open screens and blocks from one case cannot affect the
        // next.
        FrameRig rig;
        ScreenInfo menu = FrameRig::Info(rig.Template<MenuPanel>("MenuPanel"));
        // The panel allows the key on purpose: it can then stay open for no other reason than its
        // layer type.
        menu.CloseWithEscape = true;
        ScreenInfo shop = FrameRig::Info(rig.Template<ShopPopup>("ShopPopup"));
        shop.CloseWithEscape = true;
        ScreenInfo rank = FrameRig::Info(rig.Template<RankPopup>("RankPopup"));
        ScreenInfo confirm = FrameRig::Info(rig.Template<ConfirmPopup>("ConfirmPopup"));
        confirm.CloseWithEscape = true;
        rig.AddLayer("PanelLayer", LayerType::Panel).Screens.push_back(menu);
        rig.AddLayer("LowerPopups", LayerType::Popup).Screens.push_back(shop);
        LayerInfo& upper = rig.AddLayer("UpperPopups", LayerType::Popup);
        upper.Screens.push_back(rank);
        upper.Screens.push_back(confirm);
        UIFrame& frame = rig.Build();
        int holder = 0;
        c.setUp(frame, holder);

        // The press is queued first and the tick after it runs the frame's Update, which is where
        // the key is read.
        rig.input.PressBack();
        rig.Frame();
        EXPECT_EQ(frame.IsOpen<MenuPanel>(), c.menu) << c.name;
        EXPECT_EQ(frame.IsOpen<RankPopup>(), c.rank) << c.name;
        EXPECT_EQ(frame.IsOpen<ConfirmPopup>(), c.confirm) << c.name;
        EXPECT_EQ(frame.IsOpen<ShopPopup>(), c.shop) << c.name;
    }
}

// The orders list gives one screen per number, and expected names the layer's children from bottom
// to top after the screen of order 3 has been opened.
struct OrderCase {
    const char* name;
    // The layer's screens in registration order (closed screens count too).
    std::vector<int> orders;
    std::vector<std::string> expected;
};

TEST(UIFrameLayers, CustomOrdersPlaceAnOpenedPanelAmongTheOthers) {
    const OrderCase cases[] = {
        {"under a topmost screen of order 0, order 3 becomes the topmost child",
         {3, 0},
         {"Order0(Clone)", "Order3(Clone)"}},
        {"under a topmost 5 covering a 1, order 3 lands between the two",
         {3, 1, 5},
         {"Order1(Clone)", "Order3(Clone)", "Order5(Clone)"}},
        {"equal orders keep the opened screen above", {3, 3 + 100}, {"Order103(Clone)", "Order3(Clone)"}},
    };
    for (const OrderCase& c : cases) {
        FrameRig rig;
        LayerInfo& panels = rig.AddLayer("PanelLayer", LayerType::Panel, true);
        // Taken by value, because the default branch changes it; the case's own list stays as
        // written.
        for (int order : c.orders) {
            engine::GameObject* templateObject = nullptr;
            // Turns the number into a class, since a template argument must be known at compile
            // time. 103 stands for a second class that also has order 3: it is registered as
            // Order103 and then reduced to 3.
            switch (order) {
            case 0:
                templateObject = rig.Template<OrderedPanel<0>>("Order0");
                break;
            case 1:
                templateObject = rig.Template<OrderedPanel<1>>("Order1");
                break;
            case 3:
                templateObject = rig.Template<OrderedPanel<3>>("Order3");
                break;
            case 5:
                templateObject = rig.Template<OrderedPanel<5>>("Order5");
                break;
            default:
                templateObject = rig.Template<OrderedPanel<103>>("Order103");
                order -= 100; // another class with the same order
                break;
            }
            panels.Screens.push_back(FrameRig::Info(templateObject, order));
        }
        UIFrame& frame = rig.Build();
        UILayer& layer = *frame.GetLayerByName("PanelLayer");
        // Only this panel is opened. The others exist as closed instances, and their children
        // still count when its place is worked out: from 3, 1, 5 the result is 1, 3, 5.
        frame.Open<OrderedPanel<3>>();
        std::vector<std::string> names;
        for (engine::Transform* child : layer.transform()->children()) {
            names.push_back(child->name());
        }
        EXPECT_EQ(names, c.expected) << c.name;
    }
}

TEST(UIFrameLayers, AnAddedLayerTakesThePlaceOfTheLayerItGoesBelow) {
    FrameRig rig;
    rig.AddLayer("PanelLayer", LayerType::Panel);
    rig.AddLayer("PopupLayer", LayerType::Popup);
    UIFrame& frame = rig.Build();
    // Added after Build, so this goes through the frame's own AddLayer and not the rig's list of
    // settings.
    UILayer* tutorial = frame.AddLayer("TutorialLayer", LayerType::Popup, "PopupLayer");
    std::vector<std::string> drawOrder;
    for (engine::Transform* child : frame.transform()->children()) {
        drawOrder.push_back(child->name());
    }
    EXPECT_EQ(drawOrder, (std::vector<std::string>{"PanelLayer", "TutorialLayer", "PopupLayer"}));
    // The layer is drawn second but was created last, so GetAllLayers and the child order disagree
    // about it.
    EXPECT_EQ(frame.GetAllLayers().back(), tutorial); // creation order
    // A popup layer added while the frame is running gets its own blocker pool, like those made
    // from the settings.
    ASSERT_NE(tutorial->BlockerPool(), nullptr);
}

TEST(UIFrameRegistration, BadRecordsAreSkippedWithOneErrorEach) {
    FrameRig rig;
    engine::GameObject* plain = nullptr;
    rig.engine.Prefabs().Register("PlainObject",
                                  [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
    plain = rig.engine.Prefabs().Get("PlainObject");
    LayerInfo& popups = rig.AddLayer("PopupLayer", LayerType::Popup);
    // Four records, three of them bad: no template, a template without a screen component, and a
    // class that is already in the layer. The third record is the good one and has to survive its
    // neighbours.
    popups.Screens.push_back(ScreenInfo{});
    popups.Screens.push_back(FrameRig::Info(plain));
    popups.Screens.push_back(FrameRig::Info(rig.Template<RankPopup>("RankPopup")));
    popups.Screens.push_back(FrameRig::Info(rig.engine.Prefabs().Get("RankPopup")));

    kit::LogCapture log;
    UIFrame& frame = rig.Build();
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("[UIFrame] Layer PopupLayer has a null reference."));
    EXPECT_TRUE(log.Contains("[UIFrame] UIScreenBase component not found on PlainObject in layer PopupLayer."));
    EXPECT_TRUE(log.Contains("[UIFrame] Screen RankPopup already added to the layer!"));
    EXPECT_NE(frame.GetScreen<RankPopup>(), nullptr);

    log.Clear();
    EXPECT_EQ(frame.Open<ShopPopup>(), nullptr); // no layer knows it: silent
    EXPECT_EQ(log.Entries().size(), 0u);
    // Removing an unknown class is logged, in contrast to opening one, and the message uses the
    // short class name.
    frame.RemoveScreenInfo<ShopPopup>();
    EXPECT_TRUE(log.Contains("[UIFrame] Layer not found for the screen type of ShopPopup"));

    frame.Open<RankPopup>();
    // Refused because the popup is open, so the class must still lead to its layer afterwards. The
    // same call succeeds once the popup is closed, and the lookup then gives null.
    frame.RemoveScreenInfo<RankPopup>();
    EXPECT_TRUE(log.Contains("[UIFrame] Screen should be in closed state."));
    EXPECT_NE(frame.GetLayerByScreenType<RankPopup>(), nullptr);
    frame.Close<RankPopup>();
    frame.RemoveScreenInfo<RankPopup>();
    EXPECT_EQ(frame.GetLayerByScreenType<RankPopup>(), nullptr);
}

TEST(UIFrameRegistration, AClassRegisteredInTwoLayersFailsTheInitialisation) {
    FrameRig rig;
    engine::GameObject* rank = rig.Template<RankPopup>("RankPopup");
    rig.AddLayer("PopupLayer", LayerType::Popup).Screens.push_back(FrameRig::Info(rank));
    rig.AddLayer("OtherLayer", LayerType::Popup).Screens.push_back(FrameRig::Info(rank));
    // Bypasses Build, which would call Initialize itself and throw outside the check.
    UIFrame* frame = rig.settings.BuildUIFrame();
    EXPECT_THROW(frame->Initialize(), std::runtime_error);

    // The authoring tools' validation would have cleared the second record.
    EXPECT_EQ(rig.settings.Validate(), 1);
    EXPECT_EQ(rig.settings.layers[1].Screens[0].Template.Get(), nullptr);
    EXPECT_EQ(rig.settings.layers[0].Screens[0].Template.Get(), rank);
}

TEST(UIFrameEvents, PerClassListenersNeedTheInitialisedFrameAndRunBeforeAllScreenListeners) {
    FrameRig rig;
    rig.AddLayer("PopupLayer", LayerType::Popup)
        .Screens.push_back(FrameRig::Info(rig.Template<RankPopup>("RankPopup")));
    UIFrame* frame = rig.settings.BuildUIFrame();
    {
        kit::LogCapture log;
        // Refused before Initialize: the handle is inactive, one error is logged, and "early" must
        // not appear in the journals below.
        kit::Disposable early = frame->AddEventForScreen<RankPopup>(OnScreenEvent::Opened, [] { Note("early"); });
        EXPECT_FALSE(early.Active());
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    }
    frame->Initialize();
    // Build was not used, so the global has to be set by hand; without it the hooks would write
    // "input off" whatever the state.
    g_frame = frame;
    rig.Take();
    // Subscribed before the class listener and still called after it, which shows that the frame
    // sets the order between the two kinds and not the time of subscribing.
    kit::Disposable all = frame->AddEventForAllScreens(OnScreenEvent::Opened, [](UIScreenBase&) { Note("all"); });
    kit::Disposable one = frame->AddEventForScreen<RankPopup>(OnScreenEvent::Opened, [] { Note("class"); });
    frame->Open<RankPopup>();
    EXPECT_EQ(rig.Take(), (Journal{"Rank.OnOpening input off active", "class", "all", "Rank.OnOpened input off"}));

    // After this the second open must lack the "class" line while "all" keeps arriving, so
    // disposing one handle leaves the other listener alone.
    one.Dispose();
    frame->Close<RankPopup>();
    rig.Take();
    frame->Open<RankPopup>();
    EXPECT_EQ(rig.Take(), (Journal{"Rank.OnOpening input off active", "all", "Rank.OnOpened input off"}));
}

TEST(UIFrameDump, TheUiTreeShowsTheOpenLayersAndScreens) {
    FrameRig rig;
    rig.AddLayer("PanelLayer", LayerType::Panel)
        .Screens.push_back(FrameRig::Info(rig.Template<MenuPanel>("MenuPanel")));
    // The held transition keeps the popup in Opening and its input block in force, so the dump has
    // an unfinished screen and blocked input to show beside the panel, which is already Opened.
    rig.AddLayer("PopupLayer", LayerType::Popup)
        .Screens.push_back(FrameRig::Info(rig.Template<ShopPopup>("ShopPopup", true)));
    UIFrame& frame = rig.Build();
    frame.Open<MenuPanel>();
    frame.Open<ShopPopup>();
    rig.Frame();
    const std::string dump = engine::UiTreeDump::Dump();
    EXPECT_NE(dump.find("[UIFrame]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("PanelLayer [Layer Panel]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("MenuPanel(Clone) [Panel Opened]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("PopupLayer [Layer Popup]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("ShopPopup(Clone) [Popup Opening]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("input-off"), std::string::npos) << dump;
}

} // namespace
} // namespace Lumarth::UIFramework::UIFrame_test
