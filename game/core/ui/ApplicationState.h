#pragma once

#include <functional>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/tasks/Task.h"

namespace Game::Core {

// The application's focus and the reload of the whole game, for the whole
// process: one object, "ApplicationState", kept across scene loads and
// reloads, with its values and handlers.
//
// Focus: the device's focus changes set HasFocus, then PostHasFocus, so every
// HasFocus subscriber has run before any PostHasFocus subscriber (the data
// layer saves on PostHasFocus). Each notifies only on a change.
//
// Reload: WillReloadGame, a black fade over everything (0.3 s), then the
// project container's object and the screen frame's object are destroyed
// and the loader scene (the first of the build) is loaded alone, which takes
// every scene and scene container with it; then OnGameReloaded. Start-up runs
// again from the loader. There is no way back once it has started.
class ApplicationState final : public engine::MonoBehaviour {
public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr int FaderSortingOrder = 999;

    static const kit::IReadOnlyReactiveProperty<bool>& HasFocus();
    static const kit::IReadOnlyReactiveProperty<bool>& PostHasFocus();
    [[nodiscard]] static kit::Disposable SubscribeWillReloadGame(std::function<void()> handler);
    [[nodiscard]] static kit::Disposable SubscribeOnGameReloaded(std::function<void()> handler);

    // Makes the "ApplicationState" object; a second one destroys itself.
    static void Initialize();
    // Initialize once the first scene of this engine has loaded, as the game
    // does when it starts.
    static void InitializeAfterFirstSceneLoad(engine::Engine& engine);
    // Starts the reload without waiting for it; outside play, nothing.
    static void ReloadGame();
    // How many ApplicationState objects are kept (0 or 1).
    static int InstanceCount();

    ApplicationState() = default;
    ApplicationState(const ApplicationState& other) = default;
    ~ApplicationState() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void OnApplicationFocus(bool hasFocus);
    static kit::Task<> ReloadGameAsync();

    bool _kept = false;
    engine::Transient<kit::Disposable> _focusSubscription;
};

} // namespace Game::Core
