#include "backends/content/IContentServerClient.h"

#include <memory>

#include "kit/tasks/TaskCompletionSource.h"

namespace backends {
namespace {

// Held by the request's callback: when the callback is dropped unanswered, the
// task ends as cancelled instead of waiting for ever.
struct PendingAnswer {
    kit::TaskCompletionSource<ContentResponse> source;
    ~PendingAnswer() { source.TrySetCanceled(); }
};

} // namespace

kit::Task<ContentResponse> IContentServerClient::GetAsync(const std::string& url, double timeoutSeconds) {
    auto pending = std::make_shared<PendingAnswer>();
    kit::Task<ContentResponse> task = pending->source.Task();
    Get(url, timeoutSeconds, [pending](const ContentResponse& response) { pending->source.TrySetResult(response); });
    return task;
}

} // namespace backends
