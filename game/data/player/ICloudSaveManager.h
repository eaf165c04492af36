#pragma once

namespace Game::Online {

class ICloudDataHandler;
class ICloudLoginHandler;

// What the player data asks of the cloud save it waits for: the handlers it
// loads and saves through, once the cloud save has started (none before).
// CloudSaveManager (game/online/cloud, above the player data) answers it.
class ICloudSaveManager {
public:
    virtual ~ICloudSaveManager() = default;

    virtual ICloudDataHandler* DataHandler() const = 0;
    virtual ICloudLoginHandler* LoginHandler() const = 0;

protected:
    ICloudSaveManager() = default;
    ICloudSaveManager(const ICloudSaveManager&) = default;
    ICloudSaveManager& operator=(const ICloudSaveManager&) = default;
};

} // namespace Game::Online
