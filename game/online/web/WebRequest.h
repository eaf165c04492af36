#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "kit/tasks/Task.h"

namespace Game::Online {

class IWebRequestHandler;
class WebRequestOperation;

// The game's HTTP calls over the engine's requests, in two styles.
//
// Callback style (Get, Put, Post): exactly one of the two callbacks runs on
// the main loop once the request is done; success means the engine reported
// no error text, whatever the body. A failure writes one error line before its
// callback. The finished request is disposed as soon as the callback returns,
// so read the status, headers and body inside it.
//
// Task style (GetAsync, PutAsync, PostAsync): the task yields the finished
// request, which the caller owns; nothing is logged, HadErrors tells.
//
// Every request carries RequestTimeoutSeconds of loop real time: on a device
// the platform's network stack gives up on a silent server after about a
// minute, and a request that never ends would leave its caller waiting for
// good (the trusted clock would never synchronise again).
class WebRequest {
public:
    using Callback = std::function<void(const WebRequestOperation&)>;
    using RequestTask = kit::Task<std::shared_ptr<WebRequestOperation>>;

    static constexpr double RequestTimeoutSeconds = 60.0;
    static constexpr const char* JsonContentType = "application/json";

    static void Get(const std::string& url, Callback onSuccess, Callback onError);
    static void Put(const std::string& url, const std::string& content, Callback onSuccess, Callback onError);
    static void Post(const std::string& url, const std::string& content, Callback onSuccess, Callback onError);

    static RequestTask GetAsync(std::string url);
    static RequestTask PutAsync(std::string url, std::string content);
    static RequestTask PostAsync(std::string url, std::string content);

    // True when the finished request has an error text. A task that has not
    // finished, or failed itself, counts as having errors.
    static bool HadErrors(const RequestTask& task);
    static bool HadErrors(const WebRequestOperation& request);

    // The completion step of a callback-style request: calls its handler and
    // forgets it. A request with no handler (already completed, or sent in
    // task style) is left alone.
    static void OnRequestCompleted(WebRequestOperation& request);

    // Callback style for a request the caller sent itself (with headers of its
    // own, say): registers the callbacks for its completion.
    static void Send(const std::shared_ptr<WebRequestOperation>& operation, Callback onSuccess, Callback onError);

    // Callback-style requests still waiting for their answer.
    static size_t PendingCount();

private:
    static RequestTask SendAsync(std::shared_ptr<WebRequestOperation> operation);

    // Keyed by the operation's hash code; an entry lives from the send to the
    // completion (or until the transfer dies with its loop).
    static std::unordered_map<uint64_t, std::unique_ptr<IWebRequestHandler>>& idToResult();
};

} // namespace Game::Online
