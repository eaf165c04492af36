/*
 * Holds the players and reported orders as one JSON value in two copies: the working state that
 * lookups and changes act on, and the state as it was last opened or saved. Save writes the
 * working copy to disk and only then makes it the saved one; Revert copies the saved one back.
 * Open has to come first, since it sets the path that Save writes to.
 */
#include "backends/liveops/LiveOpsServerStore.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/device/Files.h"

namespace backends {

using Json = nlohmann::ordered_json;

namespace {

namespace fs = std::filesystem;

constexpr int StoreVersion = 1;

Json EmptyState() {
    return Json{{"Version", StoreVersion}, {"Players", Json::object()}, {"Orders", Json::array()}};
}

// What is wrong with a stored state, or "" when it can be used.
std::string Damage(const Json& state) {
    // The parse in Open runs without exceptions, so text that is not JSON arrives here as a
    // discarded value.
    if (state.is_discarded()) {
        return "not JSON";
    }
    if (!state.is_object() || !state.contains("Players") || !state["Players"].is_object() ||
        !state.contains("Orders") || !state["Orders"].is_array()) {
        return "not a live-ops state";
    }
    // Only the outer shape is checked: a player's own fields, such as a missing "Inventory", do
    // not count as damage.
    for (const auto& [id, player] : state["Players"].items()) {
        if (!player.is_object()) {
            return "a player that is not an object";
        }
    }
    return {};
}

// The server's threads must not write the game's log (engine::Files does on
// failure), so the store writes its file itself.
bool WriteAtomically(const std::string& path, const std::string& text, std::string& error) {
    // The temporary file sits in the same folder, because a rename replaces its target in one step
    // only within one file system.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    // A write may take fewer bytes than it was given, so the loop goes on from where the last one
    // stopped.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // Flushed before the rename: otherwise a power loss could leave the final name on a file whose
    // bytes never reached the disk.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

LiveOpsServerStore::LiveOpsServerStore()
    : _state(std::make_unique<Json>(EmptyState())), _saved(std::make_unique<Json>(EmptyState())) {}

LiveOpsServerStore::~LiveOpsServerStore() = default;

bool LiveOpsServerStore::Open(const std::string& path, std::string& error, std::string& setAside,
                              std::string& damage) {
    _path = path;
    setAside.clear();
    damage.clear();
    *_state = EmptyState();
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        *_saved = *_state;
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return false;
    }
    Json stored = Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                              nullptr, false);
    in.close();
    damage = Damage(stored);
    if (damage.empty()) {
        *_state = std::move(stored);
        *_saved = *_state;
        return true;
    }
    setAside = engine::Files::SetAsidePath(path);
    fs::rename(path, setAside, ec);
    if (ec) {
        error = "'" + path + "' is damaged (" + damage + ") and cannot be moved aside (" + ec.message() + ")";
        return false;
    }
    *_saved = *_state;
    return true;
}

// The pointer leads into the working state. Adding a player, Revert or another Open can move or
// replace what it points to, so look the player up again after those.
Json* LiveOpsServerStore::FindPlayer(const std::string& id) {
    Json& players = (*_state)["Players"];
    auto it = players.find(id);
    return it == players.end() ? nullptr : &*it;
}

// An id that is already there is reset to an empty player, so ask FindPlayer first.
Json& LiveOpsServerStore::AddPlayer(const std::string& id) {
    Json& player = (*_state)["Players"][id];
    player = Json{{"Inventory", Json::object()}, {"Tests", Json::object()},   {"Usage", Json::object()},
                  {"Offers", Json::object()},    {"Profile", {{"Version", 0}, {"Data", Json::object()}}},
                  {"Reports", Json::array()}};
    return player;
}

bool LiveOpsServerStore::HasOrder(const std::string& orderId) const {
    for (const Json& order : (*_state)["Orders"]) {
        // The type is tested first because get would throw on an entry that is not a string, and
        // Open lets such entries through.
        if (order.is_string() && order.get<std::string>() == orderId) {
            return true;
        }
    }
    return false;
}

void LiveOpsServerStore::AddOrder(const std::string& orderId) {
    (*_state)["Orders"].push_back(orderId);
}

// After a failure the working state still holds the unsaved changes; they stay visible until
// Revert drops them.
bool LiveOpsServerStore::Save(std::string& error) {
    if (!WriteAtomically(_path, _state->dump(), error)) {
        return false;
    }
    *_saved = *_state;
    return true;
}

void LiveOpsServerStore::Revert() {
    *_state = *_saved;
}

} // namespace backends
