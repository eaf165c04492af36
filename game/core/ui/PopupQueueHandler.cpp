/*
 * Opens queued popups one at a time, holding the others in a list sorted so that the next to open
 * is at the back. Add appends and sorts; when nothing was waiting or open it starts a short delay
 * with UI interaction blocked, then CheckQueue opens the back item. After that, a popup's Closed
 * event calls CheckQueue again, which keeps the line moving. Inject comes before Initialize, and
 * Dispose ends both the listener and a pending delay.
 */
#include "game/core/ui/PopupQueueHandler.h"

#include <algorithm>
#include <utility>

#include "game/core/ui/ScreenTypeNames.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreenBase.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {

using Lumarth::UIFramework::ScreenType;

PopupQueueHandler::PopupQueueHandler() : _tasks(std::make_unique<kit::TaskGroup>()) {}
PopupQueueHandler::~PopupQueueHandler() = default;

void PopupQueueHandler::Inject(kit::DiContainer& container) {
    _uiManager = &container.Resolve<UIManager>();
    _uiFrame = &container.Resolve<Lumarth::UIFramework::UIFrame>();
}

void PopupQueueHandler::Initialize() {
    _closedListener = _uiFrame->AddEventForAllScreens(Lumarth::UIFramework::OnScreenEvent::Closed,
                                                      [this](Lumarth::UIFramework::UIScreenBase& screen) {
                                                          if (screen.GetScreenType() == ScreenType::Popup) {
                                                              CheckQueue();
                                                          }
                                                      });
}

void PopupQueueHandler::Dispose() {
    _closedListener.Dispose();
    // Killing the delay may stop it before its own unblock, so the block is released here as well.
    _tasks->KillAll();
    _uiManager->RequestUIInteractionUnblock(this);
}

bool PopupQueueHandler::Add(const std::type_info& screenType, PopupQueueProperties queueProps,
                            std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props) {
    // A class can wait only once, but an opened popup has left the queue, so a class that is
    // already open may be queued again.
    if (IsInQueue(screenType)) {
        kit::Log::Error("Trying to add " + Lumarth::UIFramework::ScreenTypeFullName(screenType) + " to queue again");
        return false;
    }
    if (_uiManager->IsAnyOpenOfType(ScreenType::Popup)) {
        // ShouldQueue matters only while a popup is open; with none open the item is appended
        // regardless.
        if (!queueProps.ShouldQueue) {
            if (props && props->OnFailedToShow) {
                props->OnFailedToShow();
            }
            return false;
        }
        Append(screenType, queueProps.QueuePriority, std::move(props));
        return true;
    }
    Append(screenType, queueProps.QueuePriority, std::move(props));
    // Items added during the delay join the list without starting a second one, and the delay's
    // end picks among all of them.
    if (_queue.size() == 1 && _tasks->Count() == 0) {
        _tasks->Run(WaitAfterInitialItem(), "PopupQueueHandler.WaitAfterInitialItem");
    }
    return true;
}

void PopupQueueHandler::Append(const std::type_info& screenType, int32_t priority,
                               std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props) {
    _queue.push_back(QueueItem{&screenType, priority, std::move(props), _nextSequence++});
    // Sorted on every add, also while a popup is open: a popup queued then
    // still takes its place by priority instead of jumping the line.
    std::sort(_queue.begin(), _queue.end(), [](const QueueItem& a, const QueueItem& b) {
        // The back opens first, so a lower number goes sooner and equal ones go in order of
        // arrival: priorities 5, 1, 1 with sequences 0, 1, 2 sort to sequences 0, 2, 1 and open as
        // 1, 2, 0.
        return a.Priority != b.Priority ? a.Priority > b.Priority : a.Sequence > b.Sequence;
    });
}

kit::Task<> PopupQueueHandler::WaitAfterInitialItem() {
    _uiManager->RequestUIInteractionBlock(this);
    co_await kit::Delay(InitialItemDelay, kit::DelayType::Scaled, kit::Phase::Update);
    _uiManager->RequestUIInteractionUnblock(this);
    CheckQueue();
}

void PopupQueueHandler::CheckQueue() {
    if (_queue.empty() || _uiManager->IsAnyOpenOfType(ScreenType::Popup)) {
        return;
    }
    // A popup that refuses to open (properties of another class, say) must not
    // hold up the ones behind it: no close would ever come to open them.
    while (!_queue.empty()) {
        QueueItem next = std::move(_queue.back());
        _queue.pop_back();
        // Copied because the item's pointer is moved into Open, and a refusal still needs
        // OnFailedToShow from it.
        std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props = next.Props;
        const Lumarth::UIFramework::UIScreenBase* screen = _uiFrame->Open(*next.ScreenType, std::move(next.Props));
        // A refused open leaves the screen Closed; one still closing will
        // report its close and bring us back here.
        if (screen != nullptr && screen->GetState() != Lumarth::UIFramework::ScreenState::Closed) {
            return;
        }
        kit::Log::Error("Queued popup " + Lumarth::UIFramework::ScreenTypeFullName(*next.ScreenType) + " did not open");
        if (props && props->OnFailedToShow) {
            props->OnFailedToShow();
        }
    }
}

// Only waiting items go; a popup already opened has left the queue and stays open.
void PopupQueueHandler::Remove(const std::type_info& screenType) {
    std::erase_if(_queue, [&screenType](const QueueItem& item) { return *item.ScreenType == screenType; });
}

bool PopupQueueHandler::IsInQueue(const std::type_info& screenType) const {
    return std::any_of(_queue.begin(), _queue.end(),
                       [&screenType](const QueueItem& item) { return *item.ScreenType == screenType; });
}

int PopupQueueHandler::QueuedPopupCount() const {
    // Two waiting and one open give 3.
    return static_cast<int>(_queue.size()) + _uiManager->OpenCountOfType(ScreenType::Popup);
}

} // namespace Game::Core
