#pragma once

#include <functional>

#include "game/online/web/IWebRequestHandler.h"

namespace Game::Online {

// Calls the caller's success or failure callback, either of which may be
// missing. A failure is logged before its callback runs, so a request whose
// caller passed no failure callback still leaves a trace.
class AbstractWebRequestHandler : public IWebRequestHandler {
public:
    using Callback = std::function<void(const WebRequestOperation&)>;

    AbstractWebRequestHandler(Callback onSuccess, Callback onError);

    void OnSuccess(const WebRequestOperation& request) override;
    void OnError(const WebRequestOperation& request) override;

protected:
    Callback _onSuccess;
    Callback _onError;
};

} // namespace Game::Online
