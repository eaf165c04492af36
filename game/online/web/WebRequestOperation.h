#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebRequest.h"

namespace Game::Online {

// One request handed to the engine, as the game's web utility and its callers
// see it: what was asked, and once it is done, what came back. Completion runs
// on the main loop, during the update phase of a later frame than the send.
//
// A request sent while no main loop runs is never sent: it is done at once with
// an error text, so nobody takes it for an answer.
class WebRequestOperation {
public:
    using CompletedHandler = std::function<void(WebRequestOperation&)>;

    // Sends through the running loop's engine requests.
    static std::shared_ptr<WebRequestOperation> Send(engine::WebRequest request);

    explicit WebRequestOperation(engine::WebRequest request);
    WebRequestOperation(const WebRequestOperation&) = delete;
    WebRequestOperation& operator=(const WebRequestOperation&) = delete;

    // The engine's id of the transfer; 0 when it was never sent. Ids count
    // per loop, so two loops can hand out the same one.
    engine::WebRequestId Id() const { return _id; }
    bool WasSent() const { return _id != 0; }
    // Unique among every operation of the process, never reused.
    uint64_t HashCode() const { return _hashCode; }
    bool IsDone() const { return _done; }

    engine::HttpMethod Method() const { return _request.method; }
    const std::string& Url() const { return _request.url; }
    const engine::WebRequest& Request() const { return _request; }
    // Empty while pending and after a clean answer; the engine's stable text
    // for a transport failure or an HTTP error status otherwise.
    const std::string& Error() const { return _response.error; }
    long ResponseCode() const { return _response.responseCode; }
    engine::WebRequestResult Result() const { return _response.result; }
    const std::string& Text() const { return _response.text; }
    // Lower-case names; empty when the header was not sent.
    std::string GetResponseHeader(const std::string& name) const;

    // Runs once when the request is done; at once when it already is.
    void OnCompleted(CompletedHandler handler);

    // Frees what the answer holds; the status stays readable, the body and
    // headers read empty afterwards.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

    // "GET <url>", then the code and the error text once it has failed.
    std::string ToString() const;

    // The engine's side: the transfer has ended with this answer.
    void Complete(const engine::WebResponse& response);

private:
    engine::WebRequest _request;
    engine::WebResponse _response;
    engine::WebRequestId _id = 0;
    uint64_t _hashCode;
    bool _done = false;
    bool _disposed = false;
    std::vector<CompletedHandler> _completed;
};

} // namespace Game::Online
