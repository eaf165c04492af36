#pragma once

#include <string>
#include <string_view>

namespace backends {

// How a log line names a device id, user id or provider user id: "…" and the
// first four hex digits of the id's SHA-256. Two lines about the same id show
// the same text, so a reader can follow one account through a log, yet the
// text neither signs anyone in (a device id is the device's only credential)
// nor names the person. An empty id reads "(none)".
class ShortId {
public:
    static std::string Of(std::string_view id);
};

} // namespace backends
