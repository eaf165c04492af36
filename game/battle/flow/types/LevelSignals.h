#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/di/DiFwd.h"

namespace Game {

// A chunk of a mission is to be built (fire-and-await with
// LevelLoadCompleteSignal as the answer).
struct LevelLoadRequestSignal {
    std::shared_ptr<::Game::MissionChunkData> MissionChunkData;
    bool IsChunkTransition = false;

    LevelLoadRequestSignal() = default;
    LevelLoadRequestSignal(std::shared_ptr<::Game::MissionChunkData> missionChunkData, bool isChunkTransition)
        : MissionChunkData(std::move(missionChunkData)), IsChunkTransition(isChunkTransition) {}
};

struct LevelLoadCompleteSignal {};

// The chunk asked for could not be built; what was built of it is gone
// again. Whoever waits for LevelLoadCompleteSignal waits for this one too,
// or it waits for ever.
struct LevelLoadFailedSignal {
    // The level file that was being built ("Level_17").
    std::string LevelFileName;

    LevelLoadFailedSignal() = default;
    explicit LevelLoadFailedSignal(std::string levelFileName) : LevelFileName(std::move(levelFileName)) {}
};

struct LevelUnloadRequestSignal {
    bool HasNextChunk = false; // another chunk of the same mission follows

    LevelUnloadRequestSignal() = default;
    explicit LevelUnloadRequestSignal(bool hasNextChunk) : HasNextChunk(hasNextChunk) {}
};

// The chunk's runtime configuration and in-game data, as the mission flow
// copied them from the chunk it started.
struct LevelStartedSignal {
    std::shared_ptr<LevelRuntimeConfig> RuntimeConfig;
    std::shared_ptr<::Game::LevelInGameData> LevelInGameData;
    bool IsChunkTransition = false;

    LevelStartedSignal() = default;
    LevelStartedSignal(const MissionChunkData& chunkData, bool isChunkTransition);
};

struct LevelResumeSignal {
    ::Game::LoseType LoseType = ::Game::LoseType::None; // why the level had been lost
    int32_t TorpedoReward = 0;                          // torpedoes granted with the continue

    LevelResumeSignal() = default;
    LevelResumeSignal(::Game::LoseType loseType, int32_t torpedoReward)
        : LoseType(loseType), TorpedoReward(torpedoReward) {}
};

// The one signal whose handler answers through it: the transition raises
// DepartureCompleted once the vehicle has left and ArrivalCompleted once it
// has arrived, while the mission flow waits on both. The events are shared,
// so the handler raises them through the const signal it is handed.
struct ChunkTransitionRequestSignal {
    std::shared_ptr<Core::ObservableEvent<>> DepartureCompleted = std::make_shared<Core::ObservableEvent<>>();
    std::shared_ptr<Core::ObservableEvent<>> ArrivalCompleted = std::make_shared<Core::ObservableEvent<>>();
    LevelEnvironmentType OriginEnvironmentType = LevelEnvironmentType::Regular;
    LevelEnvironmentType DestinationEnvironmentType = LevelEnvironmentType::Regular;

    // The environments of the chunk left and of the chunk reached.
    ChunkTransitionRequestSignal(const LevelRuntimeConfig& origin, const LevelRuntimeConfig& destination);
};

// The pause handler listens to this interface only, so senders fire the
// request in the abstract form.
class ILevelPauseStateChangeRequestSignal {
public:
    virtual ~ILevelPauseStateChangeRequestSignal() = default;
    virtual const void* Requestor() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsForced() const = 0;

protected:
    ILevelPauseStateChangeRequestSignal() = default;
    ILevelPauseStateChangeRequestSignal(const ILevelPauseStateChangeRequestSignal&) = default;
    ILevelPauseStateChangeRequestSignal& operator=(const ILevelPauseStateChangeRequestSignal&) = default;
};

struct LevelPauseStateChangeRequestSignal final : ILevelPauseStateChangeRequestSignal {
    LevelPauseStateChangeRequestSignal(const void* requestor, bool isPaused, bool isForced)
        : _requestor(requestor), _isPaused(isPaused), _isForced(isForced) {}

    const void* Requestor() const override { return _requestor; }
    bool IsPaused() const override { return _isPaused; }
    bool IsForced() const override { return _isForced; }

private:
    const void* _requestor;
    bool _isPaused;
    bool _isForced;
};

struct LevelPauseStateChangedSignal {
    bool IsPaused = false;

    LevelPauseStateChangedSignal() = default;
    explicit LevelPauseStateChangedSignal(bool isPaused) : IsPaused(isPaused) {}
};

// A holder of the level signals' declaration; no state.
class LevelSignals {
public:
    // Called last by the project installer: the level signals live in the
    // project container.
    static void DeclareSignals(kit::DiContainer& container);
};

} // namespace Game
