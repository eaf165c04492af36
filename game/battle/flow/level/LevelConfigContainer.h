#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceFwd.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/units/types/UnitsFwd.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/Dictionary.h"

namespace Game {

// Finds, lists and reads the level files: the text resources of the folder
// "Levels", each named by its identifier's FileName ("Level_17"). One per
// engine, made with the engine's resources on first use and kept for the run.
//
// The list is sorted by the first letter of the names (B before L before T),
// then by design number. The identifiers of a type are cached on first
// request and never forgotten, also not by LoadAllLevels: the bonus levels
// picked at start-up keep their list.
//
// Bad files never reach a caller: a file whose name is no level name, or
// that is larger than MaxFileBytes, is left out of the list; a file that is
// not JSON, has no "units", more than MaxUnits of them or no enemy unit (it
// could never be won) reads as none; each with one logged error naming it. A
// unit of a type no unit model is made for (the fallback model stands in)
// and an environment that names none (played as Regular) are one error each,
// naming the file, the unit's index and the value.
class LevelConfigContainer final : public kit::LoopService {
public:
    static constexpr const char* LevelsFolderName = "Levels";
    // A shipped level is a few kilobytes and a dozen units; these are far
    // beyond any, and far below what would exhaust a phone's memory.
    static constexpr uintmax_t MaxFileBytes = 1024 * 1024;
    static constexpr size_t MaxUnits = 500;

    // Lists the loop's shipped level files.
    explicit LevelConfigContainer(kit::MainLoop& loop);
    ~LevelConfigContainer() override;
    // The running engine's container.
    static LevelConfigContainer& GetInstance();

    // Lists the folder again; the id cache stays as it is.
    void LoadAllLevels();
    const std::vector<std::shared_ptr<const engine::TextAsset>>& AllLevelAssets() const { return _levels; }
    bool HasAssetFor(const LevelIdentifier& identifier) const { return GetAssetFor(identifier) != nullptr; }
    std::shared_ptr<const engine::TextAsset> GetAssetFor(const LevelIdentifier& identifier) const;
    // The identifiers of every file of the type, in list order; a type
    // without files of its own (BonusPlaneHunt) has none.
    std::vector<LevelIdentifier> GetIdsFor(LevelType levelType);

    // A fresh record of the level's file. A missing file logs an error and
    // gives none, or with the flag the file at a place drawn from a generator
    // seeded with the design id, so a missing level always plays the same
    // other level (the caller keeps the identifier it asked for).
    std::optional<LevelConfig> GetConfigFor(const LevelIdentifier& identifier, Units::IUnitPrefabContainer& units,
                                            bool returnRandomIfAssetDoesntExist);
    // Every readable file, in list order.
    std::vector<LevelConfig> GetAll(Units::IUnitPrefabContainer& units);

    // A level file's text, each unit given its model's properties; none, with
    // one logged error naming `source` (also handed out through `why`), for
    // a file the class comment says is not read.
    static std::optional<LevelConfig> Deserialize(std::string_view json, Units::IUnitPrefabContainer& units,
                                                  std::string_view source = "level", std::string* why = nullptr);
    // In the file's form, every key written.
    static std::string Serialize(const LevelConfig& levelConfig);
    // "Levels/" + FileName.
    static std::string GetResourcePathForLevel(const LevelIdentifier& identifier);

private:
    std::vector<std::shared_ptr<const engine::TextAsset>> _levels;
    kit::Dictionary<LevelType, std::vector<LevelIdentifier>> _availableLevelsDict{8};
};

} // namespace Game
