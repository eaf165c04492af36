#include "game/online/server/LocalCopy.h"

#include <exception>

#include "engine/device/Files.h"
#include "game/online/server/Base64.h"
#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"

namespace Game::Online {

namespace {

constexpr std::string_view Extension = ".data";

} // namespace

std::string LocalCopy::PathOf(std::string_view key) const {
    return engine::Files::Combine(_folder, std::string(key) + std::string(Extension));
}

LocalCopy::Entry LocalCopy::Read(const std::string& key) const {
    kit::Log::Info("Reading from local: " + key);
    const std::string path = PathOf(key);
    if (!engine::Files::DirectoryExists(_folder) || !engine::Files::Exists(path)) {
        return {};
    }
    const auto text = engine::Files::ReadAllText(path);
    std::optional<std::string> decoded;
    if (text) {
        decoded = Base64::Decode(*text);
    }
    std::string reason;
    if (!text) {
        reason = "it could not be read";
    } else if (!decoded) {
        reason = "it is not Base64 text";
    } else if (decoded->empty()) {
        reason = "it is empty";
    } else if (const auto document = kit::JsonDocument::Parse(*decoded); !document.Ok()) {
        reason = "its JSON is damaged at " + document.Error().ToString();
    }
    if (reason.empty()) {
        return {State::Ok, std::move(*decoded)};
    }
    const std::string aside = engine::Files::SetAsidePath(path);
    if (engine::Files::Move(path, aside)) {
        kit::Log::Error("The device copy of " + key + " is damaged (" + reason + "); it is kept aside as " + aside +
                        " and not used");
    } else {
        kit::Log::Error("The device copy of " + key + " is damaged (" + reason + ") and could not be moved aside");
    }
    return {State::Damaged, {}};
}

std::optional<std::string> LocalCopy::Peek(const std::string& key) const {
    const auto text = engine::Files::ReadAllText(PathOf(key));
    if (!text) {
        return std::nullopt;
    }
    return Base64::Decode(*text);
}

bool LocalCopy::Write(const std::string& key, std::string_view value) const {
    try {
        if (!engine::Files::CreateDirectory(_folder)) {
            return false;
        }
        if (!engine::Files::WriteAllText(PathOf(key), Base64::Encode(value))) {
            return false;
        }
        kit::Log::Info("Saved to local: " + key);
        return true;
    } catch (const std::exception& e) {
        kit::Log::Error("Saving " + key + " to the device failed: " + e.what());
        return false;
    }
}

std::vector<std::string> LocalCopy::Keys() const {
    std::vector<std::string> keys;
    if (!engine::Files::DirectoryExists(_folder)) {
        return keys;
    }
    for (const std::string& path : engine::Files::GetFiles(_folder)) {
        const size_t slash = path.find_last_of('/');
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (name.size() > Extension.size() && name.ends_with(Extension)) {
            keys.push_back(name.substr(0, name.size() - Extension.size()));
        }
    }
    return keys;
}

bool LocalCopy::DeleteAll() const {
    if (!engine::Files::DirectoryExists(_folder)) {
        return true;
    }
    return engine::Files::DeleteDirectory(_folder);
}

} // namespace Game::Online
