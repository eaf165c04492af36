/*
 * Translates between ServerStatus codes and HTTP statuses and renders a ServerError as text. The
 * way back is lossy, because several codes share one HTTP status: FailedPrecondition goes out as
 * 400 and comes back as InvalidArgument.
 */
#include "backends/gameserver/ServerStatus.h"

namespace backends {

int HttpStatusFor(ServerStatus status) {
    switch (status) {
    case ServerStatus::Ok:
        return 200;
    case ServerStatus::Cancelled:
        return 499;
    case ServerStatus::InvalidArgument:
    case ServerStatus::FailedPrecondition:
        return 400;
    case ServerStatus::DeadlineExceeded:
        return 504;
    case ServerStatus::NotFound:
        return 404;
    case ServerStatus::AlreadyExists:
        return 409;
    case ServerStatus::PermissionDenied:
        return 403;
    case ServerStatus::Unavailable:
        return 503;
    case ServerStatus::Unauthenticated:
        return 401;
    case ServerStatus::Unknown:
    case ServerStatus::Internal:
        return 500;
    }
    // Reached only by a value outside the enumerators, such as a number cast to ServerStatus.
    return 500;
}

ServerStatus StatusForHttp(int httpStatus) {
    switch (httpStatus) {
    case 400:
        return ServerStatus::InvalidArgument;
    case 401:
        return ServerStatus::Unauthenticated;
    case 403:
        return ServerStatus::PermissionDenied;
    case 404:
        return ServerStatus::NotFound;
    case 409:
        return ServerStatus::AlreadyExists;
    case 503:
        return ServerStatus::Unavailable;
    case 504:
        return ServerStatus::DeadlineExceeded;
    default:
        // Statuses without a case are split at 500: 502 gives Internal, while 429 gives Unknown.
        // 499 gives Unknown too, so Cancelled does not survive the round trip.
        return httpStatus >= 500 ? ServerStatus::Internal : ServerStatus::Unknown;
    }
}

std::string ServerError::ToString() const {
    if (kind == ServerErrorKind::Api) {
        return "ApiEx (" + std::to_string(StatusCode()) + "): " + message;
    }
    return message;
}

} // namespace backends
