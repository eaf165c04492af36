#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/snapshots/BattleSnapshot.h"
#include "engine/core/CoreFwd.h"
#include "kit/core/MainLoop.h"

namespace app {

class BattleView;

// Takes a top-down picture of the battle at fixed game times while a level is
// live: at every multiple of the interval (game seconds since the game
// started, the clock the log's story is told in), on the first frame at or
// after it, the battle is drawn and written into the folder as a PNG named by
// that time, and the log gets one line for the file. Times at which no level
// is live are skipped. A picture that cannot be written is one logged error,
// after which the recorder stops. Runner-only: the game knows nothing of it.
class SnapshotRecorder {
public:
    // Where the pictures come from: the live battle through the runner's
    // view of it, or what a test hands in.
    using Source = std::function<std::optional<BattleSnapshot>()>;
    static Source LiveBattle(BattleView& view);

    // "t00012.500.png" for 12.5 s: fixed width, so the names sort by time
    // (up to 99999 s), and in milliseconds, so two times never share a name.
    static std::string FileName(double gameTime);

    SnapshotRecorder(engine::Engine& engine, std::string folder, double interval, Source source);
    ~SnapshotRecorder();
    SnapshotRecorder(const SnapshotRecorder&) = delete;
    SnapshotRecorder& operator=(const SnapshotRecorder&) = delete;

    int Written() const { return _written; }
    bool Failed() const { return _failed; }
    // Called with each picture's file name once it is written.
    void OnPicture(std::function<void(const std::string&)> callback) { _onPicture = std::move(callback); }

private:
    void OnFrame();

    engine::Engine& _engine;
    std::string _folder;
    double _interval;
    Source _source;
    std::function<void(const std::string&)> _onPicture;
    // The game time of the next picture, a multiple of the interval.
    double _nextDue = 0.0;
    int _written = 0;
    bool _failed = false;
    kit::PhaseHook _frameHook;
};

} // namespace app
