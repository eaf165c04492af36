#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace backends {

// The service's players: their cloud profiles, inventories, tests, purchase
// reports and limits, and the store order ids already reported, in one JSON
// file. Every change replaces the file as a whole (a temporary file beside
// it, flushed, then renamed over it), so a crash leaves the old state or the
// new one. Not thread-safe: the server holds its lock around every use.
class LiveOpsServerStore {
public:
    LiveOpsServerStore();
    ~LiveOpsServerStore();
    LiveOpsServerStore(const LiveOpsServerStore&) = delete;
    LiveOpsServerStore& operator=(const LiveOpsServerStore&) = delete;

    // Reads the file (a missing one is an empty store). A damaged file is
    // moved aside as "<file>.damaged[.N]" and the store starts empty:
    // `setAside` then names where it went and `damage` what was wrong. False
    // only when the file can be neither read nor moved aside.
    bool Open(const std::string& path, std::string& error, std::string& setAside, std::string& damage);

    // The player's state ({"Inventory", "Tests", "Usage", "Offers",
    // "Profile", "Reports"}), or null for an unknown id.
    nlohmann::ordered_json* FindPlayer(const std::string& id);
    nlohmann::ordered_json& AddPlayer(const std::string& id);
    bool HasOrder(const std::string& orderId) const;
    void AddOrder(const std::string& orderId);

    // Writes the whole store; false with the reason, the file unchanged.
    bool Save(std::string& error);
    // Takes back every change since the last Open or successful Save.
    void Revert();

private:
    std::string _path;
    std::unique_ptr<nlohmann::ordered_json> _state;
    std::unique_ptr<nlohmann::ordered_json> _saved;
};

} // namespace backends
