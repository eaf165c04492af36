#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/core/flow/types/MissionProgressType.h"

namespace Game {

// One mission: its chunks in play order, the player level it was built for,
// its progression, the player's vehicle and the chunk being played.
//
// Its chunks and their in-game data point back at it, so it is built once,
// in place, and neither copied nor moved. Hold it by std::shared_ptr: every
// chunk and in-game data it hands out shares its ownership, and a signal or
// a screen that keeps one keeps the whole mission readable. (A mission on
// the stack hands out pointers that own nothing; tests do that.)
class MissionConfig : public std::enable_shared_from_this<MissionConfig> {
public:
    // One chunk per runtime record, in the given order; none gives a mission
    // without chunks.
    MissionConfig(Core::MissionProgressType progressType, int32_t playerLevel,
                  std::vector<std::shared_ptr<LevelRuntimeConfig>> runtimeConfigs = {});
    ~MissionConfig();
    MissionConfig(const MissionConfig&) = delete;
    MissionConfig& operator=(const MissionConfig&) = delete;

    int32_t PlayerLevel = 0;
    Core::MissionProgressType MissionProgressType = Core::MissionProgressType::Regular;
    // Set after construction by the mission configuration.
    std::shared_ptr<MissionVehicleData> VehicleData;
    // The chunk being played; moves forward only, one per won chunk.
    int32_t CurrentChunkIndex = 0;

    int32_t ChunkCount() const { return static_cast<int32_t>(_levelChunks.size()); }
    std::vector<std::shared_ptr<MissionChunkData>> AllChunks() const;
    // Each chunk's in-game data, in chunk order.
    std::vector<std::shared_ptr<LevelInGameData>> InGameDatas() const;
    // None past the end and, safely, for a negative index.
    std::shared_ptr<MissionChunkData> GetChunk(int32_t index) const;
    // None without chunks; the last chunk once the index ran past the end.
    std::shared_ptr<MissionChunkData> GetCurrentChunk() const;
    // The chunk before the current one; none before the first chunk was
    // completed and without chunks.
    std::shared_ptr<MissionChunkData> GetPrevChunk() const;
    bool HasNextChunk() const { return CurrentChunkIndex + 1 < ChunkCount(); }
    bool Completed() const { return CurrentChunkIndex >= ChunkCount(); }
    void ChunkCompleted() { ++CurrentChunkIndex; }

    // Exactly one chunk, of a bonus level kind.
    bool IsBonus() const;
    // Exactly one chunk, a tutorial level.
    bool IsTutorial() const;
    bool HasHardChunk() const;
    // The vehicle's identifier; empty without vehicle data.
    std::string VehicleIdentifier() const;
    void SetVehicleData(std::shared_ptr<MissionVehicleData> vehicleData) { VehicleData = std::move(vehicleData); }

private:
    std::shared_ptr<MissionChunkData> Share(MissionChunkData& chunk) const;

    std::vector<std::unique_ptr<MissionChunkData>> _levelChunks;
};

} // namespace Game
