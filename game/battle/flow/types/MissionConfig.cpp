/*
 * Owns a mission's chunks and answers questions about them from one position, CurrentChunkIndex.
 * The chunks live behind unique_ptr, while callers receive shared_ptrs that point at a chunk but
 * count towards the mission. The position may run past the last chunk, and the lookups are written
 * to cope with that.
 */
#include "game/battle/flow/types/MissionConfig.h"

#include <algorithm>
#include <utility>

#include "game/battle/flow/types/LevelRuntimeConfig.h"

namespace Game {

MissionConfig::MissionConfig(Core::MissionProgressType progressType, int32_t playerLevel,
                             std::vector<std::shared_ptr<LevelRuntimeConfig>> runtimeConfigs)
    : PlayerLevel(playerLevel), MissionProgressType(progressType) {
    _levelChunks.reserve(runtimeConfigs.size());
    for (std::shared_ptr<LevelRuntimeConfig>& runtimeConfig : runtimeConfigs) {
        // The chunk only stores the reference to this mission here. Sharing must wait until
        // construction is over, because weak_from_this is still empty inside the constructor.
        _levelChunks.push_back(std::make_unique<MissionChunkData>(*this, std::move(runtimeConfig)));
    }
}

MissionConfig::~MissionConfig() = default;

std::shared_ptr<MissionChunkData> MissionConfig::Share(MissionChunkData& chunk) const {
    // Points at the chunk but holds the mission. If no shared_ptr owns the mission, lock gives
    // null and the result is a non-null pointer that owns nothing, valid only while the mission
    // lives.
    return std::shared_ptr<MissionChunkData>(weak_from_this().lock(), &chunk);
}

std::vector<std::shared_ptr<MissionChunkData>> MissionConfig::AllChunks() const {
    std::vector<std::shared_ptr<MissionChunkData>> chunks;
    chunks.reserve(_levelChunks.size());
    for (const auto& chunk : _levelChunks) {
        chunks.push_back(Share(*chunk));
    }
    return chunks;
}

std::vector<std::shared_ptr<LevelInGameData>> MissionConfig::InGameDatas() const {
    std::vector<std::shared_ptr<LevelInGameData>> datas;
    datas.reserve(_levelChunks.size());
    for (const auto& chunk : _levelChunks) {
        datas.push_back(chunk->InGameData());
    }
    return datas;
}

std::shared_ptr<MissionChunkData> MissionConfig::GetChunk(int32_t index) const {
    if (index < 0 || index >= ChunkCount()) {
        return nullptr;
    }
    return Share(*_levelChunks[static_cast<size_t>(index)]);
}

std::shared_ptr<MissionChunkData> MissionConfig::GetCurrentChunk() const {
    if (_levelChunks.empty()) {
        return nullptr;
    }
    // With three chunks, an index of 3 is clamped to 2, the last chunk. The empty check above is
    // required, since clamp must not be given an upper bound of -1.
    return GetChunk(std::clamp(CurrentChunkIndex, 0, ChunkCount() - 1));
}

std::shared_ptr<MissionChunkData> MissionConfig::GetPrevChunk() const {
    if (_levelChunks.empty()) {
        return nullptr;
    }
    // At index 0 this asks for chunk -1 and gets null. With three chunks, an index of 3 or 5 gives
    // min(…, 3) - 1 = 2, the last chunk.
    return GetChunk(std::min(CurrentChunkIndex, ChunkCount()) - 1);
}

bool MissionConfig::IsBonus() const {
    // The size test comes first so that front is not called on an empty list.
    return _levelChunks.size() == 1 && _levelChunks.front()->RuntimeConfig->IsBonusLevel();
}

bool MissionConfig::IsTutorial() const {
    return _levelChunks.size() == 1 && _levelChunks.front()->RuntimeConfig->IsTutorial();
}

bool MissionConfig::HasHardChunk() const {
    return std::any_of(_levelChunks.begin(), _levelChunks.end(),
                       [](const auto& chunk) { return chunk->RuntimeConfig->IsHardLevel; });
}

std::string MissionConfig::VehicleIdentifier() const {
    return VehicleData ? VehicleData->VehicleIdentifier : std::string();
}

} // namespace Game
