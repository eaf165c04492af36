#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

// One HTTP request as the game builds it. Only http and https URLs are sent;
// redirects are not followed.
struct WebRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; // sent for POST and PUT (and DELETE when not empty)
    // Seconds of the loop's real time before the request is given up; 0 waits
    // as long as the transfer takes. Counted on the main loop's clock, so a
    // test that steps frames sees the time-out on an exact frame.
    double timeoutSeconds = 0.0;
};

// The outcome kinds of the engine the game was written for, by the same
// numbers: a transport failure and an HTTP error status are told apart.
enum class WebRequestResult {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4
};

// What a finished request hands its callback.
struct WebResponse {
    WebRequestResult result = WebRequestResult::InProgress;
    long responseCode = 0; // 0 when no answer came
    std::string text;      // the body as received
    // Empty on success. Otherwise one stable text the log and callers can match:
    // "Cannot connect to destination host", "Request timeout", "Cannot resolve
    // destination host", "Malformed URL", "Unsupported protocol", or the status
    // line of an HTTP error ("HTTP/1.1 404 Not Found").
    std::string error;
    bool timedOut = false;
    // Response headers, names in lower case; the last of a repeated header wins.
    std::map<std::string, std::string> headers;

    bool IsSuccess() const { return result == WebRequestResult::Success; }
};

using WebRequestId = uint64_t;

const char* HttpMethodName(HttpMethod method);

} // namespace engine
