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

namespace Game {

LevelConfigContainer::LevelConfigContainer(kit::MainLoop&) {
    LoadAllLevels();
}

LevelConfigContainer::~LevelConfigContainer() = default;

LevelConfigContainer& LevelConfigContainer::GetInstance() {
    return kit::MainLoop::Require().Service<LevelConfigContainer>();
}

void LevelConfigContainer::LoadAllLevels() {
    struct Named {
        std::shared_ptr<const engine::TextAsset> asset;
        int32_t designId;
    };
    std::vector<Named> levels;
    for (std::shared_ptr<const engine::TextAsset>& asset : engine::Resources::LoadAllTexts(LevelsFolderName)) {
        try {
            const LevelIdentifier identifier(asset->name);
            levels.push_back({std::move(asset), identifier.DesignId});
        } catch (const std::exception& e) {
            // Its identifier could never be read back, so nothing could ask for it.
            kit::Log::Error("Level file " + asset->path + " is left out: " + e.what());
        }
    }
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
    if (const std::vector<LevelIdentifier>* cached = _availableLevelsDict.Find(levelType)) {
        return *cached;
    }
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
    return Deserialize(asset->text, units, asset->path);
}

std::vector<LevelConfig> LevelConfigContainer::GetAll(Units::IUnitPrefabContainer& units) {
    std::vector<LevelConfig> all;
    all.reserve(_levels.size());
    for (const auto& level : _levels) {
        if (std::optional<LevelConfig> config = Deserialize(level->text, units, level->path)) {
            all.push_back(std::move(*config));
        }
    }
    return all;
}

std::optional<LevelConfig> LevelConfigContainer::Deserialize(std::string_view json, Units::IUnitPrefabContainer& units,
                                                             std::string_view source) {
    const kit::JsonDocument document = kit::JsonDocument::Parse(json);
    if (!document.Ok()) {
        kit::Log::Error("Level file " + std::string(source) + " is not JSON (" + document.Error().ToString() +
                        "); the level is not read");
        return std::nullopt;
    }
    const kit::JsonValue unitList = document.Root().Find("units");
    if (!unitList.IsArray()) {
        kit::Log::Error("Level file " + std::string(source) + " has no \"units\" list; the level is not read");
        return std::nullopt;
    }
    LevelConfig config;
    kit::Json::Populate(document.Root(), config, {std::string(source)});
    for (LevelUnitConfig& unit : config.Units) {
        unit.Initialize(units.GetUnitProperties(unit.Type));
    }
    return config;
}

std::string LevelConfigContainer::Serialize(const LevelConfig& levelConfig) {
    return kit::Json::Serialize(levelConfig, {true});
}

std::string LevelConfigContainer::GetResourcePathForLevel(const LevelIdentifier& identifier) {
    return std::string(LevelsFolderName) + "/" + identifier.FileName();
}

} // namespace Game
