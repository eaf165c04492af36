#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/core/ui/types/UiFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Lumarth::UIFramework {
class UIFrame;
} // namespace Lumarth::UIFramework

namespace Game::Core {

class UIManager;

// The navigation sections under the top HUD, one open at a time. The bottom
// entry is always the main menu's class, the top entry the open section; the
// sections below the top are closed and remember the properties they were
// opened with, so going back reopens them as they were (IsReused set).
//
// Empty stack: no section and the top HUD closed. The first push opens the
// HUD and puts the menu's class below the section without opening the menu.
// The menu itself is reached only by going back once anything is stacked.
// NavChildChangedSignal is fired each time a new top section has opened.
class NavStackHandler {
public:
    void Inject(kit::DiContainer& container);
    // Listens to the top HUD's back button.
    void Initialize();
    void Dispose();

    void Push(const std::type_info& screenType, std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props);
    // Only the top section closes (by going back); any other class: nothing.
    void Close(const std::type_info& screenType);
    // Back: closes the top section and reopens the one below, or, when
    // nothing is left, closes the top HUD. An error inside is reported as an
    // unobserved task error and does not reach the caller.
    void Pop();
    // Closes the top section and the top HUD and forgets everything, without
    // a signal.
    void Flush();

    bool Contains(const std::type_info& screenType) const;
    int Count() const { return static_cast<int>(_stack.size()); }

private:
    void DoPop();
    void OpenScreen(const std::type_info& screenType,
                    std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props);
    void HandleDuplicate(const std::type_info& screenType);
    void SetBackButtonState();

    UIManager* _manager = nullptr;
    Lumarth::UIFramework::UIFrame* _uiFrame = nullptr;
    kit::SignalBus* _bus = nullptr;
    // Bottom first.
    std::vector<const std::type_info*> _stack;
    std::unordered_map<std::type_index, std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase>> _propertiesCache;
    kit::CompositeDisposable _disposables;
};

} // namespace Game::Core
