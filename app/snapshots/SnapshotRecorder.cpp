#include "app/snapshots/SnapshotRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "app/BattleView.h"
#include "app/snapshots/BattleSnapshotReader.h"
#include "app/snapshots/PngFile.h"
#include "app/snapshots/SnapshotDrawer.h"
#include "engine/core/Engine.h"
#include "kit/core/Log.h"

namespace app {
namespace {

// A frame's time lands on a multiple of the interval only up to rounding.
constexpr double TimeTolerance = 1e-6;

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

} // namespace

std::string SnapshotRecorder::FileName(double gameTime) {
    // Clamped to what the milliseconds' integer holds (some 290 000 years).
    const long long millis = std::llround(std::clamp(gameTime, 0.0, 9.0e15) * 1000.0);
    char name[48];
    std::snprintf(name, sizeof name, "t%05lld.%03lld.png", millis / 1000, millis % 1000);
    return name;
}

SnapshotRecorder::Source SnapshotRecorder::LiveBattle(BattleView& view) {
    // Looked up again at the picture's moment: a scene that went earlier in
    // the frame must not be read through what the view held since.
    return [&view] {
        view.Refresh();
        return BattleSnapshotReader::Read(view);
    };
}

SnapshotRecorder::SnapshotRecorder(engine::Engine& engine, std::string folder, double interval, Source source)
    : _engine(engine), _folder(std::move(folder)), _interval(interval), _source(std::move(source)) {
    // After the frame's movement and shots, so a picture shows where things
    // ended up on its frame.
    _frameHook = engine.AddHook(kit::Phase::LateUpdate, kit::PhaseOrder::Tweens + 50, [this] { OnFrame(); });
    kit::Log::Info("[Snapshot] A picture of the battle every " + Seconds(_interval) + " s of game time into " +
                   _folder);
}

SnapshotRecorder::~SnapshotRecorder() = default;

void SnapshotRecorder::OnFrame() {
    if (_failed) {
        return;
    }
    const double now = _engine.GetTime().time;
    if (now + TimeTolerance < _nextDue) {
        return;
    }
    // The latest multiple reached: a long frame takes one picture, not a burst.
    // Counted in doubles: a run may last longer than any integer of frames.
    const double index = std::floor((now + TimeTolerance) / _interval);
    _nextDue = (index + 1.0) * _interval;
    std::optional<BattleSnapshot> snapshot = _source();
    if (!snapshot) {
        return;
    }
    const double at = index * _interval;
    const std::string name = FileName(at);
    const Raster picture = SnapshotDrawer(SnapshotDrawer::ViewOf(*snapshot)).Draw(*snapshot);
    std::string error;
    if (!PngFile::Write((std::filesystem::path(_folder) / name).string(), picture, error)) {
        _failed = true;
        kit::Log::Error("[Snapshot] " + error + "; no more pictures are taken");
        return;
    }
    ++_written;
    kit::Log::Info("[Snapshot] " + name + " at game time " + Seconds(at) + ": " +
                   std::to_string(snapshot->units.size()) + " units, " + std::to_string(snapshot->projectiles.size()) +
                   " projectiles" + (snapshot->vehicle ? ", the player's vehicle" : ""));
    if (_onPicture) {
        _onPicture(name);
    }
}

} // namespace app
