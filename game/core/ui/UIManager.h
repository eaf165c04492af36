#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IRequireInit.h"
#include "game/core/ui/OnScreenEvent.h"
#include "game/core/ui/PopupQueueProperties.h"
#include "game/core/ui/ScreenInterfaceKey.h"
#include "game/core/ui/ScreenType.h"
#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/UiFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"

namespace Game::Data {
class DataManager;
}
namespace Lumarth::UIFramework {
class UIScreenBase;
} // namespace Lumarth::UIFramework

namespace Game::Core {

// The game's door to the screen frame. The rest of the game names screens by
// their interface (IMenuScreen, ...), never by class: the manager resolves an
// interface to one registered template (see ScreenTypeHandler) and routes by
// that template's ScreenType. NavChild screens go through the navigation
// stack under the top HUD (NavStackHandler); every other kind opens in the
// frame directly; popups that must not overlap can be queued
// (PopupQueueHandler).
//
// Start-up: Initialize makes the handlers; StartAfterPlayerData, one frame
// after the player data has loaded, initialises the frame, opens the reward
// overlay, starts listening to the flow and sets InitFinished. The
// interface-typed operations may be used only after that. An interface with
// no registered template throws std::invalid_argument out of every operation
// that names it. Refusals are single errors in the engine's log:
//   "Screen of type <interface> is already open"        (Open, Queue)
//   "Screen of type <interface> is not Popup, can not queue"
//   "Screen of type <interface> is not open, can't close"
//   "Requested screen is not open (<interface>)"        (GetScreen)
// The Try forms refuse silently.
//
// Input: any object may block all pointer input; it returns when the last
// requester has released (a repeated block by one requester counts once).
class UIManager final : public kit::IInitializable,
                        public kit::IDisposable,
                        public IRequireInit,
                        public IInitializableAfter<Data::DataManager> {
public:
    using IScreen = Lumarth::UIFramework::IScreen;
    using ScreenPropertiesBase = Lumarth::UIFramework::ScreenPropertiesBase;
    using UIScreenBase = Lumarth::UIFramework::UIScreenBase;
    using Props = std::shared_ptr<ScreenPropertiesBase>;

    UIManager();
    ~UIManager() override;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    void Inject(kit::DiContainer& container);
    // Makes the four handlers through the container.
    void Initialize() override;
    // The start-up that waits for the player data. `showArmory` is the
    // never-saved armory flag of the player data; it must outlive the manager.
    void StartAfterPlayerData(bool& showArmory);
    // One frame after the player data has loaded: StartAfterPlayerData with
    // its armory flag (IShowArmoryFlag, which the data manager answers in this
    // container).
    void OnInitFinishedFor(Data::DataManager& data) override;
    void Dispose() override;
    bool InitFinished() const override { return _initFinished; }

    // Refused (logged) when open; returns the instance either way.
    template <ScreenInterface T> T* Open(Props props = nullptr) {
        return As<T>(OpenScreen(Key<T>(), std::move(props), true));
    }
    template <ScreenInterface T> T* TryOpen(Props props = nullptr) {
        return As<T>(OpenScreen(Key<T>(), std::move(props), false));
    }
    // True when the screen is (now) there; `screen` is its instance.
    template <ScreenInterface T> bool TryOpen(T*& screen) { return TryOpen<T>(nullptr, screen); }
    template <ScreenInterface T> bool TryOpen(Props props, T*& screen) {
        screen = As<T>(OpenScreen(Key<T>(), std::move(props), false));
        return screen != nullptr;
    }
    // Popups only; see PopupQueueHandler for the order.
    template <ScreenInterface T> bool Queue(PopupQueueProperties queueProps, Props props = nullptr) {
        return QueueScreen(Key<T>(), queueProps, std::move(props));
    }
    template <ScreenInterface T> void Close() { CloseScreen(Key<T>(), true); }
    template <ScreenInterface T> bool TryClose() { return CloseScreen(Key<T>(), false); }

    // The instance whatever its state; null (logged) when there is none.
    template <ScreenInterface T> T* GetScreen() { return As<T>(FindScreen(Key<T>(), true)); }
    template <ScreenInterface T> bool TryGetScreen(T*& screen) {
        screen = As<T>(FindScreen(Key<T>(), false));
        return screen != nullptr;
    }
    // Opening, Opened or Closing.
    template <ScreenInterface T> bool IsOpen() { return IsScreenOpen(Key<T>()); }
    template <ScreenInterface T> const std::type_info& GetConcreteType() { return ConcreteType(Key<T>()); }
    template <ScreenInterface T> bool IsInNavigationStack() { return IsInNavigationStack(Key<T>()); }
    template <ScreenInterface T> bool IsInPopupQueue() { return IsInPopupQueue(Key<T>()); }
    template <ScreenInterface T> void RemoveFromPopupQueue() { RemoveFromPopupQueue(Key<T>()); }

    // One event of the screen's class; disposing the handle removes the listener.
    template <ScreenInterface T>
    [[nodiscard]] kit::Disposable AddEventForScreen(Lumarth::UIFramework::OnScreenEvent ev, std::function<void()> cb) {
        return AddEventForScreen(Key<T>(), ev, std::move(cb));
    }
    [[nodiscard]] kit::Disposable AddEventForAllScreens(Lumarth::UIFramework::OnScreenEvent ev,
                                                        std::function<void(UIScreenBase&)> cb);

    // Screens of that kind that are Opening or Opened, in order of opening
    // (a popup that is closing no longer counts).
    std::vector<UIScreenBase*> GetOpenScreensOfType(Lumarth::UIFramework::ScreenType type) const;
    bool IsAnyOpenOfType(Lumarth::UIFramework::ScreenType type) const;
    int OpenCountOfType(Lumarth::UIFramework::ScreenType type) const;

    void FlushNavStack();
    int NavStackCount() const;
    // Queued popups plus the popups open now.
    int PopUpQueueCount() const;

    void RequestUIInteractionBlock(const void* requestor);
    void RequestUIInteractionUnblock(const void* requestor);
    bool HasUIInteractionUnblockRequest(const void* requestor) const;

private:
    struct State;

    template <class T> static ScreenInterfaceKey Key() { return ScreenInterfaceKey::Of<T>(); }
    template <class T> static T* As(IScreen* screen) { return dynamic_cast<T*>(screen); }

    IScreen* OpenScreen(const ScreenInterfaceKey& key, Props props, bool refuseWhenOpen);
    bool QueueScreen(const ScreenInterfaceKey& key, PopupQueueProperties queueProps, Props props);
    bool CloseScreen(const ScreenInterfaceKey& key, bool refuseWhenClosed);
    IScreen* FindScreen(const ScreenInterfaceKey& key, bool logMissing);
    bool IsScreenOpen(const ScreenInterfaceKey& key);
    const std::type_info& ConcreteType(const ScreenInterfaceKey& key);
    bool IsInNavigationStack(const ScreenInterfaceKey& key);
    bool IsInPopupQueue(const ScreenInterfaceKey& key);
    void RemoveFromPopupQueue(const ScreenInterfaceKey& key);
    kit::Disposable AddEventForScreen(const ScreenInterfaceKey& key, Lumarth::UIFramework::OnScreenEvent ev,
                                      std::function<void()> cb);
    void OnScreenOpened(UIScreenBase& screen);
    void OnScreenClosed(UIScreenBase& screen);

    std::unique_ptr<State> _state;
    bool _initFinished = false;
};

} // namespace Game::Core
