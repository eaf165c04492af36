/*
 * Turns an interface key into the concrete class of one registered template and sends the request
 * to whatever handles that kind of screen. Open, close and queue calls ask the type handler first,
 * then go to the navigation stack for NavChild screens, to the popup queue for queued popups, or
 * straight to the frame. The frame reports back through Opening and Closed events, which maintain
 * the list of open screens that the counting queries filter. Inject, Initialize and
 * StartAfterPlayerData must run in that order before screens are requested; Dispose shuts the
 * handlers down and drops the listeners.
 */
#include "game/core/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Ref.h"
#include "game/core/ui/IShowArmoryFlag.h"
#include "game/core/ui/NavStackHandler.h"
#include "game/core/ui/PopupQueueHandler.h"
#include "game/core/ui/ScreenFlowHandler.h"
#include "game/core/ui/ScreenTypeHandler.h"
#include "game/core/ui/ScreenTypeNames.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIScreenBase.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

using Lumarth::UIFramework::OnScreenEvent;
using Lumarth::UIFramework::ScreenState;
using Lumarth::UIFramework::ScreenType;
using Lumarth::UIFramework::ScreenTypeFullName;

struct UIManager::State {
    kit::DiContainer* _container = nullptr;
    // The frame goes with the project container on a reload, maybe before
    // the manager: a reference that reads null then.
    engine::Ref<Lumarth::UIFramework::UIFrame> _uiFrame;
    // The handlers are null until Initialize makes them. Dispose allows for that, while the screen
    // operations expect them to exist.
    std::unique_ptr<ScreenTypeHandler> _typeHandler;
    std::unique_ptr<ScreenFlowHandler> _flowHandler;
    std::unique_ptr<NavStackHandler> _navHandler;
    std::unique_ptr<PopupQueueHandler> _popupQueueHandler;
    // Open has started and close has not finished, in order of opening.
    std::vector<engine::Ref<UIScreenBase>> _openScreens;
    // Holds the two callbacks that capture the manager's this. As the last member it is destroyed
    // first, before the list those callbacks change.
    kit::CompositeDisposable _frameListeners;

    // Needs a live frame. The input block calls use _uiFrame.Get() and test it instead, so they
    // may still come after the frame has gone.
    Lumarth::UIFramework::UIFrame& Frame() const { return *_uiFrame; }
};

namespace {
std::string NameOf(const ScreenInterfaceKey& key) {
    return ScreenTypeFullName(*key.type);
}
} // namespace

UIManager::UIManager() : _state(std::make_unique<State>()) {}
// Defaulted here and not in the header because unique_ptr can delete State only where the type is
// complete.
UIManager::~UIManager() = default;

void UIManager::Inject(kit::DiContainer& container) {
    _state->_container = &container;
    _state->_uiFrame = &container.Resolve<Lumarth::UIFramework::UIFrame>();
}

void UIManager::Initialize() {
    kit::DiContainer& container = *_state->_container;
    // The handlers are only constructed here. Their own Initialize waits for StartAfterPlayerData,
    // since they need a started frame and the armory flag.
    _state->_typeHandler = container.Instantiate<ScreenTypeHandler>();
    _state->_flowHandler = container.Instantiate<ScreenFlowHandler>();
    _state->_navHandler = container.Instantiate<NavStackHandler>();
    _state->_popupQueueHandler = container.Instantiate<PopupQueueHandler>();
}

void UIManager::StartAfterPlayerData(bool& showArmory) {
    // A second run would initialise the handlers again and add both listeners twice.
    if (_initFinished) {
        kit::Log::Warning("UIManager: the UI has started already");
        return;
    }
    State& state = *_state;
    // The frame goes first: until it is initialised no interface resolves to a template, and the
    // flow handler opens the overlay in its Initialize.
    state.Frame().Initialize();
    state._flowHandler->Initialize(showArmory);
    state._navHandler->Initialize();
    state._popupQueueHandler->Initialize();
    // The reward overlay began opening before these, so it is not listed.
    state._frameListeners.Add(state.Frame().AddEventForAllScreens(
        OnScreenEvent::Opening, [this](UIScreenBase& screen) { OnScreenOpened(screen); }));
    state._frameListeners.Add(state.Frame().AddEventForAllScreens(
        OnScreenEvent::Closed, [this](UIScreenBase& screen) { OnScreenClosed(screen); }));
    // Set last, so an exception from any step above leaves the UI reported as not started.
    _initFinished = true;
}

void UIManager::OnInitFinishedFor(Data::DataManager& data) {
    // The data manager answers the flag; this layer only names its class.
    static_cast<void>(data);
    IShowArmoryFlag* flag = _state->_container ? _state->_container->TryResolve<IShowArmoryFlag>() : nullptr;
    if (!flag) {
        kit::Log::Error("UIManager: the player data has no armory flag; the UI does not start");
        return;
    }
    // The flag is passed on by reference, not by value, so that the flow can clear it in the
    // player data once the armory has been shown.
    StartAfterPlayerData(flag->ShowArmoryFlag());
}

void UIManager::Dispose() {
    State& state = *_state;
    if (state._flowHandler) {
        state._flowHandler->Dispose();
    }
    if (state._navHandler) {
        state._navHandler->Dispose();
    }
    if (state._popupQueueHandler) {
        state._popupQueueHandler->Dispose();
    }
    state._frameListeners.Clear();
}

// Runs on Opening, not Opened, so a screen still in its transition is listed. A screen already in
// the list keeps its earlier place.
void UIManager::OnScreenOpened(UIScreenBase& screen) {
    auto& list = _state->_openScreens;
    if (std::none_of(list.begin(), list.end(), [&screen](const auto& entry) { return entry.Get() == &screen; })) {
        list.emplace_back(&screen);
    }
}

// Also sweeps out entries whose screen was destroyed, as their Ref reads null and no Closed event
// can match them any more.
void UIManager::OnScreenClosed(UIScreenBase& screen) {
    std::erase_if(_state->_openScreens,
                  [&screen](const engine::Ref<UIScreenBase>& entry) { return !entry || entry.Get() == &screen; });
}

UIManager::IScreen* UIManager::OpenScreen(const ScreenInterfaceKey& key, Props props, bool refuseWhenOpen) {
    State& state = *_state;
    // Resolving the key happens inside this check, so an unknown interface throws before anything
    // has been opened.
    if (IsScreenOpen(key)) {
        if (refuseWhenOpen) {
            kit::Log::Error("Screen of type " + NameOf(key) + " is already open");
        }
    } else {
        UIScreenBase& screenTemplate = state._typeHandler->GetScreenTemplate(key);
        // typeid on the reference yields the template's dynamic class, which is how the frame and
        // the stack address screens.
        const std::type_info& concreteType = typeid(screenTemplate);
        if (screenTemplate.GetScreenType() == ScreenType::NavChild) {
            state._navHandler->Push(concreteType, std::move(props));
        } else {
            state.Frame().Open(concreteType, std::move(props));
        }
    }
    // Looked up again because neither route hands back the screen. The instance may be Closed:
    // asking for the menu while it lies lower in the stack returns it unopened.
    return FindScreen(key, true);
}

bool UIManager::QueueScreen(const ScreenInterfaceKey& key, PopupQueueProperties queueProps, Props props) {
    State& state = *_state;
    // Checked before the kind, so queueing a panel that is open reports "already open" and not "is
    // not Popup".
    if (IsScreenOpen(key)) {
        kit::Log::Error("Screen of type " + NameOf(key) + " is already open");
        return false;
    }
    if (state._typeHandler->GetScreenType(key) != ScreenType::Popup) {
        kit::Log::Error("Screen of type " + NameOf(key) + " is not Popup, can not queue");
        return false;
    }
    return state._popupQueueHandler->Add(state._typeHandler->GetConcreteType(key), queueProps, std::move(props));
}

// True means the close was requested, not completed: with a close transition running the screen is
// Closing, and IsScreenOpen still says true.
bool UIManager::CloseScreen(const ScreenInterfaceKey& key, bool refuseWhenClosed) {
    State& state = *_state;
    if (!IsScreenOpen(key)) {
        if (refuseWhenClosed) {
            kit::Log::Error("Screen of type " + NameOf(key) + " is not open, can't close");
        }
        return false;
    }
    UIScreenBase& screenTemplate = state._typeHandler->GetScreenTemplate(key);
    const std::type_info& concreteType = typeid(screenTemplate);
    // A section must leave through the stack, which then reopens the one below; closing it in the
    // frame directly would bypass that.
    if (screenTemplate.GetScreenType() == ScreenType::NavChild) {
        state._navHandler->Close(concreteType);
    } else {
        state.Frame().Close(concreteType);
    }
    return true;
}

UIManager::IScreen* UIManager::FindScreen(const ScreenInterfaceKey& key, bool logMissing) {
    State& state = *_state;
    // The frame returns an instance in any state, so a preloaded screen that is Closed is found
    // without an error. Null means that no instance exists, as for a load-on-demand screen not
    // opened yet.
    UIScreenBase* screen = state.Frame().GetScreen(state._typeHandler->GetConcreteType(key));
    if (!screen && logMissing) {
        kit::Log::Error("Requested screen is not open (" + NameOf(key) + ")");
    }
    return screen;
}

bool UIManager::IsScreenOpen(const ScreenInterfaceKey& key) {
    State& state = *_state;
    return state.Frame().IsOpen(state._typeHandler->GetConcreteType(key));
}

const std::type_info& UIManager::ConcreteType(const ScreenInterfaceKey& key) {
    return _state->_typeHandler->GetConcreteType(key);
}

bool UIManager::IsInNavigationStack(const ScreenInterfaceKey& key) {
    State& state = *_state;
    return state._typeHandler->GetScreenType(key) == ScreenType::NavChild &&
           state._navHandler->Contains(state._typeHandler->GetConcreteType(key));
}

bool UIManager::IsInPopupQueue(const ScreenInterfaceKey& key) {
    State& state = *_state;
    return state._typeHandler->GetScreenType(key) == ScreenType::Popup &&
           state._popupQueueHandler->IsInQueue(state._typeHandler->GetConcreteType(key));
}

void UIManager::RemoveFromPopupQueue(const ScreenInterfaceKey& key) {
    State& state = *_state;
    if (state._typeHandler->GetScreenType(key) == ScreenType::Popup) {
        state._popupQueueHandler->Remove(state._typeHandler->GetConcreteType(key));
    }
}

kit::Disposable UIManager::AddEventForScreen(const ScreenInterfaceKey& key, OnScreenEvent ev,
                                             std::function<void()> cb) {
    State& state = *_state;
    // The key is resolved once, at subscription. The type handler keeps its first choice, so the
    // listener stays on the class that later opens use.
    return state.Frame().AddEventForScreen(ev, std::move(cb), state._typeHandler->GetConcreteType(key));
}

kit::Disposable UIManager::AddEventForAllScreens(OnScreenEvent ev, std::function<void(UIScreenBase&)> cb) {
    return _state->Frame().AddEventForAllScreens(ev, std::move(cb));
}

std::vector<UIManager::UIScreenBase*> UIManager::GetOpenScreensOfType(ScreenType type) const {
    std::vector<UIScreenBase*> screens;
    for (const engine::Ref<UIScreenBase>& entry : _state->_openScreens) {
        UIScreenBase* screen = entry.Get();
        if (!screen || screen->GetScreenType() != type) {
            continue;
        }
        // The list still holds screens that are Closing, until their Closed event. They are
        // skipped here, so a popup in its close transition gives a count of 0 while IsScreenOpen
        // is true.
        const ScreenState screenState = screen->GetState();
        if (screenState == ScreenState::Opening || screenState == ScreenState::Opened) {
            screens.push_back(screen);
        }
    }
    return screens;
}

bool UIManager::IsAnyOpenOfType(ScreenType type) const {
    return !GetOpenScreensOfType(type).empty();
}

int UIManager::OpenCountOfType(ScreenType type) const {
    return static_cast<int>(GetOpenScreensOfType(type).size());
}

void UIManager::FlushNavStack() {
    _state->_navHandler->Flush();
}

int UIManager::NavStackCount() const {
    // Counts recorded entries, not open screens: one section opened on an empty stack gives 2,
    // because the menu is recorded below it.
    return _state->_navHandler->Count();
}

int UIManager::PopUpQueueCount() const {
    return _state->_popupQueueHandler->QueuedPopupCount();
}

void UIManager::RequestUIInteractionBlock(const void* requestor) {
    // Requesters may outlive the frame; without one there is no input to block and the call does
    // nothing.
    if (Lumarth::UIFramework::UIFrame* frame = _state->_uiFrame.Get()) {
        frame->RequestUIInteractionBlock(requestor);
    }
}

void UIManager::RequestUIInteractionUnblock(const void* requestor) {
    if (Lumarth::UIFramework::UIFrame* frame = _state->_uiFrame.Get()) {
        frame->RequestUIInteractionUnblock(requestor);
    }
}

bool UIManager::HasUIInteractionUnblockRequest(const void* requestor) const {
    const Lumarth::UIFramework::UIFrame* frame = _state->_uiFrame.Get();
    return frame && frame->HasUIInteractionUnblockRequest(requestor);
}

} // namespace Game::Core
