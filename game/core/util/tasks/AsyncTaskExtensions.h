#pragma once

#include "kit/reactive/ObservableTasks.h"
#include "kit/tasks/CancellationToken.h"

namespace Game::Core {

class AsyncTaskExtensions {
public:
    // A task that ends with the stream's last value when the stream completes,
    // or as cancelled when the token fires first.
    template <class Stream> static auto WithToken(const Stream& stream, kit::CancellationToken token) {
        return kit::WaitForLast(stream, std::move(token));
    }
};

} // namespace Game::Core
