#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/services/audio/AudioData.h"
#include "game/core/services/audio/AudioGroup.h"

namespace Game::Core {

// The shipped sounds (the resource "AudioDatabase", assets/AudioDatabase.json):
//
//   {"InitialAudioPoolSize": 20,
//    "AudioData": [{"Clip": {"name": "ui_click", "length": 0.15}, "Volume": 0.8,
//                   "TimeBetween": 0.05, "MaxCount": 3}, ...],
//    "AudioGroups": [{"Name": "explosion", "Clips": ["explosion_1", "explosion_2"]}]}
//
// A group names its clips; a name that no entry lists stays in the group as a
// clip of its own, which the lookups do not know. An entry whose clip name an
// earlier entry already has is reset to a fresh entry without a clip, as the
// editor does, and logged.
class AudioDatabase {
public:
    int32_t InitialAudioPoolSize = 20;
    std::vector<std::shared_ptr<AudioData>> AudioDataList;
    std::vector<AudioGroup> AudioGroups;

    // The running engine's shipped database (its loader registered on first
    // use); null, logged, when it is missing or unreadable.
    static std::shared_ptr<AudioDatabase> Load();
    // The asset's text; null (logged, naming `source`) for text that is no
    // JSON object. Entries that do not read are logged and left out.
    static std::shared_ptr<AudioDatabase> Read(std::string_view text, std::string_view source);

    // Builds the lookups again from the lists (run-time additions go).
    void CacheLookUp();
    // Adds to the clip lookup; a clip name already there is refused, logged.
    void AddRuntimeData(const std::shared_ptr<AudioData>& data);
    bool AudioDataExists(const std::string& name) const;
    // Null, and an error logged, when missing.
    std::shared_ptr<AudioData> GetAudioData(const std::string& name) const;
    bool AudioGroupExists(const std::string& name) const;
    const AudioGroup* GetAudioGroup(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<AudioData>, std::less<>> _audioLookUp;
    // Places in AudioGroups, which a copy of the database keeps valid.
    std::map<std::string, size_t, std::less<>> _groupLookUp;
};

} // namespace Game::Core
