#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace backends {

// Random session tokens and user ids for the server. Unseeded it draws from the
// operating system's secure source; a seed (tests only) makes runs repeat.
// Safe to use from several server threads.
class TokenSource {
public:
    explicit TokenSource(std::optional<uint64_t> seed = std::nullopt);
    ~TokenSource();

    // `bytes` random bytes as lower-case hex.
    std::string Hex(size_t bytes);
    // A version 4 UUID in its usual text form.
    std::string Uuid();

private:
    uint8_t NextByte();

    struct Engine;
    std::mutex _mutex;
    std::unique_ptr<Engine> _engine;
};

} // namespace backends
