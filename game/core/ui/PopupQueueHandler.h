#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "game/core/ui/PopupQueueProperties.h"
#include "kit/core/Disposable.h"

namespace kit {
class DiContainer;
class TaskGroup;
template <class T> class Task;
} // namespace kit
namespace Lumarth::UIFramework {
class ScreenPropertiesBase;
class UIFrame;
} // namespace Lumarth::UIFramework

namespace Game::Core {

class UIManager;

// Popups that must not overlap, opened one at a time. The next to open is
// always the last item of the list:
//   - the first popup queued while none is open waits InitialItemDelay (game
//     time, input blocked meanwhile), so that popups queued in the same
//     moment are sorted together: descending by priority, so the smallest
//     QueuePriority opens first;
//   - a popup queued while another is open (ShouldQueue) is appended without
//     sorting, so of those the latest opens first;
//   - whenever a popup closes, the next one opens.
class PopupQueueHandler {
public:
    static constexpr float InitialItemDelay = 0.3f;

    struct QueueItem {
        const std::type_info* ScreenType = nullptr;
        int32_t Priority = 0;
        std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> Props;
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
    kit::Task<void> WaitAfterInitialItem();

    UIManager* _uiManager = nullptr;
    Lumarth::UIFramework::UIFrame* _uiFrame = nullptr;
    std::vector<QueueItem> _queue;
    kit::Disposable _closedListener;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Core
