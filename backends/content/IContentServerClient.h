#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kit/tasks/Task.h"

namespace backends {

struct ContentResponse {
    bool Success = false;
    long StatusCode = 0; // 0 when no answer came
    std::string Text;    // the body as received
    // Empty on success; otherwise the request's error text ("Request timeout",
    // "HTTP/1.1 404 Not Found", "Cannot connect to destination host", ...).
    std::string Error;
    bool TimedOut = false;
};

using ContentRequestId = uint64_t;

// Plain GETs of configuration files from the content server. Every answer
// comes on a later frame, on the main loop.
class IContentServerClient {
public:
    virtual ~IContentServerClient() = default;

    // timeoutSeconds counts the loop's real time; 0 waits as long as the
    // transfer takes. onDone runs exactly once unless the request is aborted.
    virtual ContentRequestId Get(const std::string& url, double timeoutSeconds,
                                 std::function<void(const ContentResponse&)> onDone) = 0;
    virtual void Abort(ContentRequestId id) = 0;
    virtual bool IsPending(ContentRequestId id) const = 0;

    // The same as a task; it is cancelled when the request is aborted or the
    // client goes before the answer.
    kit::Task<ContentResponse> GetAsync(const std::string& url, double timeoutSeconds);
};

} // namespace backends
