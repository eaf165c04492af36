/*
 * Builds engine requests, sends them through WebRequestOperation::Send and delivers the result in
 * one of two ways. In callback style, Send parks a handler in a process-wide map under the
 * operation's hash code, and OnRequestCompleted takes it out, calls it and disposes the request.
 * In task style, SendAsync awaits the operation and hands it over undisposed, without touching the
 * map. Both styles judge success by an empty error text.
 */
#include "game/online/web/WebRequest.h"

#include <utility>

#include "engine/web/WebRequest.h"
#include "game/online/web/AsyncOperationExtension.h"
#include "game/online/web/WebRequestHandler.h"
#include "game/online/web/WebRequestOperation.h"
#include "kit/core/Log.h"

namespace Game::Online {
namespace {

engine::WebRequest Build(engine::HttpMethod method, std::string url, std::string content) {
    engine::WebRequest request;
    request.method = method;
    request.url = std::move(url);
    request.timeoutSeconds = WebRequest::RequestTimeoutSeconds;
    // Only PUT and POST carry a body and the JSON content type; for a GET the content argument is
    // ignored.
    if (method == engine::HttpMethod::Put || method == engine::HttpMethod::Post) {
        request.body = std::move(content);
        request.headers.emplace_back("Content-Type", WebRequest::JsonContentType);
    }
    return request;
}

// Drops the handler of a request whose transfer dies before completing (its
// loop went first), so the map never keeps handlers nobody will call.
class HandlerLease {
public:
    using Map = std::unordered_map<uint64_t, std::unique_ptr<IWebRequestHandler>>;
    HandlerLease(uint64_t id, Map& map) : _id(id), _map(map) {}
    HandlerLease(const HandlerLease&) = delete;
    HandlerLease& operator=(const HandlerLease&) = delete;
    // After a normal completion the entry is already gone and this erase does nothing. Hash codes
    // are never reused, so a late lease cannot remove another request's handler.
    ~HandlerLease() { _map.erase(_id); }

private:
    uint64_t _id;
    Map& _map;
};

} // namespace

std::unordered_map<uint64_t, std::unique_ptr<IWebRequestHandler>>& WebRequest::idToResult() {
    static std::unordered_map<uint64_t, std::unique_ptr<IWebRequestHandler>> map;
    return map;
}

size_t WebRequest::PendingCount() {
    return idToResult().size();
}

void WebRequest::Get(const std::string& url, Callback onSuccess, Callback onError) {
    Send(WebRequestOperation::Send(Build(engine::HttpMethod::Get, url, {})), std::move(onSuccess), std::move(onError));
}

void WebRequest::Put(const std::string& url, const std::string& content, Callback onSuccess, Callback onError) {
    Send(WebRequestOperation::Send(Build(engine::HttpMethod::Put, url, content)), std::move(onSuccess),
         std::move(onError));
}

void WebRequest::Post(const std::string& url, const std::string& content, Callback onSuccess, Callback onError) {
    Send(WebRequestOperation::Send(Build(engine::HttpMethod::Post, url, content)), std::move(onSuccess),
         std::move(onError));
}

void WebRequest::Send(const std::shared_ptr<WebRequestOperation>& operation, Callback onSuccess, Callback onError) {
    if (!operation->WasSent()) {
        // Neither callback: there is no request to answer.
        kit::Log::Error("WebRequest " + operation->Url() + " was not sent: " + operation->Error());
        return;
    }
    // The key is the hash code and not Id(), because the map is shared by the whole process while
    // engine ids repeat between loops.
    const uint64_t id = operation->HashCode();
    auto& map = idToResult();
    // The entry must exist before OnCompleted is called: an operation that is already done runs
    // its completion at once and would find no handler.
    map[id] = std::make_unique<WebRequestHandler>(std::move(onSuccess), std::move(onError));
    // The lease is shared because std::function needs a copyable callable and HandlerLease cannot
    // be copied. It lives inside the completion handler, so it goes when the operation drops that
    // handler, whether answered or not.
    auto lease = std::make_shared<HandlerLease>(id, map);
    operation->OnCompleted([lease](WebRequestOperation& request) { OnRequestCompleted(request); });
}

void WebRequest::OnRequestCompleted(WebRequestOperation& request) {
    auto& map = idToResult();
    auto found = map.find(request.HashCode());
    if (found == map.end()) {
        return;
    }
    // Taken out first: a callback may send requests of its own.
    std::unique_ptr<IWebRequestHandler> handler = std::move(found->second);
    map.erase(found);
    if (request.Error().empty()) {
        handler->OnSuccess(request);
    } else {
        handler->OnError(request);
    }
    // Disposal comes last, since the callbacks read the body and headers from this same object.
    request.Dispose();
}

WebRequest::RequestTask WebRequest::GetAsync(std::string url) {
    return SendAsync(WebRequestOperation::Send(Build(engine::HttpMethod::Get, std::move(url), {})));
}

WebRequest::RequestTask WebRequest::PutAsync(std::string url, std::string content) {
    return SendAsync(WebRequestOperation::Send(Build(engine::HttpMethod::Put, std::move(url), std::move(content))));
}

WebRequest::RequestTask WebRequest::PostAsync(std::string url, std::string content) {
    return SendAsync(WebRequestOperation::Send(Build(engine::HttpMethod::Post, std::move(url), std::move(content))));
}

// The pointer is taken by value so that the coroutine frame owns the operation while it is
// suspended. An operation refused for lack of a loop is already done, so its task finishes without
// waiting for a frame.
WebRequest::RequestTask WebRequest::SendAsync(std::shared_ptr<WebRequestOperation> operation) {
    kit::Task<> done = AsyncOperationExtension::GetAwaiter(*operation);
    co_await done;
    co_return operation;
}

bool WebRequest::HadErrors(const RequestTask& task) {
    // Result() is read only after both checks pass; a null request inside a successful task also
    // counts as an error.
    if (!task.IsValid() || !task.IsCompletedSuccessfully()) {
        return true;
    }
    const std::shared_ptr<WebRequestOperation>& request = task.Result();
    return !request || HadErrors(*request);
}

bool WebRequest::HadErrors(const WebRequestOperation& request) {
    // A pending request has no error text either, so false means success only once the request is
    // done.
    return !request.Error().empty();
}

} // namespace Game::Online
