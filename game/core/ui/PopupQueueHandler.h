#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "game/core/ui/PopupQueueProperties.h"
#include "game/core/ui/types/UiFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Lumarth::UIFramework {
class UIFrame;
} // namespace Lumarth::UIFramework

namespace Game::Core {

class UIManager;

// Popups that must not overlap, opened one at a time, the smallest
// QueuePriority first and, among equal priorities, the one queued first.
//   - The first popup queued while none is open waits InitialItemDelay (game
//     time, input blocked meanwhile), so that the popups queued in the same
//     moment open in their order rather than the first one winning.
//   - A popup queued while another is open waits for it (ShouldQueue) or is
//     refused.
//   - Whenever a popup closes, the next one opens.
// The list is kept descending by priority, so the next to open is its last
// item.
class PopupQueueHandler {
public:
    static constexpr float InitialItemDelay = 0.3f;

    struct QueueItem {
        const std::type_info* ScreenType = nullptr;
        int32_t Priority = 0;
        std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> Props;
        // Order of queueing, so that equal priorities open first come first.
        uint64_t Sequence = 0;
    };

    PopupQueueHandler();
    ~PopupQueueHandler();
    PopupQueueHandler(const PopupQueueHandler&) = delete;
    PopupQueueHandler& operator=(const PopupQueueHandler&) = delete;

    void Inject(kit::DiContainer& container);
    // Listens to every popup's close.
    void Initialize();
    void Dispose();

    // False, and nothing queued, when the class is queued already (logged) or
    // a popup is open and the caller would rather not wait (OnFailedToShow of
    // the properties runs).
    bool Add(const std::type_info& screenType, PopupQueueProperties queueProps,
             std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props);
    void Remove(const std::type_info& screenType);
    bool IsInQueue(const std::type_info& screenType) const;
    // Queued items plus the popups open now.
    int QueuedPopupCount() const;
    // When nothing blocks the way, opens the next queued popup.
    void CheckQueue();

private:
    void Append(const std::type_info& screenType, int32_t priority,
                std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props);
    kit::Task<void> WaitAfterInitialItem();

    UIManager* _uiManager = nullptr;
    Lumarth::UIFramework::UIFrame* _uiFrame = nullptr;
    std::vector<QueueItem> _queue;
    uint64_t _nextSequence = 0;
    kit::Disposable _closedListener;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Core
