#pragma once

#include <stdexcept>
#include <string>

#include "kit/tasks/CancellationToken.h"

namespace kit {

// Thrown by a cancelled wait and rethrown by awaiting a cancelled task. A task
// whose body ends with this exception ends Canceled (not Faulted), and a
// fire-and-forget task that ends that way is dropped silently.
class OperationCanceledException : public std::runtime_error {
public:
    explicit OperationCanceledException(CancellationToken token = {},
                                        const std::string& message = "The operation was canceled.")
        : std::runtime_error(message), _token(std::move(token)) {}

    const CancellationToken& Token() const { return _token; }

private:
    CancellationToken _token;
};

} // namespace kit
