/*
 * Routes a request's outcome to the callback stored for it, lending the request by reference for
 * the length of the call.
 */
#include "game/online/web/AbstractWebRequestHandler.h"

#include <string>
#include <utility>

#include "game/online/web/WebRequestOperation.h"
#include "kit/core/Log.h"

namespace Game::Online {

AbstractWebRequestHandler::AbstractWebRequestHandler(Callback onSuccess, Callback onError)
    : _onSuccess(std::move(onSuccess)), _onError(std::move(onError)) {}

void AbstractWebRequestHandler::OnSuccess(const WebRequestOperation& request) {
    // Calling an empty std::function throws std::bad_function_call, so a missing callback has to
    // be skipped.
    if (_onSuccess) {
        _onSuccess(request);
    }
}

void AbstractWebRequestHandler::OnError(const WebRequestOperation& request) {
    kit::Log::Error("WebRequest " + request.Url() + " " + std::to_string(request.ResponseCode()) +
                    "\nFailed with message : \n" + request.Error());
    if (_onError) {
        _onError(request);
    }
}

} // namespace Game::Online
