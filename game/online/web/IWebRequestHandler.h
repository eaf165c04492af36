#pragma once

namespace Game::Online {

class WebRequestOperation;

// What a callback-style request does with its finished request.
class IWebRequestHandler {
public:
    virtual ~IWebRequestHandler() = default;
    virtual void OnSuccess(const WebRequestOperation& request) = 0;
    virtual void OnError(const WebRequestOperation& request) = 0;
};

} // namespace Game::Online
