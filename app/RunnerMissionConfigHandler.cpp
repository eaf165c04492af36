/*
 * Checks a mission name before the run and, once the game is up, makes that mission the next
 * regular one. CheckLevelName finds the level's file and CheckLevelReads parses it; both answer
 * with a reason, or with an empty string when there is nothing to object to. Initialize later
 * takes the game's services from the container and gives the mission manager a handler list with
 * this handler first. GetNextMissionConfig then builds the mission from a tutorial, a shipped
 * file, an outside file or, through ForcedBonusRecord, the configuration's entry for a bonus kind.
 */
#include "app/RunnerMissionConfigHandler.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/ResourceStore.h"
#include "game/battle/flow/health/types/IVehicleHpProvider.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/BonusLevelType.h"
#include "game/battle/flow/types/BonusLevelUtility.h"
#include "game/battle/mission/DefaultMissionConfigHandler.h"
#include "game/battle/mission/MissionConfigManager.h"
#include "game/battle/mission/MissionLevelReader.h"
#include "game/battle/mission/MissionVehicleHandler.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/config/sections/levels/BonusLevelsConfigurationDeserialized.h"
#include "game/data/config/sections/levels/LevelConfigExtension.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/data/player/DataManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace app {

using Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration;
using Pellan::PellanKeltaIntegration::Load::BonusLevelType;
using Pellan::PellanKeltaIntegration::Load::BonusLevelUtility;
using Pellan::PellanKeltaIntegration::Load::LevelConfigExtension;
using Pellan::PellanKeltaIntegration::Load::LevelsConfiguration;

namespace {

// The level files of a folder, listed for the message of a name it lacks.
std::string LevelsIn(const std::filesystem::path& folder) {
    // With the error code, a folder that cannot be opened gives no entries instead of an
    // exception. The result is then empty, which CheckLevelName words as "it holds no level
    // files". The names come in the file system's order, not sorted.
    std::error_code ec;
    std::string known;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") {
            known += (known.empty() ? "" : ", ") + entry.path().stem().string();
        }
    }
    return known;
}

// Decides for this whole file whether a name means a bonus kind or a level file. The comparison is
// exact: "TimeLimitedPlaneHunt" is a kind, "timelimitedplanehunt" is not and is looked up as a
// file.
std::optional<BonusLevelType> BonusKindOf(const std::string& name) {
    // By its name only: a number is no kind's name on the command line.
    for (const kit::EnumInfo::Entry& entry : kit::EnumOf<BonusLevelType>().Entries()) {
        if (entry.name == name) {
            return static_cast<BonusLevelType>(entry.bits);
        }
    }
    return std::nullopt;
}

} // namespace

bool RunnerMissionConfigHandler::IsBonusKind(const std::string& name) { return BonusKindOf(name).has_value(); }

// The checks build on each other: the file exists, its name can be parsed, its size is within the
// limit. `file` may already be set when a later check fails, so it counts only together with an
// empty answer.
std::string RunnerMissionConfigHandler::CheckLevelName(const std::string& assetsFolder,
                                                       const std::string& levelsFolder, const std::string& name,
                                                       std::string& file) {
    namespace fs = std::filesystem;
    // Cleared before the first return, so a path from an earlier call cannot pass for this level's
    // file.
    file.clear();
    // A kind is accepted without a look at the folders, so a level file with a kind's name would
    // not be found by it.
    if (IsBonusKind(name)) {
        return {};
    }
    const fs::path shipped = fs::path(assetsFolder) / Game::LevelConfigContainer::LevelsFolderName;
    std::error_code ec;
    // The shipped folder wins: a file of the same name in `levelsFolder` is used only when the
    // shipped one is absent. An error while asking counts as no such file.
    if (!fs::is_regular_file(shipped / (name + ".json"), ec)) {
        const fs::path extra = levelsFolder.empty() ? fs::path() : fs::path(levelsFolder) / (name + ".json");
        if (!levelsFolder.empty() && fs::is_regular_file(extra, ec)) {
            file = extra.string();
        } else {
            const std::string known = LevelsIn(shipped);
            std::string why = "no level '" + name + "' in " + shipped.string() +
                              (known.empty() ? " (it holds no level files)" : " (the levels are: " + known + ")");
            if (!levelsFolder.empty()) {
                const std::string others = LevelsIn(levelsFolder);
                why += " nor in " + levelsFolder + (others.empty() ? " (it holds no level files)" : " (" + others + ")");
            }
            return why;
        }
    }
    // The constructor throws on a name it cannot parse. Trying it here turns that into a message,
    // and spares GetNextMissionConfig the exception in the middle of a session. NotALevel.json
    // gets this far, because the file itself exists.
    try {
        Game::LevelIdentifier identifier(name);
        (void)identifier;
    } catch (const std::exception&) {
        return "'" + name + "' is no level file's name (Level_<n>, Tutorial_<n>, BonusLevel_<n>, ...)";
    }
    // An empty `file` means the shipped one. A size that cannot be read is no reason to refuse
    // here; reading the file is left to CheckLevelReads. A file of exactly MaxFileBytes still
    // passes.
    const uintmax_t size = fs::file_size(file.empty() ? shipped / (name + ".json") : fs::path(file), ec);
    if (!ec && size > Game::LevelConfigContainer::MaxFileBytes) {
        return "the level " + name + " is " + std::to_string(size) + " bytes, more than the " +
               std::to_string(Game::LevelConfigContainer::MaxFileBytes) + " a level may have";
    }
    return {};
}

// Expects a name that CheckLevelName has accepted, with the `file` it gave: the LevelIdentifier
// built below for a shipped level throws on other names.
std::string RunnerMissionConfigHandler::CheckLevelReads(const std::string& assetsFolder, const std::string& name,
                                                        const std::string& file) {
    if (IsBonusKind(name)) {
        // The forced entry is read with the configuration, in the session.
        return {};
    }
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    // Changes one field of a copy and hands the whole back, so the other settings keep their
    // values. This comes before the level is fetched, which needs the assets folder.
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = assetsFolder;
    application.Configure(settings);
    // Takes the unit models that are already there, or makes a set for this check. The shared
    // pointer keeps them alive until Deserialize has used them.
    std::shared_ptr<Game::Units::UnitPrefabContainer> units = Game::Units::UnitPrefabContainer::GetInstance();
    if (!units) {
        units = std::make_shared<Game::Units::UnitPrefabContainer>();
    }
    std::string text;
    std::string path;
    if (file.empty()) {
        const std::shared_ptr<const engine::TextAsset> asset =
            Game::LevelConfigContainer::GetInstance().GetAssetFor(Game::LevelIdentifier(name));
        if (!asset) {
            return "the level file of " + name + " could not be read";
        }
        text = asset->text;
        path = asset->path;
    } else {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        // `in` has failed when the file could not be opened. An empty file marks `read` as failed
        // and not `in`, so it goes on as empty text and Deserialize has to judge it.
        if (!in) {
            return "the level file " + file + " could not be read";
        }
        text = read.str();
        path = file;
    }
    std::string why;
    // The level built here is dropped; what counts is whether it could be built and the reason in
    // `why`.
    if (!Game::LevelConfigContainer::Deserialize(text, *units, path, &why)) {
        return why;
    }
    return {};
}

// Must run before the manager is asked for the next mission, or the game's own handlers choose it.
// The manager and the vehicle handler are required: without either, this logs an error and leaves
// the handlers as they were. The configuration and the player data may be absent, and the methods
// below check for that.
void RunnerMissionConfigHandler::Initialize() {
    _manager = _container->TryResolve<Game::MissionConfigManager>();
    _configManager = _container->TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>();
    _dataManager = _container->TryResolve<Game::Data::DataManager>();
    auto* vehicles = _container->TryResolve<Game::MissionVehicleHandler>();
    if (!_manager || !vehicles) {
        kit::Log::Error("[Runner] No mission system to play " + _levelName + " through");
        return;
    }
    // This handler has to be first, ahead of those that can also handle the regular progression.
    // The others follow in the container's order.
    std::vector<Game::IMissionConfigHandler*> handlers{this};
    for (Game::IMissionConfigHandler* handler : _container->ResolveAll<Game::IMissionConfigHandler>()) {
        handlers.push_back(handler);
    }
    // Use takes the handlers, the health providers and the vehicle handler in one call, so the
    // latter two are passed along just as the container has them.
    _manager->Use(std::move(handlers), _container->ResolveAll<Game::IVehicleHpProvider>(), vehicles);
    kit::Log::Info(IsBonusKind(_levelName) ? "[Runner] The next regular mission is the bonus kind " + _levelName
                                           : "[Runner] The next regular mission is the level " + _levelName);
}

// Refusing the other progression types leaves them to the handlers behind this one.
bool RunnerMissionConfigHandler::CanHandle(Game::Core::MissionProgressType progressType) {
    return progressType == Game::Core::MissionProgressType::Regular;
}

// Keeps no record of earlier calls, so the same level is built anew each time it is asked for.
// Without player data the player level is 0. A null answer means that no level could be made, and
// the reason has been logged.
std::shared_ptr<Game::MissionConfig> RunnerMissionConfigHandler::GetNextMissionConfig() {
    const int32_t playerLevel = _dataManager ? _dataManager->CurrentLevel() : 0;
    if (IsBonusKind(_levelName)) {
        std::shared_ptr<Game::LevelRuntimeConfig> record = ForcedBonusRecord(playerLevel);
        if (!record) {
            return nullptr;
        }
        return std::make_shared<Game::MissionConfig>(
            Game::Core::MissionProgressType::Regular, playerLevel,
            std::vector<std::shared_ptr<Game::LevelRuntimeConfig>>{std::move(record)});
    }
    const Game::LevelIdentifier identifier(_levelName);
    std::shared_ptr<Game::LevelRuntimeConfig> record;
    // A shipped tutorial gets its finished record from the reader and none of the settings below.
    // A tutorial with a file of its own takes the other branch, since TutorialRecord is given a
    // design number and no path.
    if (identifier.LevelType == Game::LevelType::Tutorial && _levelFile.empty()) {
        record = Game::MissionLevelReader::TutorialRecord(identifier.DesignId);
    } else {
        // A level from outside the shipped ones is read from its own file:
        // the game's own level list never holds it.
        record = _levelFile.empty() ? Game::MissionLevelReader::Read(identifier)
                                    : Game::MissionLevelReader::ReadFile(identifier, _levelFile);
        // Bonus levels are asked for first, because their rules replace the regular settings
        // rather than add to them, and need no configuration manager here.
        if (record && BonusLevelUtility::IsBonusLevel(identifier.LevelType)) {
            Game::DefaultMissionConfigHandler::ApplyBonusRules(*record, playerLevel);
            kit::Log::Info("[Runner] " + _levelName + " plays as a bonus level of the kind " +
                           kit::EnumOf<BonusLevelType>().ToText(static_cast<uint64_t>(
                               BonusLevelUtility::ToBonusLevelType(identifier.LevelType))));
        } else if (record && _configManager) {
            // A regular level plays at the player's level with the next one as its second value,
            // such as 12 and 13. Its hard state and torpedo count go by the design number from the
            // name, not by the player's level. Without a configuration the record stays as it was
            // read.
            const LevelsConfiguration& levels = _configManager->Get<LevelsConfiguration>();
            record->WithPlayerLevel(playerLevel, playerLevel + 1)
                .WithDamageState(true)
                .WithUseTorpedoCounter(true)
                .WithHardLevelState(LevelConfigExtension::IsHardLevel(levels, identifier.DesignId))
                .WithBaseTorpedoCount(LevelConfigExtension::GetTorpedoCountForLevel(levels, identifier.DesignId));
        }
    }
    // Catches a failed read from each of the three ways above; the branches that change the record
    // skip a null one.
    if (!record) {
        kit::Log::Error("[Runner] The level " + _levelName + " could not be read");
        return nullptr;
    }
    return std::make_shared<Game::MissionConfig>(Game::Core::MissionProgressType::Regular, playerLevel,
                                                 std::vector<std::shared_ptr<Game::LevelRuntimeConfig>>{std::move(record)});
}

// Call it only when _levelName is a bonus kind: the optional is dereferenced without a check,
// which GetNextMissionConfig has made before.
std::shared_ptr<Game::LevelRuntimeConfig> RunnerMissionConfigHandler::ForcedBonusRecord(int32_t playerLevel) {
    const BonusLevelType kind = *BonusKindOf(_levelName);
    if (!_configManager) {
        kit::Log::Error("[Runner] No configuration to find the forced " + _levelName + " in");
        return nullptr;
    }
    const auto& forcedLevels = _configManager->Get<BonusLevelsConfiguration>().GetDeserialized().ForcedLevels;
    // Takes the first entry of this kind, whatever player level it is meant for. Further entries
    // of the same kind are not reached.
    const auto forced = std::find_if(forcedLevels.begin(), forcedLevels.end(),
                                     [kind](const auto& entry) { return entry.BonusLevelType == kind; });
    if (forced == forcedLevels.end()) {
        kit::Log::Error("[Runner] The configuration forces no " + _levelName + " at any player level");
        return nullptr;
    }
    Game::LevelIdentifier identifier = forced->ForcedId;
    // The entry's player level is the seed, so the same entry and the same list of ids give the
    // same level on each run. The index has to stay below the size: with one id, Next(0, 1) can
    // only be 0. A kind without level files has an empty list and gets the number 0 of its type,
    // instead of an index into nothing.
    if (forced->UseRandomLevel) {
        const Game::LevelType levelType = BonusLevelUtility::ToLevelType(kind);
        const std::vector<Game::LevelIdentifier> ids = Game::LevelConfigContainer::GetInstance().GetIdsFor(levelType);
        identifier = ids.empty() ? Game::LevelIdentifier(0, levelType)
                                 : ids[static_cast<size_t>(kit::SeededRandom(static_cast<int32_t>(forced->Level))
                                                               .Next(0, static_cast<int32_t>(ids.size())))];
    }
    std::shared_ptr<Game::LevelRuntimeConfig> record = Game::MissionLevelReader::Read(identifier);
    if (!record) {
        kit::Log::Error("[Runner] The level the configuration forces for " + _levelName + " could not be read");
        return nullptr;
    }
    // The rules go by the player's present level, while forced->Level served only to seed the
    // choice and appears in the log. A player at level 3 thus plays an entry meant for level 20
    // with the rules for 3.
    Game::DefaultMissionConfigHandler::ApplyBonusRules(*record, playerLevel);
    kit::Log::Info("[Runner] " + _levelName + " plays the level the configuration forces at player level " +
                   std::to_string(forced->Level));
    return record;
}

} // namespace app
