#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "backends/publisher/IPublisherStore.h"
#include "backends/publisher/PublisherSdkSettings.h"
#include "backends/signin/SignInOutcome.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/device/InputDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiTreeDump.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/core/ui/types/ScreenState.h"
#include "game/core/ui/ScreenTypeNames.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UILayer.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreenBase.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace Game::testing {

// Where a screen is crawled: the title scene, or a level of a level file
// that the game plays from the title scene's Play, as a player starts it.
struct CrawlScene {
    std::optional<LevelIdentifier> level;

    static CrawlScene Title() { return {}; }
    static CrawlScene Level(LevelIdentifier id) { return {id}; }
    bool IsTitle() const { return !level.has_value(); }
    std::string Name() const { return level ? level->FileName() : "the title scene"; }
    friend bool operator==(const CrawlScene& a, const CrawlScene& b) { return a.level == b.level; }
};

// How a purchase ends while a screen is crawled: it succeeds, or fails for
// the reason given.
struct FakePurchase {
    std::optional<backends::PellanPurchaseFailureReason> failure;
};

// How the outside services answer while one screen is crawled; what is left
// unset answers as the run's own settings say.
struct CrawlOutcomes {
    std::optional<backends::RewardedOutcome> rewardedVideo;
    std::optional<FakePurchase> purchase;
    std::optional<backends::SignInOutcome> signIn;

    bool Any() const { return rewardedVideo || purchase || signIn; }
};

// A button the crawl never taps, and why: it starts a mission, or it opens a
// screen of another part of the game, which is crawled on its own.
struct LeftAlone {
    // From the screen down, the screen named as its template
    // ("WinScreen/_buttonContinue").
    std::string path;
    std::string reason;
};

// What the crawl types into a text field of the screen, by the field's path
// from the screen down ("ProfileScreen/_nameInputField").
struct TypedText {
    std::string path;
    std::string text;
};

// An error a screen is meant to log in the shipped game's state, and why.
struct ExpectedError {
    std::string text;
    std::string reason;
};

// One screen's line in a crawl table: the scene it opens in, its fake
// properties (made afresh for every open; none opens it without), the
// outside answers it needs and the buttons it leaves alone. Rows read
// CrawlEntry::Of<WinScreen>(scene).With(...).LeavingAlone(...).
struct CrawlEntry {
    using Properties = std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase>;

    // The screen crawled again over other properties, named in the report
    // ("MetaTutorialScreen over the armory button").
    struct Variant {
        std::string name;
        std::function<Properties()> properties;
    };

    const std::type_info* screen = nullptr;
    CrawlScene scene;
    std::function<Properties()> properties;
    CrawlOutcomes outcomes;
    std::vector<LeftAlone> leftAlone;
    std::vector<ExpectedError> expectedErrors;
    std::vector<TypedText> typed;
    std::vector<Variant> variants;

    template <class TScreen> static CrawlEntry Of(CrawlScene scene) {
        CrawlEntry entry;
        entry.screen = &typeid(TScreen);
        entry.scene = std::move(scene);
        return entry;
    }
    CrawlEntry With(std::function<Properties()> factory) && {
        properties = std::move(factory);
        return std::move(*this);
    }
    CrawlEntry Faking(CrawlOutcomes fakes) && {
        outcomes = fakes;
        return std::move(*this);
    }
    CrawlEntry LeavingAlone(std::string path, std::string reason) && {
        leftAlone.push_back({std::move(path), std::move(reason)});
        return std::move(*this);
    }
    // The text typed into that field, instead of the crawl's own.
    CrawlEntry Typing(std::string path, std::string text) && {
        typed.push_back({std::move(path), std::move(text)});
        return std::move(*this);
    }
    // After its own crawl, the screen is crawled once more over these.
    CrawlEntry Over(std::string name, std::function<Properties()> factory) && {
        variants.push_back({std::move(name), std::move(factory)});
        return std::move(*this);
    }
    // Errors holding `text` are not failures of this screen.
    CrawlEntry Expecting(std::string text, std::string reason) && {
        expectedErrors.push_back({std::move(text), std::move(reason)});
        return std::move(*this);
    }
};

// What a crawl found wrong: the screen, the button's path (empty for the
// screen itself), what happened, and the UI as it stood at that moment.
struct CrawlFailure {
    std::string screen;
    std::string button;
    std::string what;
    std::string dump;

    std::string Headline() const { return screen + (button.empty() ? "" : ", button '" + button + "'") + ": " + what; }
};

struct CrawlReport {
    std::vector<CrawlFailure> failures;
    // Every screen crawled, with the number of buttons tapped on it.
    std::vector<std::pair<std::string, int>> crawled;

    bool Passed() const { return failures.empty(); }
    // The first failure of that screen whose text holds `what`, on the button
    // whose path ends in `button` (any button when empty); null for none.
    const CrawlFailure* Find(std::string_view screen, std::string_view what, std::string_view button = {}) const {
        for (const CrawlFailure& failure : failures) {
            const bool onButton = button.empty() || failure.button.ends_with(button);
            if (failure.screen == screen && onButton && failure.what.find(what) != std::string::npos) {
                return &failure;
            }
        }
        return nullptr;
    }
    std::string Text() const {
        int taps = 0;
        for (const auto& [screen, tapped] : crawled) {
            taps += tapped;
        }
        std::string text = "Crawled " + std::to_string(crawled.size()) + " screens, " + std::to_string(taps) +
                           " taps; " + std::to_string(failures.size()) + " failures\n";
        for (const CrawlFailure& failure : failures) {
            text += failure.Headline() + "\n";
            std::string_view dump = failure.dump;
            while (!dump.empty()) {
                const size_t end = dump.find('\n');
                text += "    ";
                text += dump.substr(0, end);
                text += '\n';
                dump = end == std::string_view::npos ? std::string_view{} : dump.substr(end + 1);
            }
        }
        return text;
    }
};

// The live game a crawl runs in. The crawl asks for its scenes one after
// another, the title scene first.
class ICrawlStage {
public:
    virtual ~ICrawlStage() = default;
    // Brings the game to the scene; false, with the reason, when it cannot.
    virtual bool Enter(const CrawlScene& scene, std::string& why) = 0;
    // One frame of the game, of a fixed length.
    virtual void Step() = 0;
    virtual Lumarth::UIFramework::UIFrame* Frame() = 0;
    virtual Core::UIManager* Ui() = 0;
    // The outside services answer as told until the next call; an empty set
    // gives them back their own answers.
    virtual void Fake(const CrawlOutcomes& outcomes) = 0;
    // Whether the game's action queue runs or holds actions. A held one takes
    // input away when its turn comes, which may be a frame after the screen
    // that queued it has closed (the top pane queues one at each opening).
    virtual bool ActionsQueued() { return false; }
};

// How long the crawl waits, in frames, before it calls an open, a tap or a
// close hung. Every wait ends as soon as what it waits for has happened.
struct CrawlLimits {
    int openFrames = 300;
    int tapFrames = 600;
    int closeFrames = 300;
};

// Walks every screen registered in the live frame, by concrete class, so A/B
// alternatives whose TestActive is false are crawled too. Per screen: opened
// through the frame with its entry's fake properties until Opened, its active
// buttons found by path; per button, the screen opened afresh, the button
// tapped as a finger would, the frames stepped until the tap is answered;
// then the screen closed; per text field, the same with a text typed into it
// on the device's keyboard and ended with its Done. Checked each time: nothing logged as an error (the
// engine logs what a component threw), the open, the tap and the close done
// within the limits; afterwards the screen closed, every screen the tap
// opened closed again, the navigation stack and popup queue as before and no
// input block left. A registered screen without an entry, or an entry
// without a registration, fails the crawl.
class ScreenCrawler {
public:
    explicit ScreenCrawler(ICrawlStage& stage, CrawlLimits limits = {}) : _stage(stage), _limits(limits) {}

    CrawlReport Crawl(const std::vector<CrawlEntry>& entries) {
        _report = {};
        bool tableChecked = false;
        for (const CrawlScene& scene : ScenesOf(entries)) {
            std::string why;
            bool entered = false;
            try {
                entered = _stage.Enter(scene, why);
            } catch (const std::exception& e) {
                why = std::string("threw: ") + e.what();
            }
            if (!entered) {
                for (const CrawlEntry& entry : entries) {
                    if (entry.screen && entry.scene == scene) {
                        Fail(Name(*entry.screen), "",
                             "could not be crawled: the game did not reach " + scene.Name() + " (" + why + ")");
                    }
                }
                continue;
            }
            try {
                if (!tableChecked) {
                    tableChecked = true;
                    CheckTable(entries);
                }
                for (const CrawlEntry& entry : entries) {
                    if (entry.screen && entry.scene == scene && Registered(*entry.screen)) {
                        CrawlScreen(entry);
                        for (const CrawlEntry::Variant& variant : entry.variants) {
                            CrawlEntry over = entry;
                            over.properties = variant.properties;
                            over.variants.clear();
                            CrawlScreen(over, " over " + variant.name);
                        }
                    }
                }
            } catch (const std::exception& e) {
                Fail(scene.Name(), "", std::string("the crawl stopped: ") + e.what());
            }
        }
        return std::move(_report);
    }

private:
    using ScreenState = Lumarth::UIFramework::ScreenState;

    struct Baseline {
        std::vector<const std::type_info*> open;
        int navStack = 0;
        int popupQueue = 0;
        size_t blockers = 0;
    };

    static std::string Name(const std::type_info& type) { return Lumarth::UIFramework::ScreenTypeSimpleName(type); }

    // The title scene first: a level is reached only through it.
    static std::vector<CrawlScene> ScenesOf(const std::vector<CrawlEntry>& entries) {
        std::vector<CrawlScene> scenes;
        for (const CrawlEntry& entry : entries) {
            if (std::find(scenes.begin(), scenes.end(), entry.scene) == scenes.end()) {
                scenes.push_back(entry.scene);
            }
        }
        std::stable_partition(scenes.begin(), scenes.end(), [](const CrawlScene& s) { return s.IsTitle(); });
        return scenes;
    }

    Lumarth::UIFramework::UIFrame& Frame() {
        Lumarth::UIFramework::UIFrame* frame = _stage.Frame();
        if (!frame) {
            throw std::logic_error("the game has no screen frame");
        }
        return *frame;
    }

    bool Registered(const std::type_info& type) { return Frame().GetLayerByScreenType(type) != nullptr; }

    void CheckTable(const std::vector<CrawlEntry>& entries) {
        _screen.clear();
        _button.clear();
        std::vector<std::type_index> listed;
        for (const CrawlEntry& entry : entries) {
            if (!entry.screen) {
                Fail("(no screen)", "", "a crawl entry names no screen");
                continue;
            }
            const std::type_index type(*entry.screen);
            if (std::find(listed.begin(), listed.end(), type) != listed.end()) {
                Fail(Name(*entry.screen), "", "has two crawl entries");
            }
            listed.push_back(type);
            if (!Registered(*entry.screen)) {
                Fail(Name(*entry.screen), "", "has a crawl entry but no layer of the frame registers it");
            }
        }
        for (Lumarth::UIFramework::UILayer* layer : Frame().GetAllLayers()) {
            for (const std::type_info* type : layer->GetRegisteredTypes()) {
                if (std::find(listed.begin(), listed.end(), std::type_index(*type)) == listed.end()) {
                    Fail(Name(*type), "",
                         "is registered in " + layer->GetLayerInfo().Name +
                             " but has no crawl entry: every registered screen needs one (its scene, fake "
                             "properties, the buttons it leaves alone)");
                }
            }
        }
    }

    void CrawlScreen(const CrawlEntry& entry, const std::string& over = {}) {
        _expectedErrors = &entry.expectedErrors;
        const std::type_info& type = *entry.screen;
        _screen = Name(type) + over;
        _button.clear();
        int tapped = 0;
        try {
            // A screen the scene shows already (the battle's HUD in a level)
            // is closed first: every open of the crawl starts from Closed.
            if (Frame().IsOpen(type)) {
                Errors errors(_log);
                Frame().Close(type);
                const bool closed =
                    StepUntil([&] { return StateOf(type) == ScreenState::Closed; }, _limits.closeFrames);
                if (!closed) {
                    Fail("was open in " + entry.scene.Name() + " and did not close before its crawl: still " +
                         StateName(type));
                }
                if (!errors.Report(*this, "while it was closed before its crawl") || !closed) {
                    _report.crawled.emplace_back(_screen, 0);
                    return;
                }
            }
            const Baseline before = Take();
            _stage.Fake(entry.outcomes);
            std::vector<std::string> buttons;
            std::vector<TypedText> fields;
            if (OpenFresh(entry)) {
                buttons = ButtonsOf(entry);
                fields = FieldsOf(entry);
            }
            CloseAndCheck(entry, before);
            for (const std::string& path : buttons) {
                _button = path;
                if (OpenFresh(entry)) {
                    tapped += Tap(path) ? 1 : 0;
                }
                CloseAndCheck(entry, before);
            }
            for (const TypedText& field : fields) {
                _button = field.path;
                if (OpenFresh(entry)) {
                    tapped += Type(field) ? 1 : 0;
                }
                CloseAndCheck(entry, before);
            }
            _button.clear();
        } catch (const std::exception& e) {
            Fail(std::string("threw: ") + e.what());
        }
        try {
            _stage.Fake({});
        } catch (const std::exception& e) {
            Fail(std::string("threw while the fakes were taken back: ") + e.what());
        }
        _report.crawled.emplace_back(_screen, tapped);
    }

    bool OpenFresh(const CrawlEntry& entry) {
        const std::type_info& type = *entry.screen;
        Errors errors(_log);
        CrawlEntry::Properties properties;
        try {
            properties = entry.properties ? entry.properties() : nullptr;
        } catch (const std::exception& e) {
            Fail(std::string("its fake properties threw: ") + e.what());
            return false;
        }
        Lumarth::UIFramework::UIScreenBase* screen = nullptr;
        try {
            screen = Frame().Open(type, std::move(properties));
        } catch (const std::exception& e) {
            Fail(std::string("threw while opening: ") + e.what());
            return false;
        }
        bool opened = screen != nullptr;
        if (!opened) {
            Fail("did not open: the frame gave no instance");
        } else if (!StepUntil([&] { return StateOf(type) == ScreenState::Opened; }, _limits.openFrames)) {
            Fail("did not open within " + std::to_string(_limits.openFrames) + " frames: still " + StateName(type));
            opened = false;
        }
        return errors.Report(*this, "while opening") && opened;
    }

    // The full paths of the screen's active buttons, but those it leaves alone.
    std::vector<std::string> ButtonsOf(const CrawlEntry& entry) {
        Lumarth::UIFramework::UIScreenBase* screen = Frame().GetScreen(*entry.screen);
        if (!screen) {
            return {};
        }
        const engine::GameObject* root = screen->gameObject();
        std::vector<std::string> own;
        std::vector<std::string> full;
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            if (!button->isActiveAndEnabled()) {
                continue;
            }
            const std::string path = PathFrom(root, button->gameObject());
            if (std::find(own.begin(), own.end(), path) != own.end()) {
                Fail("two buttons share the path '" + path + "': a path must find each of them");
                continue;
            }
            own.push_back(path);
            full.push_back(engine::UiAutomation::PathOf(button->gameObject()));
        }
        std::vector<std::string> tapped;
        for (size_t i = 0; i < own.size(); ++i) {
            const bool alone = std::any_of(entry.leftAlone.begin(), entry.leftAlone.end(),
                                           [&](const LeftAlone& left) { return left.path == own[i]; });
            if (!alone) {
                tapped.push_back(full[i]);
            }
        }
        for (const LeftAlone& left : entry.leftAlone) {
            if (std::find(own.begin(), own.end(), left.path) == own.end()) {
                std::string all;
                for (const std::string& path : own) {
                    all += (all.empty() ? "" : ", ") + path;
                }
                Fail("leaves alone '" + left.path +
                     "', which it does not have (its buttons: " + (all.empty() ? "none" : all) + ")");
            }
            if (left.reason.empty()) {
                Fail("leaves alone '" + left.path + "' without saying why");
            }
        }
        return tapped;
    }

    // The full paths of the screen's active text fields, each with the text
    // its entry types into it ("crawl" when it names none).
    std::vector<TypedText> FieldsOf(const CrawlEntry& entry) {
        Lumarth::UIFramework::UIScreenBase* screen = Frame().GetScreen(*entry.screen);
        if (!screen) {
            return {};
        }
        const engine::GameObject* root = screen->gameObject();
        std::vector<std::string> own;
        std::vector<TypedText> fields;
        for (engine::InputField* field : root->GetComponentsInChildren<engine::InputField>()) {
            if (!field->isActiveAndEnabled()) {
                continue;
            }
            const std::string path = PathFrom(root, field->gameObject());
            own.push_back(path);
            std::string text = "crawl";
            for (const TypedText& typed : entry.typed) {
                if (typed.path == path) {
                    text = typed.text;
                }
            }
            fields.push_back({engine::UiAutomation::PathOf(field->gameObject()), text});
        }
        for (const TypedText& typed : entry.typed) {
            if (std::find(own.begin(), own.end(), typed.path) == own.end()) {
                Fail("types into '" + typed.path + "', which it does not have as an active text field");
            }
        }
        return fields;
    }

    // A tap on the field, its text typed on the keyboard, then the keyboard's
    // Done: the field must end its editing with the text it was given.
    bool Type(const TypedText& typed) {
        Errors errors(_log);
        engine::UiTapResult ready = engine::UiAutomation::Check(typed.path);
        StepUntil(
            [&] {
                ready = engine::UiAutomation::Check(typed.path);
                return ready.ok() && !_stage.ActionsQueued();
            },
            _limits.openFrames);
        engine::InputField* field = ready.target ? ready.target->GetComponentInParent<engine::InputField>() : nullptr;
        if (!ready.ok() || !field) {
            Fail("the tap was refused: " + (ready.ok() ? "it is no text field" : ready.reason));
            errors.Report(*this, "");
            return false;
        }
        std::optional<std::string> ended;
        kit::Disposable listening = field->onEndEdit.Subscribe([&ended](const std::string& text) { ended = text; });
        engine::UiAutomation::Tap(ready.target);
        const bool focused = StepUntil([&] { return field->isFocused(); }, _limits.tapFrames);
        if (focused) {
            kit::MainLoop::Require().Service<engine::InputDevice>().TypeText(typed.text + "\n");
            StepUntil([&] { return ended.has_value(); }, _limits.tapFrames);
        }
        listening.Dispose();
        const bool clean = errors.Report(*this, "");
        const bool answered = ended.has_value() && ended->ends_with(typed.text);
        if (!answered && clean) {
            Fail(!focused ? "the tap did not start the editing within " + std::to_string(_limits.tapFrames) + " frames"
                 : ended  ? "the editing ended with '" + *ended + "', not with the text typed"
                          : "the keyboard's Done did not end the editing");
        }
        return clean && answered;
    }

    // "WinScreen/_buttonContinue": the screen's own name without the clone's
    // suffix, then the names down to the button.
    static std::string PathFrom(const engine::GameObject* root, const engine::GameObject* button) {
        std::vector<const engine::GameObject*> chain;
        for (const engine::Transform* t = button->transform(); t && t->gameObject() != root; t = t->parent()) {
            chain.push_back(t->gameObject());
        }
        std::string path(TemplateName(root->name()));
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            path += "/" + (*it)->name();
        }
        return path;
    }
    static std::string_view TemplateName(std::string_view name) {
        constexpr std::string_view clone = "(Clone)";
        while (name.ends_with(clone)) {
            name.remove_suffix(clone.size());
        }
        return name;
    }

    bool Tap(const std::string& path) {
        Errors errors(_log);
        if (!engine::UiAutomation::Find(path)) {
            Fail("is not there when the screen is opened afresh");
            return false;
        }
        // As a player waits for a button to take a finger: a closed popup's
        // dimmer fades out over the screen below, a screen's own opening may
        // hold its buttons back a moment.
        engine::UiTapResult ready = engine::UiAutomation::Check(path);
        StepUntil(
            [&] {
                ready = engine::UiAutomation::Check(path);
                return ready.ok() && !_stage.ActionsQueued();
            },
            _limits.openFrames);
        engine::Button* button = ready.target ? ready.target->GetComponent<engine::Button>() : nullptr;
        if (!ready.ok() || !button) {
            Fail("the tap was refused: " + (ready.ok() ? "it is no button" : ready.reason));
            errors.Report(*this, "");
            return false;
        }
        bool clicked = false;
        kit::Disposable listening = button->onClick.Subscribe([&clicked] { clicked = true; });
        const size_t blockersBefore = Frame().BlockerCount();
        engine::UiAutomation::Tap(ready.target);
        const bool answered =
            StepUntil([&] { return clicked && Unsettled(blockersBefore).empty(); }, _limits.tapFrames);
        listening.Dispose();
        // A listener that threw stopped the ones after it, this crawl's
        // among them: the error is the answer then.
        const bool clean = errors.Report(*this, "");
        if (!answered && clean) {
            const std::string why = clicked ? Unsettled(blockersBefore) : "the click never reached the button";
            Fail("the tap was not answered within " + std::to_string(_limits.tapFrames) + " frames: " + why);
        }
        return clean && answered;
    }

    // Empty once nothing is in a transition and no block is held that was
    // not held before the tap.
    std::string Unsettled(size_t blockersBefore) {
        const size_t blockers = Frame().BlockerCount();
        if (blockers > blockersBefore) {
            return "input is still blocked (" + std::to_string(blockers) + " block holders, " +
                   std::to_string(blockersBefore) + " before the tap)";
        }
        for (Lumarth::UIFramework::UILayer* layer : Frame().GetAllLayers()) {
            for (Lumarth::UIFramework::UIScreenBase* screen : layer->GetVisibleScreens()) {
                if (screen->GetState() != ScreenState::Opened) {
                    return Name(typeid(*screen)) + " is still " +
                           Lumarth::UIFramework::ScreenStateName(screen->GetState());
                }
            }
        }
        return "";
    }

    void CloseAndCheck(const CrawlEntry& entry, const Baseline& before) {
        const std::type_info& type = *entry.screen;
        Errors errors(_log);
        // What the tap opened goes too: a popup of the screen's own, a panel
        // it brings along. Whatever stays open after that was left open.
        std::vector<const std::type_info*> closing{&type};
        for (const std::type_info* open : OpenScreens()) {
            if (*open != type && !Contains(before.open, *open)) {
                closing.push_back(open);
            }
        }
        for (const std::type_info* screen : closing) {
            if (StateOf(*screen) != ScreenState::Closed) {
                Frame().Close(*screen);
            }
        }
        // What the screen queued runs out too, so the next screen's taps do
        // not fall into its input block.
        StepUntil(
            [&] {
                return std::all_of(closing.begin(), closing.end(),
                                   [&](const std::type_info* t) { return StateOf(*t) == ScreenState::Closed; }) &&
                       !_stage.ActionsQueued();
            },
            _limits.closeFrames);
        const std::string frames = std::to_string(_limits.closeFrames);
        if (_stage.ActionsQueued()) {
            Fail("left the action queue busy: its actions did not end within " + frames + " frames of the close");
        }
        for (const std::type_info* screen : closing) {
            if (StateOf(*screen) == ScreenState::Closed) {
                continue;
            }
            if (screen == &type) {
                Fail("was left open: it did not close within " + frames + " frames (still " + StateName(type) + ")");
            } else {
                Fail("left " + Name(*screen) + " open: it did not close within " + frames + " frames (still " +
                     StateName(*screen) + ")");
            }
        }
        const Baseline after = Take();
        for (const std::type_info* open : before.open) {
            if (!Contains(after.open, *open) && *open != type) {
                Fail("closed " + Name(*open) + ", which " + entry.scene.Name() + " had open");
            }
        }
        if (after.navStack != before.navStack) {
            Fail("left " + std::to_string(after.navStack) + " sections on the navigation stack (" +
                 std::to_string(before.navStack) + " before)");
        }
        if (after.popupQueue != before.popupQueue) {
            Fail("left " + std::to_string(after.popupQueue) + " popups open or queued (" +
                 std::to_string(before.popupQueue) + " before)");
        }
        if (after.blockers != before.blockers) {
            Fail("left an input block: " + std::to_string(after.blockers) + " block holders (" +
                 std::to_string(before.blockers) + " before)");
        }
        errors.Report(*this, "while closing");
    }

    std::vector<const std::type_info*> OpenScreens() {
        std::vector<const std::type_info*> open;
        for (Lumarth::UIFramework::UILayer* layer : Frame().GetAllLayers()) {
            for (Lumarth::UIFramework::UIScreenBase* screen : layer->GetVisibleScreens()) {
                open.push_back(&typeid(*screen));
            }
        }
        return open;
    }
    static bool Contains(const std::vector<const std::type_info*>& types, const std::type_info& type) {
        return std::any_of(types.begin(), types.end(), [&](const std::type_info* t) { return *t == type; });
    }

    Baseline Take() {
        Baseline baseline;
        baseline.open = OpenScreens();
        baseline.blockers = Frame().BlockerCount();
        if (Core::UIManager* ui = _stage.Ui()) {
            baseline.navStack = ui->NavStackCount();
            baseline.popupQueue = ui->PopUpQueueCount();
        }
        return baseline;
    }

    ScreenState StateOf(const std::type_info& type) {
        Lumarth::UIFramework::UIScreenBase* screen = Frame().GetScreen(type);
        return screen ? screen->GetState() : ScreenState::Closed;
    }
    std::string StateName(const std::type_info& type) { return Lumarth::UIFramework::ScreenStateName(StateOf(type)); }

    // Steps until `done` holds, at most `limit` frames; whether it holds. A
    // frame that throws ends the wait as a failure.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            try {
                _stage.Step();
            } catch (const std::exception& e) {
                Fail(std::string("a frame threw: ") + e.what());
                return false;
            }
        }
        return done();
    }

    // The errors logged from its making on, reported once as failures.
    class Errors {
    public:
        explicit Errors(const kit::LogCapture& log) : _log(log), _from(log.Entries().size()) {}
        // False when there were any.
        bool Report(ScreenCrawler& crawler, const std::string& when) {
            bool clean = true;
            const auto& entries = _log.Entries();
            for (size_t i = _from; i < entries.size(); ++i) {
                if (entries[i].level == kit::LogLevel::Error && !crawler.IsExpected(entries[i].message)) {
                    crawler.Fail("logged an error" + (when.empty() ? "" : " " + when) + ": " + entries[i].message);
                    clean = false;
                }
            }
            _from = entries.size();
            return clean;
        }

    private:
        const kit::LogCapture& _log;
        size_t _from;
    };

    bool IsExpected(const std::string& message) const {
        if (!_expectedErrors) {
            return false;
        }
        for (const ExpectedError& expected : *_expectedErrors) {
            if (message.find(expected.text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    void Fail(const std::string& what) { Fail(_screen, _button, what); }
    void Fail(const std::string& screen, const std::string& button, const std::string& what) {
        _report.failures.push_back({screen, button, what, engine::UiTreeDump::Dump()});
    }

    ICrawlStage& _stage;
    CrawlLimits _limits;
    kit::LogCapture _log;
    CrawlReport _report;
    const std::vector<ExpectedError>* _expectedErrors = nullptr;
    std::string _screen;
    std::string _button;
};

} // namespace Game::testing
