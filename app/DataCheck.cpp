/*
 * Loads the shipped data with the game's own readers and returns one text line for each reference
 * that leads nowhere. A Checker owns an engine pointed at the assets folder and runs its passes in
 * a fixed order, all adding to one list of lines. The JSON pass comes first and reports unreadable
 * files, so later passes can skip such a file in silence. Later passes lean on earlier ones: the
 * blueprint container and unit model table are loaded once and shared, and level names are queued
 * along the way until the level pass can look them up.
 */
#include "app/DataCheck.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/mission/DefaultMissionConfigHandler.h"
#include "game/battle/player/types/ExtraAmmunitionAttribute.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/PlayerVehicleType.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/player/vehicle/PlayerVehicleTemplates.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/kinds/UnitModelKinds.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/weapons/PlayerUpgradesManager.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/guns/GunBase.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/guns/GunTemplates.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/ProjectileTemplates.h"
#include "game/core/services/audio/AudioDatabase.h"
#include "game/core/services/particles/ParticleContainer.h"
#include "game/core/services/particles/ParticleControllerComponent.h"
#include "game/core/services/particles/ParticleTemplates.h"
#include "game/core/types/ProjectileParticleDataContainer.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/data/config/sections/lootbox/LootBoxConfigDeserialized.h"
#include "game/data/config/sections/lootbox/RandomRewardConfigDeserialized.h"
#include "game/data/config/sections/precision/PrecisionConfigDeserialized.h"
#include "game/data/config/sections/precision/PrecisionZoneData.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/config/sections/progression/ChapterConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/sections/weapons/WeaponConfigurationDeserialized.h"
#include "game/modes/fleet/types/FleetUnitType.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonValue.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace app {
namespace {

using Game::Weapons::BlueprintType;

// The quotes keep an empty id visible in a line, as "".
std::string Quoted(std::string_view id) {
    return "\"" + std::string(id) + "\"";
}

// Supplies the noun for report lines. The switch has no default, so a compiler that warns about
// unhandled enumerators can point here when a kind is added; until then such a value reads as
// "blueprint".
std::string KindName(BlueprintType type) {
    switch (type) {
    case BlueprintType::Gun:
        return "gun";
    case BlueprintType::Ammo:
        return "ammunition";
    case BlueprintType::Projectile:
        return "projectile";
    case BlueprintType::PlayerVehicle:
        return "vehicle";
    case BlueprintType::EnemyCurvedProjectile:
        return "curve projectile";
    }
    return "blueprint";
}

std::string UnitTypeName(Game::UnitType type) {
    return kit::EnumOf<Game::UnitType>().ToText(static_cast<uint64_t>(type));
}

// One run: the engine that reads the files and what has been read so far.
class Checker {
public:
    // The settings are copied, changed in one field and put back, so the others keep their values.
    // This has to happen before any pass loads a resource, since those loads go through the
    // engine's assets path.
    explicit Checker(const std::filesystem::path& assets) : _assets(assets) {
        auto& application = _engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.assetsPath = assets;
        application.Configure(settings);
    }

    std::vector<std::string> Run() {
        // The readers' own complaints are what this check turns into its
        // lines; they are not repeated.
        kit::LogCapture quiet;
        // The order of the passes matters. CheckBlueprints fills _blueprints before any other pass
        // asks for an id, CheckSections and CheckCodeTables queue level names for CheckLevels, and
        // CheckUnitModels sets _units, without which CheckLevels cannot read a level.
        CheckJsonFiles();
        CheckBlueprints();
        CheckSections();
        CheckRandomRewards();
        CheckCodeTables();
        CheckUnitModels();
        CheckLevels();
        CheckAudio();
        CheckParticles();
        // A member is not moved on return by itself, hence the explicit move. It empties the list,
        // so a Checker serves a single run.
        return std::move(_lines);
    }

private:
    // Gives reports their common shape. Source `Levels`, what `file` and id `Foo` become: Levels:
    // file "Foo" followed by the problem.
    void Dangling(const std::string& source, const std::string& what, std::string_view id,
                  const std::string& problem) {
        _lines.push_back(source + ": " + what + " " + Quoted(id) + " " + problem);
    }

    // Takes a resource name without its extension, as the loaders do. A folder or a missing path
    // gives false rather than an error.
    bool Exists(const std::string& resource) const {
        return std::filesystem::is_regular_file(_assets / (resource + ".json"));
    }

    // A section file as the game reads it; none when the file is missing or
    // damaged (said as a line).
    template <class T> std::optional<T> Section() {
        // The file is found by the type's reflected full name, so renaming the type or moving it
        // to another namespace changes which file is looked for.
        const std::string name = kit::TypeOf<T>().FullName();
        const std::string resource = "Configs/" + name;
        std::ifstream in(_assets / (resource + ".json"), std::ios::binary);
        if (!in) {
            Dangling("Configs", "section file", name, "is not shipped");
            return std::nullopt;
        }
        T section;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Parsed() asks less than Ok(): text that is valid JSON but has a field that could not be
        // read still yields a section, and its other references are checked.
        if (!kit::Json::Populate(text, section, {resource}).Parsed()) {
            return std::nullopt; // the JSON check has said so
        }
        return section;
    }

    void CheckJsonFiles() {
        // The folder must exist, as this iterator throws on a missing one. The order of entries is
        // up to the file system, so the lines of this pass may come in a different order
        // elsewhere.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_assets)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") {
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const kit::JsonDocument document = kit::JsonDocument::Parse(text);
            if (!document.Ok()) {
                // The generic form writes forward slashes on every platform, so reports read the
                // same.
                const std::string relative = std::filesystem::relative(entry.path(), _assets).generic_string();
                _lines.push_back(relative + ": is no JSON the game can read: " + document.Error().ToString());
            }
        }
    }

    // Null stands both for an unknown id and for a container not loaded yet.
    Game::Weapons::IObjectBlueprint* Blueprint(std::string_view id) const {
        Game::Weapons::IObjectBlueprint* found = nullptr;
        return _blueprints && _blueprints->TryGetBlueprint(std::string(id), found) ? found : nullptr;
    }
    // An id that exists but belongs to another kind is no match: a gun's id in an ammunition list
    // is reported like a missing one.
    bool HasBlueprint(std::string_view id, BlueprintType type) const {
        const Game::Weapons::IObjectBlueprint* found = Blueprint(id);
        return found != nullptr && found->Type() == type;
    }
    // The check most passes go through: it adds a line on failure and does nothing otherwise, so
    // callers need not look at a result.
    void NeedBlueprint(const std::string& source, const std::string& what, std::string_view id, BlueprintType type) {
        if (!HasBlueprint(id, type)) {
            Dangling(source, what, id,
                     "names no " + KindName(type) + " blueprint of " + std::string(Game::Weapons::BlueprintContainer::ResourceName));
        }
    }

    // A blueprint's code template: registered, and made for this blueprint.
    template <class TObject, class TBlueprint> void CheckTemplate(const TBlueprint& blueprint) {
        // Works from the outside in: is the name registered, does its object carry a TObject, and
        // is that component made for this blueprint. Each failure ends the check, so a blueprint
        // gets at most one template line.
        const std::string& name = blueprint.Template();
        if (name.empty()) {
            return; // made by the blueprint itself
        }
        const std::string source = "Blueprints: " + blueprint.Identifier();
        engine::PrefabRegistry& prefabs = _engine.Prefabs();
        if (!prefabs.Contains(name)) {
            Dangling(source, "template", name, "is no template the code registers");
            return;
        }
        engine::GameObject* root = prefabs.Get(name);
        // A null root falls into the same report as a root without the component.
        const TObject* component = root ? root->GetComponentInChildren<TObject>(true) : nullptr;
        if (component == nullptr) {
            Dangling(source, "template", name, "has no " + kit::ReadableTypeName(typeid(TObject)));
        } else if (component->Identifier() != blueprint.Identifier()) {
            // Its objects would read another blueprint's stats.
            Dangling(source, "template", name, "is made for the blueprint " + Quoted(component->Identifier()));
        }
    }

    void CheckBlueprints() {
        // The list is first read as plain JSON, so that an entry without a file can be reported by
        // its own name; the container is loaded afterwards for the checks between blueprints.
        const std::string list(Game::Weapons::BlueprintContainer::ResourceName);
        if (const std::shared_ptr<const engine::TextAsset> file = engine::Resources::LoadText(list)) {
            const kit::JsonDocument document = kit::JsonDocument::Parse(file->text);
            const kit::JsonValue entries = document.Ok() ? document.Root().Find("blueprints") : kit::JsonValue();
            // A missing or non-array `blueprints` value makes the loop run zero times.
            for (size_t i = 0; entries.IsArray() && i < entries.Size(); ++i) {
                // An entry that is not a string is looked up as an empty name instead of being
                // skipped.
                const std::string entry = entries.At(i).IsString() ? entries.At(i).GetString() : std::string();
                if (!Exists("Blueprints/" + entry)) {
                    Dangling(list, "entry", entry, "names no blueprint file under Blueprints/");
                }
            }
        } else {
            Dangling("Blueprints", "list", list, "is not shipped");
        }
        // From here on Blueprint() can find ids. A NeedBlueprint call placed above this line would
        // report every id as dangling.
        _blueprints = Game::Weapons::BlueprintContainer::LoadShipped();
        _blueprints->Initialize();

        // The templates must be registered before the loop below, because CheckTemplate looks them
        // up in this registry.
        Game::Weapons::GunTemplates::Register(_engine.Prefabs());
        Game::Weapons::ProjectileTemplates::Register(_engine.Prefabs());
        Game::Player::PlayerVehicleTemplates::Register(_engine);
        for (const std::shared_ptr<Game::Weapons::IObjectBlueprint>& blueprint : _blueprints->Blueprints()) {
            const std::string source = "Blueprints: " + blueprint->Identifier();
            // The first cast that fits decides which references are followed. A blueprint that
            // fits none of the four is passed over here.
            if (auto* gun = dynamic_cast<Game::Weapons::GunBlueprint*>(blueprint.get())) {
                for (const std::string& ammo : gun->ObjectData().AvailableAmmunitionIds) {
                    NeedBlueprint(source, "ammunition", ammo, BlueprintType::Ammo);
                }
                CheckTemplate<Game::Weapons::GunBase>(*gun);
            } else if (auto* ammo = dynamic_cast<Game::Weapons::AmmoBlueprint*>(blueprint.get())) {
                const auto& launches = ammo->ObjectData().ProjectileData;
                // ProjectileData may be unset; the test inside the loop condition then skips the
                // loop.
                for (size_t i = 0; launches && i < launches->size(); ++i) {
                    NeedBlueprint(source, "projectile", (*launches)[i].ProjectileId, BlueprintType::Projectile);
                }
            } else if (auto* projectile = dynamic_cast<Game::Weapons::ProjectileBlueprint*>(blueprint.get())) {
                CheckTemplate<Game::Weapons::ProjectileBase>(*projectile);
            } else if (auto* vehicle = dynamic_cast<Game::Player::PlayerVehicleBlueprint*>(blueprint.get())) {
                NeedBlueprint(source, "primary ammunition", vehicle->PrimaryAmmunitionId(), BlueprintType::Ammo);
                if (const auto& attributes = vehicle->ObjectData().VehicleAttributes) {
                    for (const auto& attribute : *attributes) {
                        // A null attribute or one of another kind casts to null, and the loop
                        // below does not run for it.
                        const auto* extra = dynamic_cast<const Game::Player::ExtraAmmunitionAttribute*>(attribute.get());
                        for (size_t i = 0; extra != nullptr && i < extra->ExtraAmmunitionDatas.size(); ++i) {
                            NeedBlueprint(source, "extra ammunition", extra->ExtraAmmunitionDatas[i].AmmoId,
                                          BlueprintType::Ammo);
                        }
                    }
                }
                CheckTemplate<Game::Player::PlayerVehicle>(*vehicle);
            }
        }
        const std::string vehicles = "VehicleBlueprintContainer";
        if (std::shared_ptr<const engine::TextAsset> file = engine::Resources::LoadText(vehicles)) {
            const kit::JsonDocument document = kit::JsonDocument::Parse(file->text);
            const kit::JsonValue ids = document.Ok() ? document.Root().Find("_submarines") : kit::JsonValue();
            for (size_t i = 0; ids.IsArray() && i < ids.Size(); ++i) {
                // As with the blueprint list, an id that is not a string is checked as an empty
                // one.
                const std::string id = ids.At(i).IsString() ? ids.At(i).GetString() : std::string();
                NeedBlueprint(vehicles, "vehicle", id, BlueprintType::PlayerVehicle);
            }
        }
    }

    void CheckSections() {
        using namespace Pellan::PellanKeltaIntegration::Load;
        // Each section stands alone: when one cannot be loaded, Section() returns none, its block
        // is skipped and the next is still checked.
        if (const std::optional<AmmoConfigDeserialized> ammo = Section<AmmoConfigDeserialized>()) {
            for (const AmmoConfigData& record : ammo->AmmoConfigDatas) {
                NeedBlueprint("Configs: ammunition section", "ammunition", record.AmmoType, BlueprintType::Ammo);
            }
        }
        if (const std::optional<WeaponConfigurationDeserialized> weapons = Section<WeaponConfigurationDeserialized>()) {
            for (const WeaponConfigurationData& record : weapons->WeaponConfigurations) {
                NeedBlueprint("Configs: weapon section", "gun", record.WeaponType, BlueprintType::Gun);
            }
        }
        if (const std::optional<VehicleConfigurationDeserialized> vehicles =
                Section<VehicleConfigurationDeserialized>()) {
            for (const VehicleConfigurationData& record : vehicles->VehicleConfigurations) {
                NeedBlueprint("Configs: vehicle section", "vehicle", record.VehicleType, BlueprintType::PlayerVehicle);
                for (const std::string& gun : record.EnabledGuns) {
                    // The vehicle's id goes into the source, since the same gun may be enabled on
                    // several vehicles and the line must tell which record to mend.
                    NeedBlueprint("Configs: vehicle section, " + record.VehicleType, "gun", gun, BlueprintType::Gun);
                }
            }
        }
        if (const std::optional<PrecisionConfigDeserialized> precision = Section<PrecisionConfigDeserialized>()) {
            for (const UnitPrecisionZoneConfigurationData& unit : precision->UnitZoneConfigs) {
                const std::string source = "Configs: precision section, " + UnitTypeName(unit.UnitType);
                for (const PrecisionZoneData& zone : unit.ZoneData) {
                    for (const std::string& id : zone.EffectiveProjectileTypes) {
                        NeedBlueprint(source, "zone projectile", id, BlueprintType::Projectile);
                    }
                }
            }
        }
        // The chapters' levels are played only while the shipped settings
        // switch the chapters on; the level order is played otherwise.
        const kit::JsonValue variables = RemoteSettings().Find("variables");
        // Keeps the class's own defaults when the settings have no such object, so IsActive then
        // has its built-in value.
        ChapterConfiguration chapterSwitch;
        if (const kit::JsonValue section = variables.Find("ChapterConfiguration"); section.IsObject()) {
            kit::Json::Populate(section, chapterSwitch, {"Publisher/RemoteSettings"});
        }
        // Loaded before the switch is looked at, so a missing chapter file is reported even while
        // chapters are off.
        const std::optional<ChapterConfigurationDeserialized> chapters = Section<ChapterConfigurationDeserialized>();
        if (chapters && chapterSwitch.IsActive) {
            for (const Game::Meta::ChapterData& chapter : chapters->Chapters) {
                for (const Game::Meta::MissionData& mission : chapter.Missions) {
                    for (const Game::Meta::ChunkData& chunk : mission.MissionChunks) {
                        // Queued, not checked: CheckLevels looks these names up at the end,
                        // together with those from the level order and the code.
                        _levelsNamed.emplace_back("Configs: chapter section, " + chapter.ChapterID, chunk.LevelIdentifier);
                    }
                }
            }
        }
        // The level order is an A/B variable of the shipped remote settings.
        LevelsConfiguration levels;
        // Without this variable the order built into LevelsConfiguration is the one checked.
        if (const kit::JsonValue section = variables.Find("LevelsConfiguration"); section.IsObject()) {
            kit::Json::Populate(section, levels, {"Publisher/RemoteSettings"});
        }
        for (const Game::LevelIdentifier& id : LevelOrder(levels.LevelOrder)) {
            _levelsNamed.emplace_back("Publisher/RemoteSettings: level order", id);
        }
    }

    // The random draws' tables: readable as the game reads them, their
    // ammunition shipped, their shards of a vehicle or a fleet unit, and a
    // table of its own for every draw a loot box makes (an unknown id would
    // quietly draw from the first table).
    void CheckRandomRewards() {
        using namespace Pellan::PellanKeltaIntegration::Load;
        const std::string name = kit::TypeOf<RandomRewardConfigDeserialized>().FullName();
        const std::string tablesSource = "Configs: random reward tables";
        RandomRewardConfigDeserialized tables;
        // Reads the file by hand instead of through Section(), because the read result is needed
        // below for its field errors.
        std::ifstream in(_assets / ("Configs/" + name + ".json"), std::ios::binary);
        if (!in) {
            Dangling("Configs", "section file", name, "is not shipped");
            return;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const kit::JsonResult read = kit::Json::Populate(text, tables, {"Configs/" + name});
        if (!read.Parsed()) {
            return; // the JSON check has said so
        }
        // The text is JSON but some field did not fit. The first such error is reported and the
        // check goes on with what was read.
        if (!read.Ok()) {
            _lines.push_back(tablesSource + ": " + read.FirstError());
        }
        std::set<std::string> tableIds;
        // Collected up front so that each loot box draw further down is a single lookup.
        for (const RandomDrawConfig& table : tables.RandomRewardConfigData.DrawConfigs) {
            tableIds.insert(table.RandomDrawId);
        }
        for (const std::string& combinedId : tables.RandomRewardConfigData.RewardIds) {
            // Splits at the first dash: `Shard-A-1` gives kind `Shard` and rest `A-1`. Without a
            // dash the whole text is the kind and the rest is empty, so a bare `Ammo` is reported
            // with an empty id.
            const size_t dash = combinedId.find('-');
            const std::string kind = combinedId.substr(0, dash);
            const std::string rest = dash == std::string::npos ? std::string() : combinedId.substr(dash + 1);
            // Kinds other than Ammo and Shard are not checked here.
            if (kind == "Ammo") {
                NeedBlueprint(tablesSource, "ammunition", rest, BlueprintType::Ammo);
            } else if (kind == "Shard" && !IsShardId(rest)) {
                Dangling(tablesSource, "shard", rest, "names no vehicle or fleet unit");
            }
        }
        const std::string boxes = "Configs/" + kit::TypeOf<LootBoxConfigDeserialized>().FullName();
        std::shared_ptr<const engine::TextAsset> file = engine::Resources::LoadText(boxes);
        const kit::JsonDocument document = kit::JsonDocument::Parse(file ? file->text : std::string());
        // The loot boxes are walked as raw JSON, by the key names in the file. A value that is not
        // the expected array makes its loop run zero times.
        const kit::JsonValue list = document.Ok() ? document.Root().Find("LootBoxConfigDatas") : kit::JsonValue();
        for (size_t box = 0; list.IsArray() && box < list.Size(); ++box) {
            const kit::JsonValue identifier = list.At(box).Find("identifier");
            // A box without a readable identifier is still checked, under the name `?`.
            const std::string source =
                "Configs: loot box section, " + (identifier.IsString() ? identifier.GetString() : std::string("?"));
            const kit::JsonValue rewards = list.At(box).Find("random_rewards");
            for (size_t reward = 0; rewards.IsArray() && reward < rewards.Size(); ++reward) {
                const kit::JsonValue draw = rewards.At(reward).Find("random_draw_id");
                // A reward without a draw id is looked up as an empty id, so it is reported too
                // unless a table has that id.
                const std::string id = draw.IsString() ? draw.GetString() : std::string();
                if (!tableIds.contains(id)) {
                    Dangling(source, "draw", id, "names no random reward table");
                }
            }
        }
    }

    // Accepts either kind of name: fleet units are asked first, then the enumerator names of the
    // vehicle type, which must match exactly.
    static bool IsShardId(const std::string& id) {
        Game::Fleet::FleetUnitType unit = Game::Fleet::FleetUnitType::None;
        if (Game::Fleet::TryGetFleetUnitByName(id, unit)) {
            return true;
        }
        for (const auto& entry : kit::EnumOf<Game::Player::PlayerVehicleType>().Entries()) {
            if (entry.name == id) {
                return true;
            }
        }
        return false;
    }

    // The shipped A/B variables, read once.
    kit::JsonValue RemoteSettings() {
        // The result is kept even when parsing fails, so the file is not read again. A missing
        // file counts as an empty object, which leaves callers with their defaults. As a member,
        // the document outlives the values handed out.
        if (!_remoteSettings) {
            const std::shared_ptr<const engine::TextAsset> file = engine::Resources::LoadText("Publisher/RemoteSettings");
            _remoteSettings = kit::JsonDocument::Parse(file ? file->text : std::string("{}"));
        }
        return _remoteSettings->Ok() ? _remoteSettings->Root() : kit::JsonValue();
    }

    static std::vector<Game::LevelIdentifier> LevelOrder(const std::string& order) {
        std::vector<Game::LevelIdentifier> ids;
        size_t start = 0;
        // The `<=` lets the last item through, and min() turns a missing comma into the end of the
        // text. For `12,7`: start 0 finds the comma at 2 and takes 12; start 3 finds none, uses 4
        // and takes 7; start 5 exceeds the size of 4 and ends the loop.
        while (start <= order.size()) {
            const size_t comma = std::min(order.find(',', start), order.size());
            const std::string item = order.substr(start, comma - start);
            try {
                // stoi skips leading spaces and stops at the first character that is no digit, so
                // ` 7` gives 7. An empty item or a number too large for int throws, and that item
                // alone is dropped.
                ids.emplace_back(std::stoi(item), Game::LevelType::Regular);
            } catch (const std::exception&) {
                // A list the game cannot read is the section's own error.
            }
            start = comma + 1;
        }
        return ids;
    }

    void CheckCodeTables() {
        // Covers ids written in the code instead of in a data file; a renamed blueprint would
        // otherwise leave them behind unnoticed.
        for (const auto& named : Game::Weapons::PlayerUpgradesManager::NamedBlueprints()) {
            NeedBlueprint("Code: the upgrade rules", KindName(named.Type), named.Identifier, named.Type);
        }
        // The loop binds to a field of a temporary, which keeps the temporary alive until the loop
        // ends. Reaching the list through a function that returns a reference would not do that
        // before C++23.
        for (const std::string& id : Pellan::PellanKeltaIntegration::Load::PrecisionZoneData().EffectiveProjectileTypes) {
            NeedBlueprint("Code: a precision zone's default projectiles", "projectile", id, BlueprintType::Projectile);
        }
        for (int32_t design : {Game::DefaultMissionConfigHandler::TutorialDesign,
                               Game::DefaultMissionConfigHandler::ThirdPersonTutorialDesign}) {
            // Queued with the tutorial type, while the level order uses the regular one; the type
            // is part of the identifier that is looked up.
            _levelsNamed.emplace_back("Code: the first mission", Game::LevelIdentifier(design, Game::LevelType::Tutorial));
        }
    }

    void CheckUnitModels() {
        const std::string table = Game::Units::UnitPrefabContainer::ResourceName;
        const std::shared_ptr<const engine::TextAsset> file = engine::Resources::LoadText(table);
        if (!file) {
            Dangling("Units", "model table", table, "is not shipped");
            return;
        }
        // Kept for CheckLevels, which needs the table to read levels and to ask which unit types
        // have a model.
        _units = Game::Units::UnitPrefabContainer::FromJson(file->text, file->path);
        if (!_units) {
            return; // not JSON: said above
        }
        const kit::JsonDocument document = kit::JsonDocument::Parse(file->text);
        std::vector<std::string> models;
        // These two models are named by single keys outside the entry list, so they are gathered
        // by hand to get the same checks as the rest.
        for (const char* key : {"_fallbackUnit", "torpedoSensorPrefab"}) {
            const kit::JsonValue name = document.Root().Find(key);
            if (name.IsString()) {
                models.push_back(name.GetString());
            }
        }
        for (const auto& entry : _units->Entries()) {
            models.push_back(entry.Prefab);
        }
        for (const std::string& model : models) {
            const std::string resource = std::string(Game::Units::UnitPrefabContainer::ModelFolder) + model;
            if (!Exists(resource)) {
                Dangling(table, "model", model, "names no file under " + std::string(Game::Units::UnitPrefabContainer::ModelFolder));
                // There is no file to read a template from, so the second check is skipped.
                continue;
            }
            std::ifstream in(_assets / (resource + ".json"), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            Game::Units::UnitModelData data;
            // The template is judged only after the file has parsed; otherwise a damaged file
            // would draw a second, misleading line about its template.
            if (kit::Json::Populate(text, data, {resource}).Parsed() &&
                Game::Units::UnitModelKinds::Find(data.Template) == nullptr) {
                Dangling(resource, "template", data.Template, "is no unit model kind the code builds");
            }
        }
    }

    void CheckLevels() {
        Game::LevelConfigContainer& container = Game::LevelConfigContainer::GetInstance();
        const std::filesystem::path folder = _assets / Game::LevelConfigContainer::LevelsFolderName;
        // Holds the names the game itself picked up. Comparing them with the folder finds files
        // that are shipped but that the game would not load.
        std::set<std::string> listed;
        for (const auto& asset : container.AllLevelAssets()) {
            listed.insert(std::filesystem::path(asset->path).stem().string());
        }
        // Looks at the folder's top level only, and the folder must exist or the iterator throws.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().stem().string();
            if (entry.path().extension() == ".json" && listed.count(name) == 0) {
                Dangling("Levels", "file", name, "has no level name the game reads");
            }
        }
        for (const auto& asset : container.AllLevelAssets()) {
            const std::string source = "Levels/" + std::filesystem::path(asset->path).stem().string();
            // Deserialize needs the model table. Without it no level can be read, and the cause
            // has been reported by then, so the loop stops instead of blaming each level.
            if (!_units) {
                break;
            }
            const std::optional<Game::LevelConfig> level =
                Game::LevelConfigContainer::Deserialize(asset->text, *_units, source);
            if (!level) {
                _lines.push_back(source + ": is no level the game can read");
                continue;
            }
            for (const Game::LevelUnitConfig& unit : level->Units) {
                // One entry per ship, repeats included; the next loop thins them out.
                _unitsNamed.emplace_back(source, unit.Type);
            }
        }
        // Keeps one line per level and unit type: five ships of one type without a model give one
        // line, but the same type in another level gives its own.
        std::set<std::pair<std::string, Game::UnitType>> said;
        for (const auto& [source, type] : _unitsNamed) {
            // The order of the tests counts: emplace runs only for a type without a model, and its
            // `second` is true the first time a pair goes in.
            if (_units && !_units->HasPrefabForUnit(type) && said.emplace(source, type).second) {
                Dangling(source, "unit", UnitTypeName(type),
                         "has no model in " + std::string(Game::Units::UnitPrefabContainer::ResourceName) +
                             " (the fallback model would stand in)");
            }
        }
        // Runs even when the unit table could not be loaded, because looking up a level's file
        // does not need it. A level named by two sources is reported once for each, so both can be
        // mended.
        for (const auto& [source, id] : _levelsNamed) {
            if (!container.HasAssetFor(id)) {
                Dangling(source, "level", id.FileName(), "names no file under Levels/");
            }
        }
    }

    void CheckAudio() {
        const std::shared_ptr<const engine::TextAsset> file = engine::Resources::LoadText("AudioDatabase");
        if (!file) {
            Dangling("AudioDatabase", "database", "AudioDatabase", "is not shipped");
            return;
        }
        const std::shared_ptr<Game::Core::AudioDatabase> database = Game::Core::AudioDatabase::Read(file->text, file->path);
        if (!database) {
            // No line is added here; text that is not JSON has been reported by the first pass.
            return;
        }
        // Done ahead of the AudioDataExists calls below; keep it before the loop.
        database->CacheLookUp();
        for (const Game::Core::AudioGroup& group : database->AudioGroups) {
            for (const engine::Ref<engine::AudioClip>& clip : group.Clips) {
                // Empty clip references are passed over; one that is set must name a sound of this
                // database.
                if (clip && !database->AudioDataExists(clip->name())) {
                    Dangling("AudioDatabase: group " + group.Name, "clip", clip->name(), "is no sound of the database");
                }
            }
        }
    }

    void CheckParticles() {
        // Registered before the container's templates are read below, so that the code's effects
        // are there to compare with.
        Game::Core::ParticleTemplates::Register(_engine.Prefabs());
        const std::shared_ptr<Game::Core::ParticleContainer> container = Game::Core::ParticleContainer::GetInstance();
        if (!container) {
            Dangling("ParticleContainer", "container", "ParticleContainer", "is not shipped");
            return;
        }
        // First direction of the check: every effect listed in the container must have a template.
        // The blueprints' effect ids are then checked against the container's list, not against
        // this set.
        std::set<std::string> known;
        for (const auto* effect : container->Templates()) {
            known.insert(effect->Identifier());
        }
        for (const std::string& name : container->Particles) {
            if (known.count(name) == 0) {
                Dangling("ParticleContainer", "effect", name, "is no effect template the code registers");
            }
        }
        // Shared by projectiles and vehicle overrides, which hold the same kind of data; the
        // source text tells them apart.
        auto check = [&](const std::string& source, const Game::Core::ProjectileParticleDataContainer& data) {
            for (const Game::Core::ProjectileParticleData& environment : data.DefaultParticleData) {
                // Walks the lists by address to avoid copying them. An effect list added to
                // ProjectileParticleData must be added here as well, or its ids go unchecked.
                for (const auto* ids : {&environment.TrailParticleTypes, &environment.CinematicTrailParticleTypes,
                                        &environment.TrailParticleTierTypes, &environment.CollisionParticleTypes,
                                        &environment.CinematicCollisionParticleTypes,
                                        &environment.PrecisionShotParticleTypes}) {
                    for (const std::string& id : *ids) {
                        if (std::find(container->Particles.begin(), container->Particles.end(), id) ==
                            container->Particles.end()) {
                            Dangling(source, "effect", id, "is not in the particle container");
                        }
                    }
                }
            }
        };
        // Uses the container loaded by CheckBlueprints, so this pass cannot run before that one.
        for (const std::shared_ptr<Game::Weapons::IObjectBlueprint>& blueprint : _blueprints->Blueprints()) {
            if (auto* projectile = dynamic_cast<Game::Weapons::ProjectileBlueprint*>(blueprint.get())) {
                // Null means that the projectile has no particle data of its own, and there is
                // nothing to check.
                if (const auto* data = projectile->ObjectData().ProjectileParticleDataContainer()) {
                    check("Blueprints: " + projectile->Identifier(), *data);
                }
            } else if (auto* vehicle = dynamic_cast<Game::Player::PlayerVehicleBlueprint*>(blueprint.get())) {
                if (const auto& overrides = vehicle->ObjectData().ProjectileParticleOverrides) {
                    for (const auto& entry : *overrides) {
                        // Names both the vehicle and the projectile being overridden, since one
                        // vehicle may override several.
                        check("Blueprints: " + vehicle->Identifier() + ", " + entry.ProjectileType,
                              entry.ProjectileParticleDataContainer);
                    }
                }
            }
        }
    }

    std::filesystem::path _assets;
    // Declared ahead of the containers below. Members are destroyed in reverse order, so what
    // those hold is released while the engine still exists.
    engine::Engine _engine;
    std::vector<std::string> _lines;
    std::shared_ptr<Game::Weapons::BlueprintContainer> _blueprints;
    std::shared_ptr<Game::Units::UnitPrefabContainer> _units;
    // Empty until the first RemoteSettings() call, which is how that method knows whether the file
    // has been read.
    std::optional<kit::JsonDocument> _remoteSettings;
    // Named along the way, checked once the levels and models are read.
    std::vector<std::pair<std::string, Game::UnitType>> _unitsNamed;
    // Each level goes with the text that names its source, because by the time it is looked up the
    // section it came from is no longer at hand.
    std::vector<std::pair<std::string, Game::LevelIdentifier>> _levelsNamed;
};

} // namespace

DataCheck::DataCheck(std::filesystem::path assets) : _assets(std::move(assets)) {}

std::vector<std::string> DataCheck::Run() {
    // Each call makes its own Checker, so the engine lives just for the call, the files are read
    // anew and no line carries over from an earlier run.
    return Checker(_assets).Run();
}

} // namespace app
