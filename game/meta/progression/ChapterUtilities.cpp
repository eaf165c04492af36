/*
 * Fetches chapters, generates those past the configured list, and converts between overall level
 * numbers and chapter positions. Generation sorts the catalogue's levels into categories, then
 * draws from them with a generator seeded by the chapter index, deriving mission flags and torpedo
 * counts from the drawn levels. The level lists, the catalogue and the fetched chapters are shared
 * through Cache, filled on first use, so a test must call UseCatalogue before it asks for
 * chapters. The last functions are rough difficulty checks on single levels.
 */
#include "game/meta/progression/ChapterUtilities.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta {
namespace {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;

// Kept in 64 bits so that larger indices and level sums can be compared with it before they are
// narrowed.
constexpr uint64_t MaxIndex = std::numeric_limits<uint32_t>::max();

// The configured chapters; null when the configuration cannot be read, when
// no chapter can be fetched at all. An empty list is said once per question.
const std::vector<ChapterData>* Configured(ChapterConfiguration* chapters, bool& reported) {
    if (!chapters) {
        kit::Log::Error("NO CHAPTER CONFIG!");
        return nullptr;
    }
    try {
        const std::vector<ChapterData>& list = chapters->GetDeserialized().Chapters;
        if (list.empty() && !reported) {
            reported = true;
            kit::Log::Error("NO CHAPTER DATA!");
        }
        return &list;
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("NO CHAPTER CONFIG! ") + error.what());
        return nullptr;
    }
}

const std::vector<ChapterData>* Configured(ChapterConfiguration& chapters) {
    bool reported = false;
    return Configured(&chapters, reported);
}

// Looks for the part anywhere in the enum's text. The name is lowered but the part is not, so
// callers must pass lower case.
bool NameHolds(UnitType type, const char* part) {
    std::string name = kit::EnumOf<UnitType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(type)));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find(part) != std::string::npos;
}

// Clears the flag as well as setting it, so a stale flag in the input does not survive. With bits
// 5 and flag 4, on gives 5 and off gives 1.
MissionType With(MissionType flags, MissionType flag, bool on) {
    const auto bits = static_cast<uint8_t>(flags);
    const auto bit = static_cast<uint8_t>(flag);
    return static_cast<MissionType>(on ? (bits | bit) : (bits & ~bit));
}

bool Holds(MissionType flags, MissionType flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

// The running engine's level files, read with the shipped unit models.
std::vector<LevelConfig> EngineLevels() {
    std::shared_ptr<Units::UnitPrefabContainer> units = Units::UnitPrefabContainer::GetInstance();
    // GetAll needs a container to refer to, so an empty one stands in and the levels can still be
    // requested.
    if (!units) {
        units = std::make_shared<Units::UnitPrefabContainer>();
    }
    return LevelConfigContainer::GetInstance().GetAll(*units);
}

// The base health of the unit type's template in the running engine.
std::optional<int32_t> EngineBaseHealth(UnitType type) {
    // Every failure handled here ends in no value, which InitialTorpedoCount counts as one torpedo
    // and IsTorpedoCountSufficient as 1000 health.
    std::shared_ptr<Units::UnitPrefabContainer> units = Units::UnitPrefabContainer::GetInstance();
    if (!units) {
        return std::nullopt;
    }
    try {
        engine::GameObject* prefab = units->GetUnitPrefab(type);
        auto* health = prefab ? prefab->GetComponent<Weapons::IHaveHealthPoints>() : nullptr;
        if (!health) {
            return std::nullopt;
        }
        return health->BaseHealthPoints();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// Installs the engine's catalogue only if no other was set, so one given through UseCatalogue
// stays in use.
ChapterUtilities::Catalogue& CatalogueOf(std::optional<ChapterUtilities::Catalogue>& slot) {
    if (!slot) {
        // The ships' templates carry no forward force or length yet.
        slot = ChapterUtilities::Catalogue{EngineLevels, EngineBaseHealth, {}};
    }
    return *slot;
}

} // namespace

ChapterUtilities::Cache& ChapterUtilities::Cache::Current() { return kit::MainLoop::Require().Service<Cache>(); }

// Drops both level lists, since they came from the previous catalogue; they are rebuilt at the
// next request. Chapters already fetched are kept.
void ChapterUtilities::Cache::UseCatalogue(Catalogue catalogue) {
    _catalogue = std::move(catalogue);
    _allLevels.reset();
    _levels.clear();
}

std::optional<ChapterData> ChapterUtilities::TryGetChapter(ChapterConfiguration* config, int64_t index) {
    bool reported = false;
    const std::vector<ChapterData>* configured = Configured(config, reported);
    // The configuration is checked before the cache, so even a chapter fetched earlier is not
    // returned while the configuration is unreadable. Ruling out negative indices here also makes
    // the unsigned casts below correct.
    if (!configured || index < 0) {
        return std::nullopt;
    }
    Cache& cache = Cache::Current();
    if (auto cached = cache._existingChapters.find(index); cached != cache._existingChapters.end()) {
        return cached->second;
    }
    std::optional<ChapterData> chapter;
    // With three configured chapters, indices 0 to 2 come from the list and index 3 is the first
    // generated one.
    if (static_cast<uint64_t>(index) < configured->size()) {
        chapter = (*configured)[static_cast<size_t>(index)];
    } else if (static_cast<uint64_t>(index) <= MaxIndex) {
        chapter = GenerateNewChapter(*config, static_cast<uint32_t>(index));
    }
    if (!chapter) {
        return std::nullopt;
    }
    // Only successes are cached, so a chapter that could not be generated is tried again at the
    // next request.
    cache._existingChapters.emplace(index, *chapter);
    return chapter;
}

// The result depends on the order of the draws: for each mission first the chunk count, then one
// level per chunk. Adding, removing or moving a draw changes what follows it in every generated
// chapter, and so does reordering the catalogue, because levels are picked by position.
std::optional<ChapterData> ChapterUtilities::GenerateNewChapter(const ChapterConfiguration& config, uint32_t index) {
    const bool chunksActive = config.ChunksActive;
    CheckLevelParsing();
    Cache& cache = Cache::Current();
    // The seed is the index as the runtime's 32-bit int sees it.
    kit::SeededRandom random(static_cast<int32_t>(index));
    ChapterData chapter;
    chapter.ChapterID = "Chapter " + std::to_string(index);
    for (MissionCategory category : ChapterStructure) {
        MissionData mission;
        // The upper bound is exclusive, so a mission gets one or two chunks. With chunks off
        // nothing is drawn here, which shifts the later level draws, so the same index gives
        // different chapters under the two settings.
        const int32_t chunks = chunksActive ? random.Next(1, 3) : 1;
        for (int32_t c = 0; c < chunks; ++c) {
            // Points into the cached lists, which must not be rebuilt while a chapter is being
            // generated.
            const std::vector<LevelConfig>* pool = nullptr;
            if (auto own = cache._levels.find(category); own != cache._levels.end() && !own->second.empty()) {
                pool = &own->second;
            } else if (auto regular = cache._levels.find(MissionCategory::Regular);
                       regular != cache._levels.end() && !regular->second.empty()) {
                pool = &regular->second;
            }
            if (!pool) {
                // Failed chapters are retried at each request, so this mark keeps the log to one
                // line per index.
                if (!cache._missing[index]) {
                    cache._missing[index] = true;
                    kit::Log::Error("Chapter " + std::to_string(index) + " cannot be generated: the level catalogue "
                                    "has no level of category " + std::to_string(static_cast<int32_t>(category)) +
                                    " and no regular level");
                }
                return std::nullopt;
            }
            const LevelConfig& level = (*pool)[static_cast<size_t>(random.Next(0, static_cast<int32_t>(pool->size())))];
            ChunkData chunk;
            chunk.LevelIdentifier = level.Identifier();
            chunk.InitialMainAmmoCount = InitialTorpedoCount(level);
            chunk.IsHardLevel = false;
            // The mission carries the flags of all its chunks together: a Naval chunk and an
            // Aerial chunk make a mission with both. Each chunk starts from zero flags, so nothing
            // leaks from one into the next.
            mission.MissionType = static_cast<MissionType>(
                static_cast<uint8_t>(mission.MissionType) |
                static_cast<uint8_t>(DetermineMissionType(level, static_cast<MissionType>(0))));
            mission.MissionChunks.push_back(std::move(chunk));
        }
        chapter.Missions.push_back(std::move(mission));
    }
    return chapter;
}

// Gathers facts over all units first and writes the flags once at the end, so one matching unit is
// enough for a flag and a level without any has it cleared.
MissionType ChapterUtilities::DetermineMissionType(const LevelConfig& level, MissionType selected) {
    bool naval = false;
    bool aerial = false;
    bool escort = false;
    bool boss = false;
    bool port = false;
    for (const LevelUnitConfig& unit : level.Units) {
        // An uninitialized unit adds no flags, not even through its type name.
        if (!unit.IsInitialized()) {
            continue;
        }
        naval = naval || unit.NavigationSpace() == Units::UnitNavigationSpace::Naval;
        aerial = aerial || unit.NavigationSpace() == Units::UnitNavigationSpace::Aerial;
        escort = escort || unit.Behaviour() == Units::UnitBehaviour::Friendly;
        boss = boss || NameHolds(unit.UnitType(), "boss");
        port = port || NameHolds(unit.UnitType(), "port");
    }
    const bool underwater = level.EnvironmentType == LevelEnvironmentType::Underwater;
    MissionType flags = selected;
    flags = With(flags, MissionType::Naval, naval);
    flags = With(flags, MissionType::Aerial, aerial);
    flags = With(flags, MissionType::Underwater, underwater);
    flags = With(flags, MissionType::Escort, escort);
    flags = With(flags, MissionType::Boss, boss);
    flags = With(flags, MissionType::Port, port);
    return flags;
}

// Boss is tested first, so an underwater level with a boss goes to the Boss list and not to
// Special. Each level thus lands in exactly one category.
ChapterUtilities::MissionCategory ChapterUtilities::CategoryOf(const LevelConfig& level) {
    const MissionType flags = DetermineMissionType(level, static_cast<MissionType>(0));
    if (Holds(flags, MissionType::Boss)) {
        return MissionCategory::Boss;
    }
    if (Holds(flags, MissionType::SearchAndDestroy) || Holds(flags, MissionType::Underwater)) {
        return MissionCategory::Special;
    }
    return MissionCategory::Regular;
}

void ChapterUtilities::CheckLevelParsing() {
    if (Cache::Current()._levels.empty()) {
        ParseLevels();
    }
}

void ChapterUtilities::ParseLevels() {
    Cache& cache = Cache::Current();
    cache._levels.clear();
    // The full list is loaded once and kept apart from the categories, because TryGetConfig also
    // searches the levels that are left out below.
    if (!cache._allLevels) {
        cache._allLevels = CatalogueOf(cache._catalogue).LoadLevels();
    }
    for (const LevelConfig& level : *cache._allLevels) {
        // Tutorial levels get no category and so can never be drawn for a generated chapter.
        if (level.LevelType == LevelType::Tutorial) {
            continue;
        }
        cache._levels[CategoryOf(level)].push_back(level);
    }
}

std::vector<LevelConfig> ChapterUtilities::LevelsOf(MissionCategory category) {
    CheckLevelParsing();
    Cache& cache = Cache::Current();
    auto found = cache._levels.find(category);
    return found == cache._levels.end() ? std::vector<LevelConfig>{} : found->second;
}

// Counts every unit of the level, friendly and aerial ones included. Units with 2,500 health,
// 3,000 health and no health give 3 + 4 + 1 = 8 torpedoes.
int32_t ChapterUtilities::InitialTorpedoCount(const LevelConfig& level) {
    Cache& cache = Cache::Current();
    const Catalogue& catalogue = CatalogueOf(cache._catalogue);
    // Single precision on purpose: some exact thousands count one more
    // (3,000 health is 4 torpedoes), and shipped chapters were tuned so.
    constexpr float PerHealthPoint = 0.001f;
    int64_t count = 0;
    for (const LevelUnitConfig& unit : level.Units) {
        const std::optional<int32_t> health = catalogue.BaseHealth ? catalogue.BaseHealth(unit.Type) : std::nullopt;
        if (!health) {
            count += 1;
            continue;
        }
        const float product = PerHealthPoint * static_cast<float>(*health);
        count += static_cast<int64_t>(std::ceil(product));
    }
    // The sum is kept in 64 bits and clamped here, so a huge total cannot wrap to a negative
    // count.
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, std::numeric_limits<int32_t>::max()));
}

// The inverse of ReturnChapterSaveDataForLevel. With configured chapters of 3 and 4 missions,
// chapter 3 and mission 2 give 3 + 4 for the listed chapters, 5 for generated chapter 2, then 2 +
// 1: level 15. If the configuration cannot be read, nothing is added for earlier chapters and the
// result is the mission index plus 1.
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
    // Holds the level number counted from the start of the current chapter, beginning at 1. With
    // chapters of 3 and 4 missions, level 5 leaves 2 after the first chapter, which lies within
    // the second and gives position (1, 1).
    int64_t left = level;
    uint64_t chapter = 0;
    for (; chapter < configured->size(); ++chapter) {
        const int64_t length = (*configured)[chapter].ChapterLength();
        if (length == 0) {
            return {static_cast<uint32_t>(chapter + 1), 0};
        }
        left -= length;
        if (left < 1) {
            // The length was already subtracted, so it is added back; the 1 turns the level number
            // into a zero-based mission index.
            return {static_cast<uint32_t>(chapter), static_cast<uint32_t>(left + length - 1)};
        }
    }
    // Generated chapters all have the same length: no need to walk them.
    chapter += static_cast<uint64_t>(left - 1) / ChapterMissionCount;
    // Continuing with chapters of 3 and 4 missions, level 15 leaves 8 after the list: 7 / 5 moves
    // one chapter on from index 2, and 7 % 5 is mission 2, so the position is (3, 2).
    return {static_cast<uint32_t>(std::min(chapter, MaxIndex)),
            static_cast<uint32_t>(static_cast<uint64_t>(left - 1) % ChapterMissionCount)};
}

int32_t ChapterUtilities::FindLevelForDesignId(ChapterConfiguration& chapters, int32_t designId) {
    const std::vector<ChapterData>* configured = Configured(chapters);
    if (!configured || configured->empty()) {
        return -1;
    }
    // Counts missions, not chunks, so a design in a second chunk gives the same level as one in
    // the first. Invalid chapters and missions without chunks take no number. In two chapters of
    // three missions each, the fourth mission found is level 4.
    int32_t counter = 1;
    for (const ChapterData& chapter : *configured) {
        if (!chapter.IsValid()) {
            continue;
        }
        for (const MissionData& mission : chapter.Missions) {
            if (mission.MissionChunks.empty()) {
                continue;
            }
            for (const ChunkData& chunk : mission.MissionChunks) {
                if (chunk.LevelIdentifier.DesignId == designId) {
                    return counter;
                }
            }
            ++counter;
        }
    }
    return -1;
}

// While chapters are off the position is (0, 0), so the ids are those of the first chapter's first
// mission, whatever the level.
std::vector<int32_t> ChapterUtilities::ReturnDesignIdsForLevel(ChapterConfiguration& chapters, int64_t level) {
    const ChapterSaveData position = ReturnChapterSaveDataForLevel(chapters, level);
    const std::optional<ChapterData> chapter = TryGetChapter(&chapters, position.ChapterIndex);
    if (!chapter || !chapter->IsValid() || position.MissionIndex >= chapter->Missions.size()) {
        return {-1};
    }
    std::vector<int32_t> ids;
    for (const ChunkData& chunk : chapter->Missions[position.MissionIndex].MissionChunks) {
        ids.push_back(chunk.LevelIdentifier.DesignId);
    }
    return ids;
}

std::optional<LevelConfig> ChapterUtilities::TryGetConfig(const MissionData& mission) {
    if (mission.MissionChunks.empty()) {
        return std::nullopt;
    }
    Cache& cache = Cache::Current();
    if (!cache._allLevels) {
        cache._allLevels = CatalogueOf(cache._catalogue).LoadLevels();
    }
    // Only the first chunk decides, and the first catalogue level with the same file name wins.
    // The search runs over the full list, tutorial levels included.
    const std::string wanted = mission.MissionChunks.front().LevelIdentifier.FileName();
    for (const LevelConfig& level : *cache._allLevels) {
        if (level.Identifier().FileName() == wanted) {
            return level;
        }
    }
    return std::nullopt;
}

std::optional<float> ChapterUtilities::AttackingWeight(UnitType type) {
    switch (type) {
    case UnitType::Destroyer3_ram: return 0.75f;
    case UnitType::Iceberg: return 0.5f;
    case UnitType::Destroyer3_shootBack: return 1.5f;
    case UnitType::Submarine2_shootBack: return 1.5f;
    default: return std::nullopt;
    }
}

// Adds up two separate scores, and either one reaching 6 makes the level hard. Four units of
// weight 1.5 are enough for the first. The second needs the catalogue's Ship function; without it
// only the weights decide.
bool ChapterUtilities::IsUnitConfigHard(const LevelConfig& level, float torpedoSpeed) {
    Cache& cache = Cache::Current();
    const Catalogue& catalogue = CatalogueOf(cache._catalogue);
    float weights = 0.0f;
    float dangers = 0.0f;
    for (const LevelUnitConfig& unit : level.Units) {
        if (const std::optional<float> weight = AttackingWeight(unit.Type)) {
            weights += *weight;
        }
        // Without positive speeds and a ship length there is no usable travel time or danger, and
        // the divisions below would have a zero or negative divisor. The unit's weight has already
        // been counted.
        if (level.UnitSpeedModifier <= 0.0f || torpedoSpeed <= 0.0f || !catalogue.Ship) {
            continue;
        }
        const std::optional<ShipFacts> ship = catalogue.Ship(unit.Type);
        if (!ship || ship->Length <= 0.0f) {
            continue;
        }
        const engine::Vector3 at = unit.TransformData.Position;
        // Distance is measured on the horizontal plane only; height is ignored.
        const float dx = at.x - level.InitialCameraPosition.x;
        const float dz = at.z - level.InitialCameraPosition.z;
        const float travel = std::sqrt(dx * dx + dz * dz) / torpedoSpeed;
        if (travel <= 2.0f) {
            continue;
        }
        // Grows with the ship's force and the travel time and shrinks with its length. At 150
        // units and torpedo speed 50 the travel is 3 s; with modifier 1, force 20 and length 48
        // this gives 20 * 1.45 * 3 / 75 = 1.16. The clamp comes before the length, so a ship can
        // add at most 192 / length.
        const float danger =
            std::clamp(level.UnitSpeedModifier * ship->ForwardForce * 1.45f * travel / 75.0f, 0.0f, 4.0f) * 48.0f /
            ship->Length;
        // Small values are dropped whole, so many slightly dangerous ships do not add up to a hard
        // level.
        if (danger >= 0.75f) {
            dangers += danger;
        }
    }
    return weights >= 6.0f || dangers >= 6.0f;
}

// Compares the chunk's count with the pooled health of enemy naval units. Targets of 3,000 health
// and of unknown health make 4,000; at 1,000 damage that is 4 torpedoes plus the spare, so 5 pass
// and 4 do not. A level without such targets still needs 1.
bool ChapterUtilities::IsTorpedoCountSufficient(const ChunkData& chunk, const LevelConfig& level, float torpedoDamage,
                                                float healthScale) {
    Cache& cache = Cache::Current();
    const Catalogue& catalogue = CatalogueOf(cache._catalogue);
    double health = 0.0;
    for (const LevelUnitConfig& unit : level.Units) {
        if (!unit.IsInitialized() || unit.NavigationSpace() != Units::UnitNavigationSpace::Naval ||
            unit.Behaviour() != Units::UnitBehaviour::Enemy) {
            continue;
        }
        const std::optional<int32_t> base = catalogue.BaseHealth ? catalogue.BaseHealth(unit.Type) : std::nullopt;
        // Each unit's scaled health is rounded to a whole number before it is added. A unit
        // without a known base counts as 1,000.
        health += std::nearbyint(static_cast<double>(healthScale) * (base ? *base : 1000.0));
    }
    // Without damage no number of torpedoes is enough, and the division below would not give a
    // usable count.
    if (torpedoDamage <= 0.0f) {
        return false;
    }
    return chunk.InitialMainAmmoCount >= std::ceil(health / torpedoDamage) + 1.0;
}

} // namespace Game::Meta
