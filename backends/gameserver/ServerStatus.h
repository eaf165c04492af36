#pragma once

#include <string>

namespace backends {

// Status codes of game-server answers. The numbers are the gRPC codes the game
// matches on (3 for a stale storage version, 6 for an identity that belongs to
// another account), so they must not change.
enum class ServerStatus {
    Ok = 0,
    Cancelled = 1,
    Unknown = 2,
    InvalidArgument = 3,
    DeadlineExceeded = 4,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    FailedPrecondition = 9,
    Internal = 13,
    Unavailable = 14,
    Unauthenticated = 16,
};

// The HTTP status the server answers a code with.
int HttpStatusFor(ServerStatus status);
// Back from an HTTP status, for answers that carry no code of their own.
ServerStatus StatusForHttp(int httpStatus);

// The engine refuses a storage write or delete whose version no longer
// matches with code 3, as it does a malformed request; only its message,
// fixed by the engine ("Storage write rejected - version check failed."),
// tells the two apart.
inline constexpr const char* VersionCheckFailedText = "version check failed";

// Why a game-server call failed.
enum class ServerErrorKind {
    None,
    Api,       // the server answered with an error status
    Transport, // no answer: refused connection, unreachable host, closed socket
    Timeout,   // no answer within the call's time-out
    Cancelled, // the caller cancelled
    BadAnswer, // the server's answer could not be read
};

struct ServerError {
    ServerErrorKind kind = ServerErrorKind::None;
    ServerStatus status = ServerStatus::Ok;
    int httpStatus = 0; // 0 without an answer
    std::string message;

    int StatusCode() const { return static_cast<int>(status); }
    bool IsApiError() const { return kind == ServerErrorKind::Api; }
    bool IsVersionMismatch() const {
        return kind == ServerErrorKind::Api && status == ServerStatus::InvalidArgument &&
               message.find(VersionCheckFailedText) != std::string::npos;
    }
    // "ApiEx (3): message" for server answers, the plain message otherwise.
    std::string ToString() const;
};

} // namespace backends
