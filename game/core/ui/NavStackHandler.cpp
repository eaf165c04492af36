/*
 * Keeps a stack of section classes and drives the UI frame so that the top entry is the one being
 * shown. A push closes the current top before opening the new section, while a pop closes the top
 * and reopens the one below with its cached properties. Both then refresh the back button on the
 * top HUD. Inject must run before Initialize, which subscribes on the bus that Inject resolves.
 */
#include "game/core/ui/NavStackHandler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskScheduler.h"

namespace Game::Core {

void NavStackHandler::Inject(kit::DiContainer& container) {
    _manager = &container.Resolve<UIManager>();
    _uiFrame = &container.Resolve<Lumarth::UIFramework::UIFrame>();
    _bus = &container.Resolve<kit::SignalBus>();
}

void NavStackHandler::Initialize() {
    _disposables.Add(_bus->Subscribe<TopHudBackButtonPressedSignal>([this] { Pop(); }));
}

void NavStackHandler::Dispose() {
    _disposables.Clear();
}

void NavStackHandler::Push(const std::type_info& screenType,
                           std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props) {
    // Pushes come from resolved interfaces, so the menu's class is the one
    // chosen for IMenuScreen.
    const std::type_info& menuType = _manager->GetConcreteType<IMenuScreen>();
    // The menu is already the bottom entry of any non-empty stack, so pushing it again changes
    // nothing.
    const bool isMenu = screenType == menuType;
    if (!_stack.empty()) {
        if (isMenu) {
            return;
        }
        // Only the top is open, so closing it is enough; it stays in the stack with its properties
        // for the way back.
        _uiFrame->Close(*_stack.back());
    } else {
        _manager->Open<ITopPanelHUD>();
        // A first push of the armory, for example, gives [menu, armory]; pushing the menu itself
        // gives [menu], since OpenScreen adds it.
        if (!isMenu) {
            _stack.push_back(&menuType);
        }
    }
    HandleDuplicate(screenType);
    OpenScreen(screenType, std::move(props));
}

// Moves a section rather than repeating it: pushing A onto [menu, A, B] leaves [menu, B] here, and
// OpenScreen then makes it [menu, B, A].
void NavStackHandler::HandleDuplicate(const std::type_info& screenType) {
    std::erase_if(_stack, [&screenType](const std::type_info* entry) { return *entry == screenType; });
}

void NavStackHandler::OpenScreen(const std::type_info& screenType,
                                 std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props) {
    _stack.push_back(&screenType);
    if (props) {
        _propertiesCache[std::type_index(screenType)] = props;
    }
    _uiFrame->Open(screenType, std::move(props));
    _bus->Fire(NavChildChangedSignal{});
    SetBackButtonState();
}

void NavStackHandler::Close(const std::type_info& screenType) {
    if (!_stack.empty() && *_stack.back() == screenType) {
        Pop();
    }
}

void NavStackHandler::Pop() {
    // Runs to its end inside the call, like a task that never waits; what
    // goes wrong is reported the way a forgotten task's error would be, so a
    // broken section never breaks the back button's sender.
    try {
        DoPop();
    } catch (...) {
        kit::TaskScheduler::ReportUnobserved(std::current_exception(), "NavStackHandler.Pop");
    }
}

void NavStackHandler::DoPop() {
    if (_stack.empty()) {
        return;
    }
    // The reference outlives the pop because the stack holds pointers to type_info objects, which
    // last for the whole program.
    const std::type_info& top = *_stack.back();
    _stack.pop_back();
    _propertiesCache.erase(std::type_index(top));
    _uiFrame->Close(top);
    if (!_stack.empty()) {
        const std::type_info& below = *_stack.back();
        std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props;
        if (auto cached = _propertiesCache.find(std::type_index(below)); cached != _propertiesCache.end()) {
            props = cached->second;
            props->IsReused = true;
        }
        _uiFrame->Open(below, std::move(props));
        _bus->Fire(NavChildChangedSignal{});
    } else {
        _manager->Close<ITopPanelHUD>();
    }
    SetBackButtonState();
}

void NavStackHandler::Flush() {
    if (_stack.empty()) {
        return;
    }
    const std::type_info& top = *_stack.back();
    _stack.pop_back();
    _propertiesCache.erase(std::type_index(top));
    _uiFrame->Close(top);
    // The sections below the top are already closed, so they only need forgetting.
    _stack.clear();
    _propertiesCache.clear();
    _manager->TryClose<ITopPanelHUD>();
}

bool NavStackHandler::Contains(const std::type_info& screenType) const {
    return std::any_of(_stack.begin(), _stack.end(),
                       [&screenType](const std::type_info* entry) { return *entry == screenType; });
}

void NavStackHandler::SetBackButtonState() {
    ITopPanelHUD* hud = nullptr;
    if (!_manager->TryGetScreen<ITopPanelHUD>(hud)) {
        return;
    }
    // [menu, armory] has two entries and shows the button active; after one pop only the menu is
    // left and it is hidden.
    hud->SetBackButtonState(_stack.size() < 2 ? Menus::TopPanelButtonState::Hidden
                                              : Menus::TopPanelButtonState::Active);
}

} // namespace Game::Core
