#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "backends/liveops/LiveOpsProfile.h"

namespace engine {
class DiskQueue;
}

namespace backends {

// The device copy of the player's live-ops profile and of the player id the
// service knows this install by, in one file ("<data>/liveops/device.json",
// replaced whole on every write), with what changed since the cloud copy it
// was based on. The client decides what goes to the cloud.
class LiveOpsProfileStorage {
public:
    explicit LiveOpsProfileStorage(std::string path);
    ~LiveOpsProfileStorage();
    LiveOpsProfileStorage(const LiveOpsProfileStorage&) = delete;
    LiveOpsProfileStorage& operator=(const LiveOpsProfileStorage&) = delete;

    const std::string& Path() const { return _path; }

    // Reads the file; a missing one is a new install. A damaged one is kept
    // aside as "device.json.damaged[.N]" (logged); the player id is taken
    // from what is left of it when it can be, else the install starts on a
    // new player.
    void Load();
    // Writes the file when something changed since the last write; false
    // (logged by the file layer) when it could not, and it stays to write.
    // Given the loop's disk queue, the file's text is made here and handed to
    // the queue's writer, so the frame does not wait for the disk: true once
    // handed over; a write that fails comes back as a change still to write.
    bool Flush(engine::DiskQueue* queue = nullptr);
    // Handed to the disk queue and not come back yet.
    bool WritesUnderWay() const { return _writesUnderWay > 0; }

    const std::string& PlayerId() const { return _playerId; }
    void SetPlayerId(std::string id);

    // The cloud version the device copy was based on, and whether it changed
    // since.
    int64_t BaseVersion() const { return _baseVersion; }
    bool Changed() const { return _changed; }
    // Bumped by every change, so a push knows whether more came meanwhile.
    uint64_t ChangeSerial() const { return _serial; }

    const nlohmann::ordered_json& Data() const;
    // The cloud copy replaces the device's (the profile's records hear it).
    void TakeCloud(int64_t version, const nlohmann::ordered_json& data);
    // The device copy went to the cloud as `version`; changes made after
    // `serial` still wait for the next push.
    void Pushed(int64_t version, uint64_t serial);
    // The device copy is pushed as based on `version` (the device was kept in
    // a conflict, or a new account takes it).
    void Rebase(int64_t version);

    // The profile whose records report here, filled from the data at once.
    void Own(std::unique_ptr<LiveOpsProfile> profile);
    LiveOpsProfile* Profile() const { return _profile.get(); }

    void Report(const std::string& part, std::string_view field, const LiveOpsValue& value);

private:
    void Fill();
    void Detach();

    std::string _path;
    std::string _playerId;
    int64_t _baseVersion = 0;
    bool _changed = false;
    bool _dirty = false;
    uint64_t _serial = 0;
    int _writesUnderWay = 0;
    // The queue's answers check that the storage still exists.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::unique_ptr<nlohmann::ordered_json> _data;
    std::unique_ptr<LiveOpsProfile> _profile;
};

} // namespace backends
