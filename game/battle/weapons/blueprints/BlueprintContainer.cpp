/*
 * Loads the blueprint list with the files it names, links ammunition by identifier and indexes the
 * result. LoadShipped picks a reader by the kind in each entry, then makes two passes over
 * everything read: one turns ammunition names into pointers, the other reports shots that launch
 * nothing or name no projectile. Both passes wait for the last file because an entry may name one
 * listed after it. Loading fills only the list, so Initialize has to run before TryGetBlueprint
 * can find anything. The list shares ownership of the blueprints, while the index holds raw
 * pointers to them.
 */
#include "game/battle/weapons/blueprints/BlueprintContainer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/device/Resources.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/projectiles/CurveProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {
namespace {

// The list file: the blueprints' resource names below "Blueprints/".
struct BlueprintList {
    // Entries such as "Guns/Cannon": the kind stands before the first slash, the identifier after
    // it.
    std::vector<std::string> blueprints;

    // Tells the JSON reader which key fills the member; Populate in LoadShipped depends on it.
    static void Describe(kit::TypeBuilder<BlueprintList>& type) {
        type.Name("Game.Weapons.BlueprintContainer");
        type.Field("blueprints", &BlueprintList::blueprints).Json("blueprints");
    }
};

// Builds a blueprint whose identifier comes from the list entry, not from the file's content, and
// fills it from the file's text. Null means that the text did not parse. Each instantiation has
// the same signature, so its address can serve as a Reader.
template <class TBlueprint>
std::shared_ptr<IObjectBlueprint> Read(const std::string& identifier, const engine::TextAsset& file) {
    auto blueprint = std::make_shared<TBlueprint>(identifier);
    // Values the file gets wrong are logged one by one and keep their
    // defaults; a file that is no JSON at all is logged and left out.
    if (!kit::Json::Populate(file.text, *blueprint, {file.path}).Parsed()) {
        return nullptr;
    }
    return blueprint;
}

using Reader = std::shared_ptr<IObjectBlueprint> (*)(const std::string&, const engine::TextAsset&);

// The match is exact and case-sensitive. An unknown kind such as "Lasers" gives null, which
// LoadShipped logs. A new kind of blueprint needs its own branch here.
Reader ReaderOf(std::string_view kind) {
    if (kind == "Guns") {
        return &Read<GunBlueprint>;
    }
    if (kind == "Ammo") {
        return &Read<AmmoBlueprint>;
    }
    if (kind == "Projectiles") {
        return &Read<ProjectileBlueprint>;
    }
    // LoadShipped uses this reader only to recognise the kind and gets the vehicle itself from
    // PlayerVehicleBlueprint::LoadShipped.
    if (kind == "Vehicles") {
        return &Read<Player::PlayerVehicleBlueprint>;
    }
    if (kind == "CurveProjectiles") {
        return &Read<CurveProjectileBlueprint>;
    }
    return nullptr;
}

void ResolvePrimaryAmmunition(Player::PlayerVehicleBlueprint& vehicle,
                              const std::vector<std::shared_ptr<IObjectBlueprint>>& blueprints) {
    const std::string& ammoId = vehicle.PrimaryAmmunitionId();
    // Naming no primary ammunition is allowed: the vehicle stays as it is and nothing is logged.
    if (ammoId.empty()) {
        return;
    }
    for (const std::shared_ptr<IObjectBlueprint>& candidate : blueprints) {
        if (candidate->Identifier() == ammoId) {
            if (auto ammo = std::dynamic_pointer_cast<AmmoBlueprint>(candidate)) {
                vehicle.SetPrimaryAmmunition(std::move(ammo));
                return;
            }
            // The first blueprint with the identifier decides. If it is no ammunition the search
            // ends in the error below, even when a later ammunition has the same identifier.
            break;
        }
    }
    kit::Log::Error("Blueprint " + vehicle.Identifier() + " names primary ammunition " + ammoId +
                    " that no ammunition blueprint has");
}

// A gun's file names its ammunition; the blueprints are found among those
// read, by identifier (the first of one identifier, as everywhere).
void ResolveAmmunition(const std::vector<std::shared_ptr<IObjectBlueprint>>& blueprints) {
    for (const std::shared_ptr<IObjectBlueprint>& blueprint : blueprints) {
        if (auto vehicle = std::dynamic_pointer_cast<Player::PlayerVehicleBlueprint>(blueprint)) {
            ResolvePrimaryAmmunition(*vehicle, blueprints);
            continue;
        }
        auto gun = std::dynamic_pointer_cast<GunBlueprint>(blueprint);
        // Ammunition and projectiles name no ammunition of their own, so only vehicles and guns
        // are resolved.
        if (!gun) {
            continue;
        }
        GunData& data = gun->ObjectData();
        // The pointers are rebuilt from the identifiers, so another pass over the same gun would
        // not double them.
        data.AvailableAmmunitionTypes.clear();
        // Keeps the order of the file and skips what is not found: "Shell", "Unknown" with only
        // Shell listed gives one pointer and one error.
        for (const std::string& ammoId : data.AvailableAmmunitionIds) {
            std::shared_ptr<AmmoBlueprint> found;
            for (const std::shared_ptr<IObjectBlueprint>& candidate : blueprints) {
                if (candidate->Identifier() == ammoId) {
                    // The cast gives null when the first match is of another kind, and that ends
                    // in the same error as no match.
                    found = std::dynamic_pointer_cast<AmmoBlueprint>(candidate);
                    break;
                }
            }
            if (found) {
                data.AvailableAmmunitionTypes.push_back(std::move(found));
            } else {
                kit::Log::Error("Blueprint " + gun->Identifier() + " names ammunition " + ammoId +
                                " that no ammunition blueprint has");
            }
        }
    }
}

// An ammunition whose shot launches nothing can never hit: the level would
// wait for ever for the player to sink something. One error per file and
// per entry, naming both and the value; the blueprint stays as read.
void CheckLaunches(const std::vector<std::pair<std::shared_ptr<AmmoBlueprint>, std::string>>& ammunition,
                   const std::vector<std::shared_ptr<IObjectBlueprint>>& blueprints) {
    // Unlike the ammunition lookup this considers every blueprint with the identifier, so one of
    // another kind listed earlier does not hide a projectile. Both projectile kinds count.
    const auto isProjectile = [&blueprints](const std::string& id) {
        return std::any_of(blueprints.begin(), blueprints.end(), [&id](const std::shared_ptr<IObjectBlueprint>& b) {
            return b->Identifier() == id && (std::dynamic_pointer_cast<ProjectileBlueprint>(b) ||
                                             std::dynamic_pointer_cast<CurveProjectileBlueprint>(b));
        });
    };
    for (const auto& [ammo, path] : ammunition) {
        const std::optional<std::vector<ProjectileLaunchData>>& launches = ammo->ObjectData().ProjectileData;
        // An absent list and an empty one mean the same to a shot. With no entries to go through,
        // the file gets this single error.
        if (!launches || launches->empty()) {
            kit::Log::Error("Blueprint file " + path + " has no entry in \"projectile_data\": a shot of " +
                            ammo->Identifier() + " launches nothing");
            continue;
        }
        // Entries are numbered from 0: with "Head" listed and "Nowhere" not, the pair "Head",
        // "Nowhere" reports entry 1. The loop goes on after an error, so each bad entry is named.
        for (size_t i = 0; i < launches->size(); ++i) {
            const std::string& id = (*launches)[i].ProjectileId;
            if (!isProjectile(id)) {
                kit::Log::Error("Blueprint file " + path + ": \"projectile_data\" entry " + std::to_string(i) +
                                " names the projectile \"" + id + "\", which no projectile blueprint is; a shot of " +
                                ammo->Identifier() + " launches without it");
            }
        }
    }
}

} // namespace

// Never returns null: without a readable list file the container comes back empty.
std::shared_ptr<BlueprintContainer> BlueprintContainer::LoadShipped() {
    auto container = std::make_shared<BlueprintContainer>();
    // The store logs a missing resource itself.
    const std::shared_ptr<const engine::TextAsset> listFile = engine::Resources::LoadText(ResourceName);
    if (!listFile) {
        return container;
    }
    BlueprintList list;
    if (!kit::Json::Populate(listFile->text, list, {listFile->path}).Parsed()) {
        return container;
    }
    // Keeps each ammunition's file path beside it, since CheckLaunches names the file in its
    // errors.
    std::vector<std::pair<std::shared_ptr<AmmoBlueprint>, std::string>> ammunition;
    for (const std::string& entry : list.blueprints) {
        const size_t slash = entry.find('/');
        const Reader read = slash == std::string::npos ? nullptr : ReaderOf(std::string_view(entry).substr(0, slash));
        // For "Guns/Cannon" the slash is at 4 and the identifier starts at 5. "Guns/" has size 5,
        // so 5 >= 5 refuses the empty identifier. Without a slash the reader is null, and the test
        // ends before adding 1 to npos, which would wrap to 0.
        if (read == nullptr || slash + 1 >= entry.size()) {
            kit::Log::Error("Blueprint list entry " + entry + " names no blueprint kind and identifier");
            continue;
        }
        if (read == &Read<Player::PlayerVehicleBlueprint>) {
            // The vehicle list holds the same objects: one blueprint per
            // vehicle, whoever reads it.
            if (auto vehicle = Player::PlayerVehicleBlueprint::LoadShipped(entry.substr(slash + 1))) {
                container->_blueprints.push_back(std::move(vehicle));
            }
            continue;
        }
        const std::shared_ptr<const engine::TextAsset> file = engine::Resources::LoadText("Blueprints/" + entry);
        // The store has logged the missing file, so the entry is only skipped.
        if (!file) {
            continue;
        }
        if (std::shared_ptr<IObjectBlueprint> blueprint = read(entry.substr(slash + 1), *file)) {
            // This cast has to come before the move into the list below, which leaves blueprint
            // empty.
            if (auto ammo = std::dynamic_pointer_cast<AmmoBlueprint>(blueprint)) {
                ammunition.emplace_back(std::move(ammo), file->path);
            }
            container->_blueprints.push_back(std::move(blueprint));
        }
    }
    ResolveAmmunition(container->_blueprints);
    CheckLaunches(ammunition, container->_blueprints);
    return container;
}

void BlueprintContainer::Initialize() {
    // Starts from a fresh dictionary. If the old entries stayed, a second call would report each
    // blueprint as a duplicate of itself.
    _idToObjectDict = kit::Dictionary<std::string, IObjectBlueprint*>(_blueprints.size());
    for (const std::shared_ptr<IObjectBlueprint>& blueprint : _blueprints) {
        // LoadShipped adds no null, but the constructor takes a list as given.
        if (!blueprint) {
            continue;
        }
        // A second blueprint of one identifier would make the game's answer
        // depend on who asks; the first stays, as it does in the handlers.
        if (!_idToObjectDict.TryAdd(blueprint->Identifier(), blueprint.get())) {
            // Only the index leaves the second one out; it stays in the list and in
            // BlueprintCount.
            kit::Log::Error("Blueprint identifier " + blueprint->Identifier() +
                            " is used twice in the blueprint list; the first one stays");
        }
    }
}

// A miss sets the pointer to null. A found pointer is not owned by the caller and stays valid
// while something still holds the blueprint.
bool BlueprintContainer::TryGetBlueprint(const std::string& id, IObjectBlueprint*& blueprint) const {
    IObjectBlueprint* const* found = _idToObjectDict.Find(id);
    blueprint = found ? *found : nullptr;
    return blueprint != nullptr;
}

} // namespace Game::Weapons
