/*
 * Finds the rewardable that belongs to a reward identifier. The entries of _scriptables, each
 * "<kind>/<name>", are read into shared assets on first use and kept in _cache; lookups go through
 * Rewardables(), which sees to that. A container built from a ready list skips the reading. An
 * entry that cannot be used is logged and left out, so the others still load.
 */
#include "game/meta/shop/RewardableContainer.h"

#include <string_view>
#include <utility>

#include "engine/device/Resources.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/core/util/scene/JsonScriptableLoader.h"
#include "game/meta/shop/rewardables/CalendarPassRewardable.h"
#include "game/meta/shop/rewardables/CurrencyRewardable.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/meta/shop/rewardables/OtherRewardable.h"
#include "game/meta/shop/rewardables/ShardRewardable.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {
namespace {

template <class T>
std::shared_ptr<const IRewardable> ReadAsset(const std::string& resource, const std::string& identifier) {
    // The store logs a missing resource itself.
    const std::shared_ptr<const engine::TextAsset> file = engine::Resources::LoadText(resource);
    if (!file) {
        return nullptr;
    }
    std::shared_ptr<T> asset;
    // Not all asset types take a name in their constructor. Those that do get the entry's name
    // before the file's values are written over the object.
    if constexpr (std::is_constructible_v<T, std::string>) {
        asset = std::make_shared<T>(identifier);
    } else {
        asset = std::make_shared<T>();
    }
    // Values the file gets wrong are logged one by one and keep their
    // defaults; a file that is no JSON at all is logged and left out.
    if (!kit::Json::Populate(file->text, *asset, {file->path}).Parsed()) {
        return nullptr;
    }
    return asset;
}

std::shared_ptr<const IRewardable> ReadEntry(const std::string& entry) {
    const size_t slash = entry.find('/');
    // "Currency/" has its slash at 8 and a size of 9, so 9 >= 9 rejects the empty name.
    if (slash == std::string::npos || slash + 1 >= entry.size()) {
        return nullptr;
    }
    const std::string_view kind = std::string_view(entry).substr(0, slash);
    const std::string name = entry.substr(slash + 1);
    const std::string rewardable = "Rewardables/" + entry;
    if (kind == "Currency") {
        return ReadAsset<CurrencyRewardable>(rewardable, name);
    }
    if (kind == "LootBox") {
        return ReadAsset<LootBoxRewardable>(rewardable, name);
    }
    if (kind == "Other") {
        return ReadAsset<OtherRewardable>(rewardable, name);
    }
    if (kind == "CalendarPass") {
        return ReadAsset<CalendarPassRewardable>(rewardable, name);
    }
    if (kind == "Shard") {
        return ReadAsset<ShardRewardable>(rewardable, name);
    }
    if (kind == "Ammo") {
        // Ammunition is read from its blueprint under "Blueprints/Ammo/", not from "Rewardables/".
        return ReadAsset<Weapons::AmmoBlueprint>("Blueprints/" + entry, name);
    }
    if (kind == "Vehicles") {
        // The vehicle list and the arsenal hold the same blueprint.
        return Player::PlayerVehicleBlueprint::LoadShipped(name);
    }
    return nullptr;
}

// Repeats the kinds of ReadEntry: a kind added there but not here is reported as unknown and never
// read. The test for npos has to come before the size test, since npos + 1 wraps to 0 and would
// pass it.
bool KnownKind(const std::string& entry) {
    const std::string_view kind = std::string_view(entry).substr(0, entry.find('/'));
    return entry.find('/') != std::string::npos && entry.find('/') + 1 < entry.size() &&
           (kind == "Currency" || kind == "LootBox" || kind == "Other" || kind == "CalendarPass" || kind == "Shard" ||
            kind == "Ammo" || kind == "Vehicles");
}

} // namespace

RewardableContainer::RewardableContainer() = default;

RewardableContainer::RewardableContainer(std::vector<std::shared_ptr<const IRewardable>> rewardables)
    : _cache(std::move(rewardables)), _cached(true) {
    // GetByIdentifier calls into each entry without checking it, so no null may stay in the list.
    std::erase(_cache, nullptr);
}

RewardableContainer::~RewardableContainer() = default;

std::shared_ptr<RewardableContainer> RewardableContainer::GetInstance() {
    // The loader has to be in place before the instance is asked for.
    Core::UseJsonScriptableLoader<RewardableContainer>();
    return SingletonScriptable::GetInstance();
}

void RewardableContainer::BuildCache() const {
    if (_cached) {
        return;
    }
    // Set before reading, so a list with unreadable entries is not read again and its errors are
    // logged once.
    _cached = true;
    _cache.reserve(_scriptables.size());
    for (const std::string& entry : _scriptables) {
        if (!KnownKind(entry)) {
            kit::Log::Error("RewardableContainer: the entry \"" + entry +
                            "\" names no rewardable kind and name; it is left out");
            continue;
        }
        if (std::shared_ptr<const IRewardable> rewardable = ReadEntry(entry)) {
            _cache.push_back(std::move(rewardable));
        } else {
            kit::Log::Error("RewardableContainer: the rewardable " + entry + " cannot be read and is left out");
        }
    }
}

const std::vector<std::shared_ptr<const IRewardable>>& RewardableContainer::Rewardables() const {
    BuildCache();
    return _cache;
}

// Searches from the front and returns the first match, or null when there is none. The raw pointer
// does not keep the rewardable alive; the cache does.
const IRewardable* RewardableContainer::GetByIdentifier(const RewardIdentifier& identifier) const {
    for (const std::shared_ptr<const IRewardable>& rewardable : Rewardables()) {
        if (rewardable->IsIdentifiedBy(identifier)) {
            return rewardable.get();
        }
    }
    return nullptr;
}

void RewardableContainer::Describe(kit::TypeBuilder<RewardableContainer>& type) {
    using C = RewardableContainer;
    type.Name("Game.Meta.Shop.RewardableContainer");
    // The list is filled from the JSON key "_scriptables". Changing it after the first lookup has
    // no effect, since the cache is built once.
    type.Field("_scriptables", &C::_scriptables, kit::MemberAccess::Private).Json("_scriptables");
}

} // namespace Game::Meta::Shop
