/*
 * Reads the audio database from JSON and answers lookups of sounds and groups by name. Load has
 * the resource store call Read, which logs and repairs or leaves out bad entries and gives up only
 * when the text is no JSON object. Lookups use separate maps that Read does not fill: CacheLookUp
 * builds them from the lists, and AddRuntimeData adds single sounds to them afterwards.
 */
#include "game/core/services/audio/AudioDatabase.h"

#include <set>
#include <utility>

#include "engine/device/ResourceStore.h"
#include "engine/device/Resources.h"
#include "game/core/util/GameLog.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonNumber.h"

namespace Game::Core {
namespace {

constexpr std::string_view Tag = "Audio";

// A missing key counts as success and leaves the default in place. Only a value that is present
// but does not fit fails, with the reason in why.
template <class T> bool ReadNumber(const kit::JsonValue& object, std::string_view key, T& into, std::string& why) {
    const kit::JsonValue value = object.Find(key);
    if (!value.Exists()) {
        return true;
    }
    std::string error;
    if (!kit::JsonNumber::Read(value, into, &error)) {
        why = "its " + std::string(key) + " " + value.Preview() + " is no fitting number";
        return false;
    }
    return true;
}

// Fills one sound and returns false with a reason when it cannot be used. The data may then be
// half filled, so the caller has to drop it.
bool ReadEntry(const kit::JsonValue& entry, AudioData& data, std::string& why) {
    if (!entry.IsObject()) {
        why = "it is no object";
        return false;
    }
    const kit::JsonValue clip = entry.Find("Clip");
    // A missing or null clip is accepted and gives a sound without a clip, which CacheLookUp later
    // passes over.
    if (clip.Exists() && !clip.IsNull()) {
        const kit::JsonValue name = clip.Find("name");
        if (!clip.IsObject() || !name.IsString() || name.GetString().empty()) {
            why = "its clip has no name";
            return false;
        }
        float length = 0.0f;
        if (!ReadNumber(clip, "length", length, why)) {
            return false;
        }
        if (length < 0.0f) {
            why = "its clip is " + std::to_string(length) + " s long";
            return false;
        }
        data.Clip = engine::AudioClip::Create(name.GetString(), length);
    }
    // Stops at the first number that does not fit, so why names that one.
    return ReadNumber(entry, "Volume", data.Volume, why) && ReadNumber(entry, "TimeBetween", data.TimeBetween, why) &&
           ReadNumber(entry, "MaxCount", data.MaxCount, why);
}

} // namespace

std::shared_ptr<AudioDatabase> AudioDatabase::Load() {
    engine::ResourceStore& store = engine::Resources::Store();
    // The loader is registered on the first call only; later calls find it in the store.
    if (!store.HasLoader<AudioDatabase>()) {
        store.RegisterLoader<AudioDatabase>(
            [](const engine::TextAsset& asset) { return Read(asset.text, asset.path); });
    }
    return store.Load<AudioDatabase>("AudioDatabase");
}

std::shared_ptr<AudioDatabase> AudioDatabase::Read(std::string_view text, std::string_view source) {
    const kit::JsonDocument document = kit::JsonDocument::Parse(text);
    if (!document.Ok() || !document.Root().IsObject()) {
        // The parser's message is added only when parsing failed; valid JSON of another kind, such
        // as an array, has none.
        GameLog::LogError(Tag, "The audio database '" + std::string(source) + "' is no JSON object" +
                                   (document.Ok() ? std::string() : ": " + document.Error().ToString()));
        return nullptr;
    }
    const kit::JsonValue root = document.Root();
    auto database = std::make_shared<AudioDatabase>();
    std::string why;
    // A missing size keeps the type's own default; an unreadable or negative one becomes 20.
    if (!ReadNumber(root, "InitialAudioPoolSize", database->InitialAudioPoolSize, why) ||
        database->InitialAudioPoolSize < 0) {
        GameLog::LogError(Tag, "The audio database '" + std::string(source) +
                                   "' has no usable InitialAudioPoolSize; 20 sources are made");
        database->InitialAudioPoolSize = 20;
    }

    std::set<std::string, std::less<>> clipNames;
    const kit::JsonValue entries = root.Find("AudioData");
    // A missing or non-array "AudioData" gives an empty list without a message.
    for (size_t i = 0; entries.IsArray() && i < entries.Size(); ++i) {
        auto data = std::make_shared<AudioData>();
        why.clear();
        if (!ReadEntry(entries.At(i), *data, why)) {
            GameLog::LogError(Tag, "The audio database '" + std::string(source) + "' leaves out sound " +
                                       std::to_string(i) + ": " + why);
            continue;
        }
        // A repeated clip keeps its place as an empty entry with default values, while an
        // unreadable one is dropped. Clips A, A, B therefore give A, an empty entry and B. Sounds
        // without a clip are not compared.
        if (data->Clip && !clipNames.insert(data->ClipName()).second) {
            GameLog::LogError(Tag, "The audio database '" + std::string(source) + "' lists the clip " +
                                       data->ClipName() + " twice; sound " + std::to_string(i) +
                                       " is reset to an empty entry");
            data = std::make_shared<AudioData>();
        }
        database->AudioDataList.push_back(std::move(data));
    }

    const kit::JsonValue groups = root.Find("AudioGroups");
    for (size_t i = 0; groups.IsArray() && i < groups.Size(); ++i) {
        const kit::JsonValue entry = groups.At(i);
        const kit::JsonValue name = entry.Find("Name");
        if (!name.IsString() || name.GetString().empty()) {
            GameLog::LogError(Tag, "The audio database '" + std::string(source) + "' leaves out group " +
                                       std::to_string(i) + ": it has no name");
            continue;
        }
        AudioGroup group;
        group.Name = name.GetString();
        const kit::JsonValue clips = entry.Find("Clips");
        for (size_t c = 0; clips.IsArray() && c < clips.Size(); ++c) {
            // Clip names that are not strings are passed over without a message.
            if (!clips.At(c).IsString()) {
                continue;
            }
            const std::string& clipName = clips.At(c).GetString();
            engine::AudioClip* clip = nullptr;
            // Searches the list itself, since the lookup maps are not built yet. A match shares
            // the sound's own clip object.
            for (const auto& data : database->AudioDataList) {
                if (data->Clip && data->ClipName() == clipName) {
                    clip = data->Clip.Get();
                    break;
                }
            }
            // A name with no sound in the list still gets a clip of that name with length 0, so
            // the group keeps the entry.
            group.Clips.emplace_back(clip ? clip : engine::AudioClip::Create(clipName, 0.0f));
        }
        database->AudioGroups.push_back(std::move(group));
    }
    return database;
}

void AudioDatabase::CacheLookUp() {
    // Emptied first so that a second call starts afresh. Sounds from AddRuntimeData are not in
    // AudioDataList, so such a call drops them from the lookup.
    _audioLookUp.clear();
    _groupLookUp.clear();
    for (const auto& data : AudioDataList) {
        if (data && data->Clip) {
            _audioLookUp.emplace(data->ClipName(), data);
        }
    }
    for (size_t i = 0; i < AudioGroups.size(); ++i) {
        // Stores the position and not a pointer, because pointers into the vector would dangle
        // once it grows. Read does not check for repeated group names; the first one is kept here.
        _groupLookUp.emplace(AudioGroups[i].Name, i);
    }
}

void AudioDatabase::AddRuntimeData(const std::shared_ptr<AudioData>& data) {
    if (!data || !data->Clip) {
        GameLog::LogError(Tag, "A sound without a clip cannot be added");
        return;
    }
    const std::string name = data->ClipName();
    // The sound already known under this name stays and the new one is refused. Call CacheLookUp
    // before adding, so that the sounds of the file are known to this check.
    if (_audioLookUp.count(name) != 0) {
        GameLog::LogError(Tag, "Audio clip with the same name already added: " + name);
        return;
    }
    _audioLookUp.emplace(name, data);
}

bool AudioDatabase::AudioDataExists(const std::string& name) const {
    return _audioLookUp.count(name) != 0;
}

// A miss is logged as an error, so a caller that only wants to know whether a name is there should
// use AudioDataExists, which logs nothing.
std::shared_ptr<AudioData> AudioDatabase::GetAudioData(const std::string& name) const {
    const auto found = _audioLookUp.find(name);
    if (found == _audioLookUp.end()) {
        GameLog::LogError(Tag, "AudioClip not found in database: " + name);
        return nullptr;
    }
    return found->second;
}

bool AudioDatabase::AudioGroupExists(const std::string& name) const {
    return _groupLookUp.count(name) != 0;
}

const AudioGroup* AudioDatabase::GetAudioGroup(const std::string& name) const {
    const auto found = _groupLookUp.find(name);
    if (found == _groupLookUp.end()) {
        GameLog::LogError(Tag, "AudioGroup not found in database: " + name);
        return nullptr;
    }
    // The list may have become shorter since CacheLookUp, so the position is checked and a stale
    // one gives null without a message. The returned pointer leads into the vector and holds only
    // until AudioGroups changes.
    return found->second < AudioGroups.size() ? &AudioGroups[found->second] : nullptr;
}

} // namespace Game::Core
