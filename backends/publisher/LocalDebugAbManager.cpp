/*
 * Keeps a chosen set of A/B cohorts and segments, in memory and in a JSON file. Choices gather in
 * a pending configuration, which Initialize makes the applied one, stores and announces through
 * the changed hook. ReadApplied brings the stored set back, and ClearDebugBehaviour drops pending
 * and applied sets alike. The lists to choose from are taken from the remote-settings catalogue on
 * request.
 */
#include "backends/publisher/LocalDebugAbManager.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "backends/publisher/LocalRemoteSettings.h"
#include "engine/device/Files.h"
#include "kit/core/Log.h"

namespace backends {
namespace {

void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) {
        list.push_back(id);
    }
}

// A missing key counts as an empty list. On false, out may hold the ids before the bad one: ["a",
// 5] leaves "a" in it, so the caller must discard it.
bool ReadIds(const nlohmann::json& root, const char* key, std::vector<std::string>& out) {
    auto it = root.find(key);
    if (it == root.end()) {
        return true;
    }
    if (!it->is_array()) {
        return false;
    }
    for (const auto& id : *it) {
        if (!id.is_string()) {
            return false;
        }
        out.push_back(id.get<std::string>());
    }
    return true;
}

} // namespace

LocalDebugAbManager::LocalDebugAbManager(kit::MainLoop& loop, const LocalRemoteSettings& catalogue,
                                         std::string storePath, Hooks hooks)
    : _catalogue(catalogue), _storePath(std::move(storePath)), _hooks(std::move(hooks)), _calls(loop) {}

void LocalDebugAbManager::ReadApplied() {
    _applied = false;
    _appliedCohorts.clear();
    _appliedSegments.clear();
    if (!engine::Files::Exists(_storePath)) {
        return;
    }
    auto text = engine::Files::ReadAllText(_storePath);
    // With exceptions off, bad JSON gives a discarded value and an unreadable file gives null;
    // neither is an object, so the check below catches both.
    nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // Reading into locals keeps a half-read file from leaving some of its ids applied.
    std::vector<std::string> cohorts;
    std::vector<std::string> segments;
    if (!root.is_object() || !ReadIds(root, "cohorts", cohorts) || !ReadIds(root, "segments", segments)) {
        kit::Log::Error("Debug A/B: " + _storePath + " is damaged; no debug configuration is applied");
        return;
    }
    _applied = true;
    _appliedCohorts = std::move(cohorts);
    _appliedSegments = std::move(segments);
}

// The two keys must match those ReadApplied looks up, or a stored configuration would come back
// empty.
bool LocalDebugAbManager::WriteApplied() const {
    nlohmann::json root = {{"cohorts", _appliedCohorts}, {"segments", _appliedSegments}};
    const std::string folder = std::filesystem::path(_storePath).parent_path().string();
    return engine::Files::CreateDirectory(folder) && engine::Files::WriteAllText(_storePath, root.dump(2));
}

// Without a pending configuration the applied one stays as it is. One that was started but left
// empty still counts: it replaces the old set with no cohorts and no segments.
void LocalDebugAbManager::Initialize() {
    if (!_pending) {
        return;
    }
    Pending pending = std::move(*_pending);
    // Cleared before the hook runs, so a further Initialize finds nothing to apply.
    _pending.reset();
    _appliedCohorts = std::move(pending.cohorts);
    _appliedSegments = std::move(pending.segments);
    _applied = true;
    if (!WriteApplied()) {
        kit::Log::Error("Debug A/B: the configuration could not be stored; it holds for this run only");
    }
    kit::Log::Info("Debug A/B: applied " + std::to_string(_appliedCohorts.size()) + " cohorts and " +
                   std::to_string(_appliedSegments.size()) + " segments");
    if (_hooks.changed) {
        _hooks.changed();
    }
}

void LocalDebugAbManager::ClearDebugBehaviour() {
    // Pending choices go even when nothing is applied; only the file and the hook are skipped
    // then.
    _pending.reset();
    if (!_applied) {
        return;
    }
    _applied = false;
    _appliedCohorts.clear();
    _appliedSegments.clear();
    engine::Files::DeleteFile(_storePath);
    if (_hooks.changed) {
        _hooks.changed();
    }
}

void LocalDebugAbManager::LoadDebugConfigurations(std::function<void()> onSuccess,
                                                  std::function<void(const std::string&)> onFailure) {
    // Asked now rather than when the reply runs; without a canLoad hook, loading is allowed.
    const bool ok = !_hooks.canLoad || _hooks.canLoad();
    _calls.Post(1, [this, ok, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        if (!ok) {
            if (onFailure) {
                onFailure("debug configurations unavailable");
            }
            return;
        }
        // Filled before onSuccess so that the callback can read them; a failed load leaves the
        // earlier lists in place.
        _tests = _catalogue.Tests();
        _segments = _catalogue.Segments();
        if (onSuccess) {
            onSuccess();
        }
    });
}

// Starting again throws away whatever had been collected so far.
void LocalDebugAbManager::StartPendingConfiguration() {
    _pending = Pending();
}

// Starts a configuration itself when none is pending; a repeated id is kept once.
void LocalDebugAbManager::AddToPending(const DebugCohort& cohort) {
    if (!_pending) {
        _pending = Pending();
    }
    AddOnce(_pending->cohorts, cohort.Id);
}

void LocalDebugAbManager::AddToPending(const DebugSegment& segment) {
    if (!_pending) {
        _pending = Pending();
    }
    AddOnce(_pending->segments, segment.Id);
}

} // namespace backends
