#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UIBehaviour.h"
#include "game/core/ui/OnScreenEvent.h"
#include "game/core/ui/ScreenType.h"
#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenState.h"
#include "game/core/ui/types/UiFwd.h"

namespace Lumarth::UIFramework {

class UITransition;

// The screen component on a screen's template. Screens derive from
// UIScreen<T> (UIScreen<> without properties of their own); this base is what
// the frame and its layers work with.
//
// The frame's layer drives a screen through Open and Close; a screen never
// opens itself. Its life: created by its layer (Created event, OnCreated),
// Closed -> Opening -> Opened -> Closing -> Closed, destroyed (Destoryed
// event, OnDestroyed).
//
// IScreen is a virtual base: every screen interface extends it too
// (class IMenuScreen : public virtual IScreen), and a screen implementing one
// must still hold a single IScreen, answered by UIScreen<T>.
class UIScreenBase : public engine::MonoBehaviour, public virtual IScreen, public engine::IUiDescribable {
public:
    UIScreenBase() = default;
    UIScreenBase(const UIScreenBase& other) = default;
    ~UIScreenBase() override;

    // Set on the template: animates the screen in and out. Without one the
    // screen is switched on and off at once.
    engine::Ref<UITransition> transition;

    // The UI manager routes by this; the frame routes by the layer's kind.
    virtual ScreenType GetScreenType() const = 0;
    // Whether this template is the active A/B variant of its interface.
    virtual bool TestActive() const { return true; }
    // A popup shows a dimming background below it.
    virtual bool ShowBackground() const { return true; }
    virtual engine::Color BackgroundColor() const { return engine::Color(0.0f, 0.02f, 0.02f, 0.72f); }

    virtual void InitScreen() = 0;
    // Starts an open; the callback runs when it has finished. Returns false,
    // and nothing has started, when the screen refused (properties of another
    // class, or not Closed).
    virtual bool Open(std::shared_ptr<ScreenPropertiesBase> props,
                      std::function<void()> onTransitionCompleteCallback) = 0;
    virtual void Close(std::function<void()> onTransitionCompleteCallback) = 0;
    ScreenState GetState() const override { return _screenState; }

    // Every event of this screen, with the screen.
    [[nodiscard]] kit::Disposable SubscribeScreenEvent(std::function<void(OnScreenEvent, UIScreenBase&)> handler);
    // The screen's own close buttons ask its layer to close it (UI_Close).
    [[nodiscard]] kit::Disposable SubscribeCloseRequest(std::function<void(const std::type_info&)> handler);

    void DescribeForDump(std::string& out) const override;

protected:
    // The screen hooks, empty by default. OnCreated runs once per instance,
    // before any open; Properties already holds the open's properties from
    // OnOpening on.
    virtual void OnCreated() {}
    virtual void OnOpening() {}
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnDestroyed() {}

    // The open and close of UIScreen<T>, once it has taken the properties.
    // `passed` are the properties given to this open (they may be none).
    bool BeginOpen(const std::shared_ptr<ScreenPropertiesBase>& passed, std::function<void()> onTransitionComplete);
    void BeginClose(std::function<void()> onTransitionComplete);
    void RaiseCloseRequest();
    void LogPropertiesRefused(const std::type_info& given, const std::type_info& expected) const;

    void OnDestroy() override;

private:
    friend class UILayer;
    struct Events {
        engine::Event<UIScreenBase, OnScreenEvent, UIScreenBase&> screenEvent;
        engine::Event<UIScreenBase, const std::type_info&> closeRequest;
    };

    void Raise(OnScreenEvent ev);
    // Runs the transition, or switches the object at once and finishes in the call.
    void DoAnimation(bool isOpeningAnimation, std::function<void()> callWhenFinished);
    // Destoryed, then OnDestroyed, once per instance whoever destroys it.
    void NotifyDestroyed();

    ScreenState _screenState = ScreenState::Closed;
    bool _destroyNotified = false;
    engine::Transient<Events> _events;
};

} // namespace Lumarth::UIFramework
