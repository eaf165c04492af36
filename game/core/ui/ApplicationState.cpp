/*
 * Keeps one object for the life of the process that mirrors the device's focus into two reactive
 * values and can tear the game down and start it again. Values, events and the kept object sit in
 * function-local statics, so subscribers stay attached while scenes and the object itself come and
 * go. The object is made by Initialize, directly or through a one-shot hook on the first scene
 * load, and Awake decides whether it is kept. The reload is a static coroutine that uses no
 * instance, so it needs no kept object to run.
 */
#include "game/core/ui/ApplicationState.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/ProjectContext.h"
#include "game/core/ui/UIFrame.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Task.h"
#include "kit/tween/TweenTasks.h"

namespace Game::Core {
namespace {

// Outlives the kept object: when that is destroyed only the reference is cleared, and the focus
// values keep their last state until the next Awake sets them.
struct Statics {
    kit::ReactiveProperty<bool> hasFocus{true};
    kit::ReactiveProperty<bool> postHasFocus{true};
    engine::Ref<ApplicationState> kept;
};

// Built on first use, so a subscriber may ask for the values before an ApplicationState object
// exists.
Statics& State() {
    static Statics statics;
    return statics;
}

// The reload's events, raised by ApplicationState only.
struct ReloadEvents {
    engine::Event<ApplicationState> willReloadGame;
    engine::Event<ApplicationState> onGameReloaded;
};

ReloadEvents& Events() {
    static ReloadEvents events;
    return events;
}

// Waits for the engine's first scene load, then makes the object; lives
// with the engine.
class FirstSceneHook final : public kit::LoopService {
public:
    explicit FirstSceneHook(kit::MainLoop&) {}
    void Arm(engine::SceneSystem& scenes) {
        // Arming again while still waiting changes nothing, so one scene load cannot run
        // Initialize twice.
        if (_subscription.Active()) {
            return;
        }
        _subscription = scenes.sceneLoaded().Subscribe([this](engine::Scene, engine::LoadSceneMode) {
            // Dropped before Initialize runs, which makes the hook one-shot: later loads, the
            // reload's among them, do not come back here.
            _subscription.Dispose();
            ApplicationState::Initialize();
        });
    }

private:
    kit::Disposable _subscription;
};

// Starts fully transparent, so the screen does not jump before the fade. The canvas is not marked
// to survive loads, so the single-mode scene load at the end of the reload removes it.
engine::Image* CreateFader() {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Temp-Fader", ApplicationState::FaderSortingOrder);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    engine::RectTransform* area = engine::UiFactory::CreateStretched("Fade", canvas->transform());
    auto* image = area->gameObject()->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    return image;
}

// Asks the project container first and searches the scene objects only if there is no container or
// it holds no frame. Returns null when neither finds one.
engine::GameObject* FindFrameObject() {
    if (kit::DiContainer* project = PKSceneContext::GetContainerFor(SceneContextType::Project)) {
        if (auto* frame = project->TryResolve<Lumarth::UIFramework::UIFrame>()) {
            return frame->gameObject();
        }
    }
    auto* frame = engine::Object::FindObjectOfType<Lumarth::UIFramework::UIFrame>(true);
    return frame ? frame->gameObject() : nullptr;
}

} // namespace

kit::Task<> ApplicationState::ReloadGameAsync() {
    Events().willReloadGame.Raise();
    engine::Image* fader = CreateFader();
    // Unscaled: a reload asked for while the game is paused must still end
    // in the loader.
    kit::Tweener fade = engine::UiTweens::DOFade(fader, 1.0f, ApplicationState::FadeDuration).SetUpdate(true);
    // Nothing is destroyed until the fade has ended, so the teardown happens behind black.
    co_await kit::WaitForTween(fade);

    if (ProjectContext* project = ProjectContext::Instance()) {
        engine::Object::Destroy(project->gameObject());
    }
    if (engine::GameObject* frame = FindFrameObject()) {
        engine::Object::Destroy(frame);
    }
    engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Single);
    // Raised as soon as the LoadScene call returns; the handlers are not held back until start-up
    // has finished.
    Events().onGameReloaded.Raise();
}

ApplicationState::~ApplicationState() = default;

const kit::IReadOnlyReactiveProperty<bool>& ApplicationState::HasFocus() {
    return State().hasFocus;
}
const kit::IReadOnlyReactiveProperty<bool>& ApplicationState::PostHasFocus() {
    return State().postHasFocus;
}

kit::Disposable ApplicationState::SubscribeWillReloadGame(std::function<void()> handler) {
    return Events().willReloadGame.Subscribe(std::move(handler));
}

kit::Disposable ApplicationState::SubscribeOnGameReloaded(std::function<void()> handler) {
    return Events().onGameReloaded.Subscribe(std::move(handler));
}

void ApplicationState::Initialize() {
    engine::GameObject* object = engine::GameObject::Create("ApplicationState");
    object->AddComponent<ApplicationState>();
}

void ApplicationState::InitializeAfterFirstSceneLoad(engine::Engine& engine) {
    engine.Service<FirstSceneHook>().Arm(engine.Scenes());
}

void ApplicationState::ReloadGame() {
    if (!engine::Application::isPlaying()) {
        return;
    }
    ReloadGameAsync().Forget();
}

int ApplicationState::InstanceCount() {
    return State().kept ? 1 : 0;
}

void ApplicationState::Awake() {
    Statics& state = State();
    // The first object wins. A duplicate leaves before _kept is set and before it subscribes to
    // focus, so its own OnDestroy cannot clear the reference to the kept one.
    if (state.kept) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
    state.kept = this;
    _kept = true;
    // A new engine starts from what its device says.
    OnApplicationFocus(engine::Application::isFocused());
    *_focusSubscription = engine::Application::OnFocusChanged([](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void ApplicationState::OnDestroy() {
    _focusSubscription->Dispose();
    // Only the kept object clears the reference; after that a later Initialize can put a new
    // object in its place.
    if (_kept && State().kept.Get() == this) {
        State().kept = nullptr;
    }
}

// On losing focus, HasFocus subscribers run while PostHasFocus still reads true; it turns false
// only once they have returned.
void ApplicationState::OnApplicationFocus(bool hasFocus) {
    State().hasFocus.SetValue(hasFocus);
    State().postHasFocus.SetValue(hasFocus);
}

} // namespace Game::Core
