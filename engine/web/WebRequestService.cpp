/*
 * Runs HTTP requests from the main loop through curl's multi interface. Send prepares a handle and
 * appends a transfer; the poll hooked into the update phase moves the transfers on, turns ended or
 * overdue ones into responses and then calls back in send order. Ending and delivering are
 * separate steps, so a result noticed by WaitForActivity is held until a poll hands it out. Abort
 * only marks the entry and frees its curl handles; a poll erases it.
 */
#include "engine/web/WebRequestService.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "kit/core/Log.h"

namespace engine {

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Put:
        return "PUT";
    case HttpMethod::Delete:
        return "DELETE";
    }
    // The switch covers every enumerator, so only a value cast from outside the enum gets here.
    return "GET";
}

namespace {

// curl's global setup belongs to the process, not to one service; call_once lets several services,
// even on different threads, share a single run.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Stable texts instead of curl's own, which carry timings and addresses that
// change from run to run.
std::string TransportErrorText(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return "Cannot connect to destination host";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "Cannot resolve destination host";
    case CURLE_URL_MALFORMAT:
        return "Malformed URL";
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "Unsupported protocol";
    // The same words as in FinishTimeout, so callers see one text whether curl or the loop's clock
    // gave up.
    case CURLE_OPERATION_TIMEDOUT:
        return "Request timeout";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return "Connection closed before the answer was complete";
    default:
        return std::string("Network error: ") + curl_easy_strerror(code);
    }
}

// Header lines arrive with their line ending, which this strips along with the blanks: " 200 \r\n"
// becomes "200". The casts are needed because isspace is undefined for negative char values.
std::string Trim(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    return text.substr(start);
}

} // namespace

struct WebRequestService::Impl {
    // Lives on the heap behind a unique_ptr because curl keeps its raw address, and that of the
    // request body, while the vector may grow and move its elements. It is running while `easy` is
    // set, then finished with its handle released, or aborted and waiting to be erased.
    struct Transfer {
        WebRequestId id = 0;
        WebRequest request;
        Callback callback;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        WebResponse response;
        std::string statusLine;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        // Lets Poll hold back the callback during the frame in which Send was called.
        int64_t sentFrame = 0;
        double deadline = 0.0; // loop real time; 0 = none
        bool finished = false; // the answer (or a failure) is in; waiting to be delivered
        bool aborted = false;
    };

    CURLM* multi = nullptr;
    WebRequestId nextId = 1;
    // In send order, which is also the delivery order inside a frame.
    std::vector<std::unique_ptr<Transfer>> transfers;

    // curl hands over the body in pieces, not null-terminated, so each is appended by length.
    // Returning any count other than the one received would make curl fail the transfer.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        transfer->response.text.append(data, size * count);
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        std::string line(data, size * count);
        if (line.rfind("HTTP/", 0) == 0) {
            // A new status line starts a new header block (100 Continue, proxies).
            transfer->statusLine = Trim(line);
            transfer->response.headers.clear();
            return size * count;
        }
        auto colon = line.find(':');
        // Splits at the first colon only, so "Date: 10:20:30" is stored as "date" with "10:20:30".
        // The empty line that closes a header block has no colon and is skipped.
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            transfer->response.headers[Trim(name)] = Trim(line.substr(colon + 1));
        }
        return size * count;
    }

    // Still finds a finished transfer that waits for delivery; gives null for ids that are
    // unknown, aborted or already delivered.
    Transfer* Find(WebRequestId id) const {
        for (const auto& t : transfers) {
            if (t->id == id && !t->aborted) {
                return t.get();
            }
        }
        return nullptr;
    }

    // The handle leaves the multi handle before it is cleaned up, and the header list goes last
    // because curl uses it without copying. The pointers are nulled so that a second call, as the
    // destructor makes for finished transfers, does nothing.
    void Release(Transfer& transfer) {
        if (transfer.easy) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        if (transfer.headerList) {
            curl_slist_free_all(transfer.headerList);
            transfer.headerList = nullptr;
        }
    }

    void FinishTransport(Transfer& transfer, CURLcode code) {
        transfer.finished = true;
        if (code == CURLE_OK) {
            long status = 0;
            // Has to be read before Release, which destroys the handle.
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            transfer.response.responseCode = status;
            // A 404 becomes a ProtocolError and keeps its body in `text`. A 302 counts as a
            // success, since redirects are not followed.
            if (status >= 400) {
                transfer.response.result = WebRequestResult::ProtocolError;
                transfer.response.error =
                    transfer.statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : transfer.statusLine;
            } else {
                transfer.response.result = WebRequestResult::Success;
            }
        } else {
            transfer.response.result = WebRequestResult::ConnectionError;
            transfer.response.error = TransportErrorText(code);
            transfer.response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            // Drops a partly received body, so a failed transfer never shows half an answer.
            transfer.response.text.clear();
        }
        Release(transfer);
    }

    // Moves the transfers on and marks the ones that ended; their callbacks
    // wait for the next poll.
    void Advance() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        // The message is owned by curl and becomes invalid once its handle is removed, which
        // FinishTransport does. Its result is therefore passed by value and the message is not
        // touched afterwards.
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* t = nullptr;
            // Gives back the Transfer address that Send stored on the handle.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            if (t && !t->finished && !t->aborted) {
                FinishTransport(*t, message->data.result);
            }
        }
    }

    bool AnyRunning() const {
        return std::any_of(transfers.begin(), transfers.end(),
                           [](const auto& t) { return t->easy != nullptr && !t->finished && !t->aborted; });
    }

    void FinishTimeout(Transfer& transfer) {
        transfer.finished = true;
        // Starts from an empty response, so a status, headers or body received before the deadline
        // do not leak into the time-out result.
        transfer.response = WebResponse{};
        transfer.response.result = WebRequestResult::ConnectionError;
        transfer.response.error = "Request timeout";
        transfer.response.timedOut = true;
        Release(transfer);
    }
};

WebRequestService::WebRequestService(kit::MainLoop& loop) : _loop(loop), _impl(std::make_unique<Impl>()) {
    GlobalInitOnce();
    _impl->multi = curl_multi_init();
    // The hook captures `this`, so it is added once the multi handle exists and is the first thing
    // the destructor removes.
    _pollHook = loop.AddHook(kit::Phase::Update, PollOrder, [this] { Poll(); });
}

WebRequestService::~WebRequestService() {
    _pollHook.Reset();
    // The easy handles must be gone before the multi handle is cleaned up. Callbacks still waiting
    // are dropped without being called.
    for (auto& transfer : _impl->transfers) {
        _impl->Release(*transfer);
    }
    _impl->transfers.clear();
    if (_impl->multi) {
        curl_multi_cleanup(_impl->multi);
    }
}

// Never calls back from inside: even a request that fails to start is queued as finished and
// reported by a poll on a later frame. The returned id is valid for Abort and IsPending in either
// case.
WebRequestId WebRequestService::Send(WebRequest request, Callback callback) {
    auto transfer = std::make_unique<Impl::Transfer>();
    Impl::Transfer& t = *transfer;
    t.id = _impl->nextId++;
    t.request = std::move(request);
    t.callback = std::move(callback);
    t.sentFrame = _loop.GetTime().frameCount;
    if (t.request.timeoutSeconds > 0.0) {
        // Sent at 10.0 with a time-out of 2.5, the deadline is 12.5. Zero or a negative time-out
        // leaves it at 0, which means none.
        t.deadline = _loop.GetTime().realtimeSinceStartup + t.request.timeoutSeconds;
    }

    t.easy = curl_easy_init();
    if (!t.easy) {
        t.finished = true;
        t.response.result = WebRequestResult::ConnectionError;
        t.response.error = "Network error: cannot start a transfer";
        kit::Log::Error("WebRequest: cannot start a transfer for " + t.request.url);
        _impl->transfers.push_back(std::move(transfer));
        // `t` is still valid here: the move passed on the owning pointer, not the object.
        return t.id;
    }
    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    // Signals would reach the game's thread; the main loop never wants them.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // URLs come from configuration files the player can edit: no file:// or
    // other schemes, and no following redirects to places we did not name.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");

    // A body set on a GET is ignored, and a DELETE carries one only when it is not empty.
    const bool sendsBody = t.request.method == HttpMethod::Post || t.request.method == HttpMethod::Put ||
                           (t.request.method == HttpMethod::Delete && !t.request.body.empty());
    switch (t.request.method) {
    case HttpMethod::Get:
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        break;
    case HttpMethod::Post:
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        break;
    case HttpMethod::Put:
    case HttpMethod::Delete:
        // Replaces just the verb; the body, if there is one, is attached through the POST fields
        // below.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HttpMethodName(t.request.method));
        break;
    }
    if (sendsBody) {
        // curl reads the body from this memory without copying it, so `request.body` must stay
        // unchanged while the transfer runs. The explicit size lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
    }

    bool hasExpect = false;
    for (const auto& [name, value] : t.request.headers) {
        std::string line = name + ": " + value;
        // curl_slist_append copies the text, so the local `line` may go out of scope.
        t.headerList = curl_slist_append(t.headerList, line.c_str());
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        hasExpect = hasExpect || lower == "expect";
    }
    // For curl, a name with nothing after the colon removes the header it would add itself. A
    // caller's own Expect header, in whatever letter case, is left alone.
    if (!hasExpect) {
        // A 100-continue round trip only adds a frame of latency to small bodies.
        t.headerList = curl_slist_append(t.headerList, "Expect:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);

    CURLMcode added = curl_multi_add_handle(_impl->multi, easy);
    // curl reports nothing about a handle it did not accept, so the failure is recorded here for a
    // later poll to deliver.
    if (added != CURLM_OK) {
        t.finished = true;
        t.response.result = WebRequestResult::ConnectionError;
        t.response.error = std::string("Network error: ") + curl_multi_strerror(added);
        curl_easy_cleanup(easy);
        t.easy = nullptr;
    }
    WebRequestId id = t.id;
    _impl->transfers.push_back(std::move(transfer));
    return id;
}

// Dropping the callback at once also frees what it captured. An id that is unknown or already
// delivered is ignored.
void WebRequestService::Abort(WebRequestId id) {
    if (auto* t = _impl->Find(id)) {
        t->aborted = true;
        t->callback = nullptr;
        _impl->Release(*t);
    }
}

bool WebRequestService::IsPending(WebRequestId id) const {
    return _impl->Find(id) != nullptr;
}

size_t WebRequestService::PendingCount() const {
    // Aborted entries stay in the list until a poll erases them, so they are left out of the
    // count.
    return static_cast<size_t>(
        std::count_if(_impl->transfers.begin(), _impl->transfers.end(), [](const auto& t) { return !t->aborted; }));
}

void WebRequestService::Poll() {
    // Runs before the deadline check, so an answer that arrives in the same poll as the deadline
    // still wins.
    _impl->Advance();

    const auto& time = _loop.GetTime();
    for (auto& t : _impl->transfers) {
        if (!t->finished && !t->aborted && t->deadline > 0.0 && time.realtimeSinceStartup >= t->deadline) {
            _impl->FinishTimeout(*t);
        }
    }

    // Deliver in send order. A callback may send requests (appended, first
    // delivered on a later frame) or abort others, even ones finished in this
    // same frame, so each one is looked up again right before its turn.
    auto& all = _impl->transfers;
    std::erase_if(all, [](const auto& t) { return t->aborted; });
    // Holds ids instead of pointers or iterators, because a callback can add to the list or abort
    // entries in it.
    std::vector<WebRequestId> ready;
    for (const auto& t : all) {
        // A request sent in frame 7 that failed at once is passed over by a poll in frame 7 and
        // delivered in frame 8.
        if (t->finished && t->sentFrame != time.frameCount) {
            ready.push_back(t->id);
        }
    }
    for (WebRequestId id : ready) {
        auto it = std::find_if(all.begin(), all.end(), [id](const auto& t) { return t->id == id && !t->aborted; });
        if (it == all.end()) {
            continue;
        }
        // Taken out of the list before the call, so IsPending is already false for this id inside
        // its own callback, and the response stays alive even if that callback grows the list by
        // sending.
        std::unique_ptr<Impl::Transfer> transfer = std::move(*it);
        all.erase(it);
        if (transfer->callback) {
            auto callback = std::move(transfer->callback);
            callback(transfer->response);
        }
    }
    // Clears what the callbacks of this round aborted.
    std::erase_if(all, [](const auto& t) { return t->aborted; });
}

// Returns whether a transfer is still running, not whether something happened during the wait. It
// calls no callbacks and checks no deadlines; both are left to Poll. With a limit of zero or less
// it moves the transfers on once and does not block.
bool WebRequestService::WaitForActivity(int maxMilliseconds) {
    // A transfer that ended is marked at once, so that one finished transfer
    // does not end the wait for the others still running.
    _impl->Advance();
    if (!_impl->AnyRunning()) {
        return false;
    }
    if (maxMilliseconds <= 0) {
        return true;
    }
    int ready = 0;
    // Blocks until there is activity on a transfer or the limit has passed, so it may return early
    // with work still to do.
    curl_multi_poll(_impl->multi, nullptr, 0, maxMilliseconds, &ready);
    _impl->Advance();
    return _impl->AnyRunning();
}

} // namespace engine
