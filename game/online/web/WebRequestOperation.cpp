/*
 * Carries one request from the send to its answer and tells the registered handlers when it ends.
 * Send passes the engine a callback that holds the operation and leads to Complete, which stores
 * the response and runs the handlers. Without a running loop, Send calls Complete itself with an
 * error, so callers meet a finished operation in both cases.
 */
#include "game/online/web/WebRequestOperation.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/web/WebRequestService.h"
#include "kit/core/MainLoop.h"

namespace Game::Online {

std::shared_ptr<WebRequestOperation> WebRequestOperation::Send(engine::WebRequest request) {
    auto operation = std::make_shared<WebRequestOperation>(std::move(request));
    kit::MainLoop* loop = kit::MainLoop::Current();
    if (!loop) {
        engine::WebResponse refused;
        refused.result = engine::WebRequestResult::ConnectionError;
        refused.error = "No main loop to send the request on";
        // The id is still 0 here and stays so, which is how WasSent tells a refused request from a
        // failed transfer.
        operation->Complete(refused);
        return operation;
    }
    auto& service = loop->Service<engine::WebRequestService>();
    // The engine keeps the operation alive until its answer is in; a request
    // that dies with its loop simply never completes.
    operation->_id = service.Send(operation->_request,
                                  [operation](const engine::WebResponse& response) { operation->Complete(response); });
    return operation;
}

namespace {
uint64_t NextHashCode() {
    static uint64_t next = 0;
    // The first code is 1, so 0 is never handed out.
    return ++next;
}
} // namespace

WebRequestOperation::WebRequestOperation(engine::WebRequest request)
    : _request(std::move(request)), _hashCode(NextHashCode()) {}

std::string WebRequestOperation::GetResponseHeader(const std::string& name) const {
    std::string key = name;
    // The name is lowered to match the stored keys: "X-Reply" looks up "x-reply". The unsigned
    // char parameter matters, because tolower is undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    auto found = _response.headers.find(key);
    return found == _response.headers.end() ? std::string() : found->second;
}

void WebRequestOperation::OnCompleted(CompletedHandler handler) {
    if (!handler) {
        return;
    }
    if (_done) {
        handler(*this);
        return;
    }
    _completed.push_back(std::move(handler));
}

void WebRequestOperation::Dispose() {
    _disposed = true;
    _response.text.clear();
    _response.text.shrink_to_fit();
    _response.headers.clear();
}

std::string WebRequestOperation::ToString() const {
    std::string text = std::string(engine::HttpMethodName(_request.method)) + " " + _request.url;
    // A GET answered with 404 reads "GET <url> (404: HTTP/1.1 404 Not Found)".
    if (_done && !_response.error.empty()) {
        text += " (" + std::to_string(_response.responseCode) + ": " + _response.error + ")";
    }
    return text;
}

void WebRequestOperation::Complete(const engine::WebResponse& response) {
    if (_done) {
        return;
    }
    _response = response;
    // Set before the handlers run, so a handler added from inside one is called at once instead of
    // joining a list that is not walked again.
    _done = true;
    // Handlers may add handlers or drop the last owner of another operation;
    // walk a list of our own.
    std::vector<CompletedHandler> handlers = std::move(_completed);
    // A moved-from vector has an unspecified content; clearing makes it surely empty.
    _completed.clear();
    for (auto& handler : handlers) {
        handler(*this);
    }
}

} // namespace Game::Online
