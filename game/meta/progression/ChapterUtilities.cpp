#include "game/meta/progression/ChapterUtilities.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "kit/core/Log.h"

namespace Game::Meta {
namespace {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;

constexpr uint64_t MaxIndex = std::numeric_limits<uint32_t>::max();

// The configured chapters; null when the configuration cannot be read, when
// no chapter can be fetched at all.
const std::vector<ChapterData>* Configured(ChapterConfiguration& chapters) {
    try {
        const std::vector<ChapterData>& list = chapters.GetDeserialized().Chapters;
        if (list.empty()) {
            kit::Log::Error("NO CHAPTER DATA!");
        }
        return &list;
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("NO CHAPTER CONFIG! ") + error.what());
        return nullptr;
    }
}

} // namespace

uint32_t ChapterUtilities::ReturnLevelForSaveData(ChapterConfiguration& chapters, uint32_t chapterIndex,
                                                  uint32_t missionIndex) {
    uint64_t before = 0;
    if (const std::vector<ChapterData>* configured = Configured(chapters)) {
        const size_t listed = std::min<size_t>(configured->size(), chapterIndex);
        for (size_t i = 0; i < listed; ++i) {
            before += static_cast<uint64_t>((*configured)[i].ChapterLength());
        }
        before += (static_cast<uint64_t>(chapterIndex) - listed) * ChapterMissionCount;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(before + missionIndex + 1, MaxIndex));
}

ChapterSaveData ChapterUtilities::ReturnChapterSaveDataForLevel(ChapterConfiguration& chapters, int64_t level) {
    if (!chapters.IsActive || level < 1) {
        return {};
    }
    const std::vector<ChapterData>* configured = Configured(chapters);
    if (!configured) {
        return {};
    }
    int64_t left = level;
    uint64_t chapter = 0;
    for (; chapter < configured->size(); ++chapter) {
        const int64_t length = (*configured)[chapter].ChapterLength();
        if (length == 0) {
            return {static_cast<uint32_t>(chapter + 1), 0};
        }
        left -= length;
        if (left < 1) {
            return {static_cast<uint32_t>(chapter), static_cast<uint32_t>(left + length - 1)};
        }
    }
    // Generated chapters all have the same length: no need to walk them.
    chapter += static_cast<uint64_t>(left - 1) / ChapterMissionCount;
    return {static_cast<uint32_t>(std::min(chapter, MaxIndex)),
            static_cast<uint32_t>(static_cast<uint64_t>(left - 1) % ChapterMissionCount)};
}

} // namespace Game::Meta
