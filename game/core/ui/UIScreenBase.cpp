/*
 * Drives a screen's life between Closed, Opening, Opened and Closing, raising an event and calling
 * a hook at each step. BeginOpen and BeginClose set the in-between state, then hand the rest of
 * the work to DoAnimation as a callback, which finishes the change once the transition ends.
 * Subscribers hear each event before the screen's own hook runs.
 */
#include "game/core/ui/UIScreenBase.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/core/ui/ScreenTypeNames.h"
#include "game/core/ui/UITransition.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/core/util/GameLog.h"

namespace Lumarth::UIFramework {
namespace {
constexpr const char* ScreenTag = "UIFrame";
} // namespace

UIScreenBase::~UIScreenBase() = default;

kit::Disposable UIScreenBase::SubscribeScreenEvent(std::function<void(OnScreenEvent, UIScreenBase&)> handler) {
    return _events->screenEvent.Subscribe(std::move(handler));
}

kit::Disposable UIScreenBase::SubscribeCloseRequest(std::function<void(const std::type_info&)> handler) {
    return _events->closeRequest.Subscribe(std::move(handler));
}

void UIScreenBase::DescribeForDump(std::string& out) const {
    out += " [";
    out += ScreenTypeName(GetScreenType());
    out += ' ';
    out += ScreenStateName(_screenState);
    out += ']';
}

void UIScreenBase::Raise(OnScreenEvent ev) {
    _events->screenEvent.Raise(ev, *this);
}

void UIScreenBase::RaiseCloseRequest() {
    // On a polymorphic object typeid yields the most derived class, so listeners learn which
    // concrete screen asked. The state stays as it is here.
    _events->closeRequest.Raise(typeid(*this));
}

void UIScreenBase::LogPropertiesRefused(const std::type_info& given, const std::type_info& expected) const {
    Game::Core::GameLog::LogError(ScreenTag, "Properties passed have wrong type! (" + ScreenTypeFullName(given) +
                                           " instead of " + ScreenTypeFullName(expected) + ")");
}

// Opens from Closed only; a screen still Closing is refused too. On refusal the result is false
// and onTransitionComplete is dropped without being called.
bool UIScreenBase::BeginOpen(const std::shared_ptr<ScreenPropertiesBase>& passed,
                             std::function<void()> onTransitionComplete) {
    if (_screenState != ScreenState::Closed) {
        Game::Core::GameLog::LogWarning(ScreenTag, "Screen is already visible, can not open: " +
                                                 ScreenTypeFullName(typeid(*this)));
        return false;
    }
    gameObject()->SetActive(true);
    _screenState = ScreenState::Opening;
    Raise(OnScreenEvent::Opening);
    OnOpening();
    // Held by reference to the screen's life: a screen destroyed in mid
    // transition skips its own steps, but its layer still hears the end.
    engine::Ref<UIScreenBase> self(this);
    DoAnimation(true, [self, passed, done = std::move(onTransitionComplete)] {
        if (UIScreenBase* screen = self.Get()) {
            screen->_screenState = ScreenState::Opened;
            screen->Raise(OnScreenEvent::Opened);
            screen->OnOpened();
            // Uses the properties of this open, not the stored ones: open with A, close, then open
            // with null, and A's OnOpened runs once, while its OnClosed runs after both closes.
            if (passed && passed->OnOpened) {
                passed->OnOpened();
            }
        }
        if (done) {
            done();
        }
    });
    return true;
}

// A screen still Opening may be closed. When the close is refused, onTransitionComplete is not
// called, so callers can't count on it.
void UIScreenBase::BeginClose(std::function<void()> onTransitionComplete) {
    if (_screenState == ScreenState::Closing || _screenState == ScreenState::Closed) {
        Game::Core::GameLog::LogWarning(ScreenTag,
                                        "Screen is not visible, can not close: " + ScreenTypeFullName(typeid(*this)));
        return;
    }
    _screenState = ScreenState::Closing;
    Raise(OnScreenEvent::Closing);
    OnClosing();
    engine::Ref<UIScreenBase> self(this);
    DoAnimation(false, [self, done = std::move(onTransitionComplete)] {
        if (UIScreenBase* screen = self.Get()) {
            // Switched off only now, as the object has to stay active while its closing transition
            // plays.
            screen->gameObject()->SetActive(false);
            screen->_screenState = ScreenState::Closed;
            screen->Raise(OnScreenEvent::Closed);
            screen->OnClosed();
            const std::shared_ptr<ScreenPropertiesBase> props = screen->PropertiesBase();
            if (props && props->OnClosed) {
                props->OnClosed();
            }
        }
        if (done) {
            done();
        }
    });
}

void UIScreenBase::DoAnimation(bool isOpeningAnimation, std::function<void()> callWhenFinished) {
    if (UITransition* current = transition.Get()) {
        // A close can arrive while the opening transition is still running, so the old one is
        // stopped before the new one starts.
        current->Abort();
        if (isOpeningAnimation) {
            current->AnimateOpen(transform(), std::move(callWhenFinished));
        } else {
            current->AnimateClose(transform(), std::move(callWhenFinished));
        }
        return;
    }
    // With no transition the callback runs before this returns, so BeginOpen returns with the
    // state already past Opening and its completion callback already called.
    gameObject()->SetActive(isOpeningAnimation);
    callWhenFinished();
}

void UIScreenBase::NotifyDestroyed() {
    if (_destroyNotified) {
        return;
    }
    // Set before raising, so a handler that calls back in here can't announce the destruction
    // twice.
    _destroyNotified = true;
    Raise(OnScreenEvent::Destoryed);
    OnDestroyed();
}

void UIScreenBase::OnDestroy() {
    NotifyDestroyed();
}

} // namespace Lumarth::UIFramework
