#pragma once

#include "backends/content/IContentServerClient.h"
#include "kit/core/MainLoop.h"

namespace backends {

// The content server over real HTTP, through the engine's web requests.
class HttpContentServerClient final : public IContentServerClient {
public:
    explicit HttpContentServerClient(kit::MainLoop& loop);

    ContentRequestId Get(const std::string& url, double timeoutSeconds,
                         std::function<void(const ContentResponse&)> onDone) override;
    void Abort(ContentRequestId id) override;
    bool IsPending(ContentRequestId id) const override;

private:
    kit::MainLoop& _loop;
};

} // namespace backends
