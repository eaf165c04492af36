/*
 * Queues callbacks until Complete() runs them in the order they were added.
 */
#include "engine/scene/AsyncOperation.h"

#include <utility>

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) {
        return;
    }
    if (_done) {
        callback(*this);
        return;
    }
    _completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    _done = true;
    _progress = 1.0f;
    // The callbacks run from a local list, and one added meanwhile runs at once because _done is
    // already set.
    auto callbacks = std::move(_completed);
    _completed.clear();
    for (auto& callback : callbacks) {
        callback(*this);
    }
}

} // namespace engine
