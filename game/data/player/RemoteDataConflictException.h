#pragma once

#include <stdexcept>
#include <string>

namespace Game::Data {

// A save found that the server copy moved on while this device's copy moved
// too; the player-data service answers it with the data-conflict choice.
class RemoteDataConflictException : public std::runtime_error {
public:
    RemoteDataConflictException() : std::runtime_error("The server holds a newer copy of the player's data") {}
    explicit RemoteDataConflictException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Game::Data
