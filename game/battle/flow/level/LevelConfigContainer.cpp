/*
 * Loads the level files once, at construction, as a sorted list of text assets, and parses their
 * JSON only when a level is asked for. GetIdsFor reads the names in that list, while GetConfigFor
 * and GetAll pass the texts to Deserialize, which checks them and completes the units from the
 * prefab container. The configs are not cached, so each call parses again and returns its own
 * copy. The order of the list matters, because a missing level is replaced by one drawn by its
 * index.
 */
#include "game/battle/flow/level/LevelConfigContainer.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/device/Resources.h"
#include "game/battle/units/types/IUnitPrefabContainer.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/json/Json.h"
#include "kit/json/JsonDocument.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game {

LevelConfigContainer::LevelConfigContainer(kit::MainLoop&) {
    LoadAllLevels();
}

LevelConfigContainer::~LevelConfigContainer() = default;

// The instance belongs to the current main loop's services and is not a static of this class, so a
// main loop has to exist.
LevelConfigContainer& LevelConfigContainer::GetInstance() {
    return kit::MainLoop::Require().Service<LevelConfigContainer>();
}

void LevelConfigContainer::LoadAllLevels() {
    struct Named {
        std::shared_ptr<const engine::TextAsset> asset;
        int32_t designId;
    };
    std::vector<Named> levels;
    for (std::shared_ptr<const engine::TextAsset>& asset : engine::Resources::LoadAllTexts(LevelsFolderName, MaxFileBytes)) {
        try {
            // Built only to test the name and get its number: a name that does not read back
            // throws, and that file alone is skipped.
            const LevelIdentifier identifier(asset->name);
            levels.push_back({std::move(asset), identifier.DesignId});
        } catch (const std::exception& e) {
            // Its identifier could never be read back, so nothing could ask for it.
            kit::Log::Error("Level file " + asset->path + " is left out: " + e.what());
        }
    }
    // Sorts by the first letter of the name, then by design number as a number, so design 2 comes
    // before 10 where plain text order would put 10 first. Files equal in both keep the order they
    // were loaded in. The letter is compared unsigned, so bytes above 127 come last on any
    // platform.
    std::stable_sort(levels.begin(), levels.end(), [](const Named& a, const Named& b) {
        const auto first = [](const Named& n) { return static_cast<unsigned char>(n.asset->name.front()); };
        if (first(a) != first(b)) {
            return first(a) < first(b);
        }
        return a.designId < b.designId;
    });
    _levels.clear();
    for (Named& level : levels) {
        _levels.push_back(std::move(level.asset));
    }
}

// Looks for an exact match of the whole name and returns null when there is none.
std::shared_ptr<const engine::TextAsset> LevelConfigContainer::GetAssetFor(const LevelIdentifier& identifier) const {
    const std::string fileName = identifier.FileName();
    for (const auto& level : _levels) {
        if (level->name == fileName) {
            return level;
        }
    }
    return nullptr;
}

std::vector<LevelIdentifier> LevelConfigContainer::GetIdsFor(LevelType levelType) {
    // Found once per level type, then copied from the cache. An empty result is stored as well, so
    // a type without levels is not searched for twice.
    if (const std::vector<LevelIdentifier>* cached = _availableLevelsDict.Find(levelType)) {
        return *cached;
    }
    // The underscore ends the prefix, so a type whose prefix merely begins another type's does not
    // pick up that type's files.
    const std::string prefix = std::string(LevelIdentifier::GetLevelPrefix(levelType)) + "_";
    std::vector<LevelIdentifier> ids;
    for (const auto& level : _levels) {
        const std::string& name = level->name;
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // The list holds only names that read back, so the design is there.
        ids.emplace_back(LevelIdentifier(name).DesignId, levelType);
    }
    _availableLevelsDict.Set(levelType, ids);
    return ids;
}

std::optional<LevelConfig> LevelConfigContainer::GetConfigFor(const LevelIdentifier& identifier,
                                                              Units::IUnitPrefabContainer& units,
                                                              bool returnRandomIfAssetDoesntExist) {
    std::shared_ptr<const engine::TextAsset> asset = GetAssetFor(identifier);
    if (!asset) {
        kit::Log::Error("There are no asset matching " + identifier.FileName() + "!!!");
        if (!returnRandomIfAssetDoesntExist) {
            return std::nullopt;
        }
        if (_levels.empty()) {
            kit::Log::Error("Couldn't find any valid levels!");
            return std::nullopt;
        }
        // Every place in the list holds a file, so the first draw (seed
        // design id + 1) always finds one. The seed wraps as the runtime's
        // unchecked sum would.
        const auto seed = static_cast<int32_t>(static_cast<uint32_t>(identifier.DesignId) + 1u);
        const int32_t index = kit::SeededRandom(seed).Next(0, static_cast<int32_t>(_levels.size()));
        asset = _levels[static_cast<size_t>(index)];
    }
    // Can still be empty: a file that is found but refused gives no config, and no other level is
    // tried.
    return Deserialize(asset->text, units, asset->path);
}

std::vector<LevelConfig> LevelConfigContainer::GetAll(Units::IUnitPrefabContainer& units) {
    std::vector<LevelConfig> all;
    all.reserve(_levels.size());
    for (const auto& level : _levels) {
        // Refused files are left out, so the result may be shorter than the list and its indices
        // need not match.
        if (std::optional<LevelConfig> config = Deserialize(level->text, units, level->path)) {
            all.push_back(std::move(*config));
        }
    }
    return all;
}

std::optional<LevelConfig> LevelConfigContainer::Deserialize(std::string_view json, Units::IUnitPrefabContainer& units,
                                                             std::string_view source, std::string* why) {
    const std::string file(source);
    // One way out for all refusals: it logs the reason, copies it to why if the caller passed one,
    // and returns nothing. On success why is left as it was.
    const auto refuse = [&](const std::string& reason) -> std::optional<LevelConfig> {
        kit::Log::Error("Level file " + file + " " + reason + "; the level is not read");
        if (why) {
            *why = "the level file " + file + " " + reason;
        }
        return std::nullopt;
    };
    // Checked before parsing, so an oversized text costs no more than this comparison.
    if (json.size() > MaxFileBytes) {
        return refuse("is " + std::to_string(json.size()) + " bytes, more than the " + std::to_string(MaxFileBytes) +
                      " a level may have");
    }
    const kit::JsonDocument document = kit::JsonDocument::Parse(json);
    if (!document.Ok()) {
        return refuse("is not JSON (" + document.Error().ToString() + ")");
    }
    const kit::JsonValue unitList = document.Root().Find("units");
    if (!unitList.IsArray()) {
        return refuse("has no \"units\" list");
    }
    // Counted on the parsed JSON, before Populate builds a config from it.
    if (unitList.Size() > MaxUnits) {
        return refuse("has " + std::to_string(unitList.Size()) + " units, more than the " + std::to_string(MaxUnits) +
                      " a level may have");
    }
    LevelConfig config;
    kit::Json::Populate(document.Root(), config, {file});
    constexpr int64_t KnownEnvironments = static_cast<int64_t>(LevelEnvironmentType::Regular) |
                                          static_cast<int64_t>(LevelEnvironmentType::Underwater) |
                                          static_cast<int64_t>(LevelEnvironmentType::NightVision);
    const kit::JsonValue environment = document.Root().Find("environment_type");
    // A file without the key is accepted and gets no message.
    if (environment.Exists()) {
        // The value must be a whole number above 0 made only of the known bits, 1 + 2 + 4 = 7. So
        // 3 passes as Regular with Underwater, 8 fails because its bit lies outside 7, and 0 fails
        // for naming none.
        const bool known = environment.IsNumber() && environment.GetFloat() == static_cast<double>(environment.GetInt()) &&
                           environment.GetInt() > 0 && (environment.GetInt() & ~KnownEnvironments) == 0;
        if (!known && !environment.IsNumber()) {
            // The reader has said so, naming the file and the value.
            config.EnvironmentType = LevelEnvironmentType::Regular;
        } else if (!known) {
            // Played somewhere it was not made for, but played: the look
            // presets fall back to Regular for an environment they lack too.
            kit::Log::Error("Level file " + file + " has the environment_type " + environment.Dump() +
                            ", which names no environment (1 Regular, 2 Underwater, 4 NightVision); it is played as "
                            "Regular");
            config.EnvironmentType = LevelEnvironmentType::Regular;
        }
    }
    bool enemy = false;
    for (size_t i = 0; i < config.Units.size(); ++i) {
        LevelUnitConfig& unit = config.Units[i];
        // Widened with its sign first, so a negative type becomes a huge value and does not pass
        // for a small valid one.
        const auto bits = static_cast<uint64_t>(static_cast<int64_t>(unit.Type));
        if (unit.Type == UnitType::None || !kit::EnumOf<UnitType>().NameOf(bits)) {
            // Only for the message: it quotes the type as the file has it, and the index is tested
            // in case the config holds more units than the JSON list.
            const kit::JsonValue type = i < unitList.Size() ? unitList.At(i).Find("type") : kit::JsonValue();
            kit::Log::Error("Level file " + file + ": unit " + std::to_string(i) + " is of the unit type " +
                            (type.Exists() ? type.Dump() : std::string("(none)")) +
                            ", which no unit is; the fallback model stands in");
        }
        const Units::UnitProperties properties = units.GetUnitProperties(unit.Type);
        // Done for unknown types too, and before Behaviour() is asked. The loop goes on after the
        // first enemy, because each unit needs its properties.
        unit.Initialize(properties);
        enemy = enemy || unit.Behaviour() == Units::UnitBehaviour::Enemy;
    }
    if (!enemy) {
        // Nothing to sink: the level would run until the player gave up.
        return refuse("has no enemy unit, so it could never be won");
    }
    return config;
}

std::string LevelConfigContainer::Serialize(const LevelConfig& levelConfig) {
    return kit::Json::Serialize(levelConfig, {true});
}

// Builds the path from the folder and the name alone; it does not check that such a level was
// loaded.
std::string LevelConfigContainer::GetResourcePathForLevel(const LevelIdentifier& identifier) {
    return std::string(LevelsFolderName) + "/" + identifier.FileName();
}

} // namespace Game
