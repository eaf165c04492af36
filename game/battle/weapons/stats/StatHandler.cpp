/*
 * Computes stat values by summing effects kept in nested tables, and adds, removes and hands out
 * those effects. A read or an apply first resolves the stat name to the blueprint's IStat, then
 * reaches its effect table through Level, which fills missing levels from the pools. Dropping
 * whole tables goes through Find instead, so it creates nothing, and gives the tables back to the
 * pools. No result is cached: each GetValueFor sums the tables as they are, so a change shows in
 * the next read.
 */
#include "game/battle/weapons/stats/StatHandler.h"

#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/stats/StatDataContainer.h"
#include "kit/di/DiContainer.h"

namespace Game::Weapons {
namespace {

// Each effect is measured against the same base, so percentages do not compound: base 100 with
// Percentage effects 0.1 and 0.2 gives 30, not 32. An empty table gives 0, which is why a freshly
// made one leaves the stat unchanged.
float Sum(const StatHandler::EffectTable& effects, float baseValue) {
    float sum = 0.0f;
    for (const auto& entry : effects) {
        sum += entry.Value.CalculateValue(baseValue);
    }
    return sum;
}

// Set overwrites, so effects with one identifier do not stack: applying a Flat 5 and then a Flat 8
// under the same identifier leaves 8, not 13.
void Put(StatHandler::EffectTable& effects, const EffectData& effect) {
    effects.Set(effect.Identifier(), effect);
}

// The table under `key`, taken from `pool` when the key is new: every level
// of the effect tables is made this way, reads included.
template <class TMap, class TKey, class TPool> auto& Level(TMap& map, const TKey& key, TPool& pool) {
    auto& level = map.GetOrAdd(key);
    // A null pointer marks an entry that GetOrAdd has just made; filling it through the reference
    // stores the pooled table in the map itself.
    if (!level) {
        level = pool.GetObject();
    }
    return *level;
}

} // namespace

StatHandler::StatHandler(kit::DiContainer& container)
    : StatHandler(container.Resolve<OwnershipHandler>(), container.Resolve<StatDataContainer>()) {}

// Keeps plain pointers to both services and owns neither, so they must outlive this handler.
StatHandler::StatHandler(OwnershipHandler& ownershipHandler, StatDataContainer& statDataContainer)
    : _ownershipHandler(&ownershipHandler), _statDataContainer(&statDataContainer) {}

StatHandler::~StatHandler() = default;

StatHandler::EffectTable& StatHandler::ContainerTable(const OwnerRef& owner, const IContainStats& container,
                                                      const IStat& stat) {
    ContainerEffects& byContainer = Level(_activeContainerEffectsDictionary, owner, _idToStatEffectDictionaryPool);
    // The inner Level call picks the blueprint's stat map, the outer one the effect table of the
    // stat within it. Both keys are addresses, so two blueprint objects have separate tables even
    // if their contents match.
    return Level(Level(byContainer, &container, _statToEffectDictionaryPool), &stat, _effectDictionaryPool);
}

StatHandler::EffectTable& StatHandler::StatTable(const OwnerRef& owner, const std::string& statId) {
    StatIdEffects& byStatId = Level(_activeStatEffectsDictionary, owner, _statIdToEffectDictionaryPool);
    // No blueprint takes part in this key, which lets one entry reach a stat of that name on
    // whatever the owner holds.
    return Level(byStatId, statId, _effectDictionaryPool);
}

StatHandler::EffectTable& StatHandler::ItemTable(const IHaveStats& object, const IStat& stat) {
    // The owner is not part of this key: item-based effects stay with the object when its root
    // owner changes, whereas the other two kinds are looked up under the root owner found at the
    // time of the read.
    StatEffects& byStat = Level(_activeItemEffectsDictionary, &object, _statToEffectDictionaryPool);
    return Level(byStat, &stat, _effectDictionaryPool);
}

// The address handed back serves as a key in the container and item tables. The stat data must
// therefore return the same IStat object for a name each time, or an effect stored under one
// address would be missed under another.
bool StatHandler::FindStat(const IContainStats& container, const std::string& statId, const IStat*& stat) const {
    return container.StatData().GetStat(statId, stat);
}

bool StatHandler::FindOwnerAndContainer(const IHaveStats& object, const OwnerRef*& owner,
                                        const IContainStats*& container) const {
    // When no root owner is found, the blueprint lookup is skipped and `container` keeps what the
    // caller put there, so use it only after true.
    owner = _ownershipHandler->FindRootOwner(OwnerRef::KeyOf(&object));
    return owner != nullptr && _statDataContainer->GetData(object, container);
}

float StatHandler::GetValueFor(const IHaveStats& object, const std::string& statId) {
    const IContainStats* container = nullptr;
    const IStat* stat = nullptr;
    // The order matters: `container` may be dereferenced only once GetData has succeeded.
    if (!_statDataContainer->GetData(object, container) || !FindStat(*container, statId, stat)) {
        return 0.0f;
    }
    const float baseValue = stat->Value();
    const OwnerRef* root = _ownershipHandler->FindRootOwner(OwnerRef::KeyOf(&object));
    // Without an owner the item-based effects are left out too, although they are stored
    // independently of it, and no tables are made.
    if (root == nullptr) {
        return baseValue;
    }
    const float containerBased = Sum(ContainerTable(*root, *container, *stat), baseValue);
    const float statBased = Sum(StatTable(*root, stat->Identifier()), baseValue);
    const float itemBased = Sum(ItemTable(object, *stat), baseValue);
    // Example: base 100, a container-based Flat 10, a stat-based Percentage 0.2 and an item-based
    // Flat -5 give 100 + ((10 + 20) - 5) = 125. Float addition depends on grouping, so reordering
    // the terms can change the last digits.
    return baseValue + ((containerBased + statBased) + itemBased);
}

float StatHandler::GetValueFor(const OwnerRef& owner, const IContainStats& container, const std::string& statId) {
    const IStat* stat = nullptr;
    if (!FindStat(container, statId, stat)) {
        return 0.0f;
    }
    const float baseValue = stat->Value();
    const float containerBased = Sum(ContainerTable(owner, container, *stat), baseValue);
    const float statBased = Sum(StatTable(owner, stat->Identifier()), baseValue);
    // Grouped as in the object overload, so both give the same value for an object that has no
    // item-based effects.
    return baseValue + (containerBased + statBased);
}

bool StatHandler::ApplyStatBasedEffect(const OwnerRef& owner, const std::string& statId, const std::string& effectId,
                                       float changeValue) {
    return ApplyStatBasedEffect(owner, statId, EffectData(effectId, EffectData::EffectType::Flat, changeValue));
}

bool StatHandler::ApplyStatBasedEffect(const OwnerRef& owner, const std::string& statId, const EffectData& effect) {
    // StatTable makes the table if needed, so an effect can be laid before the owner has anything
    // with this stat.
    Put(StatTable(owner, statId), effect);
    return true;
}

bool StatHandler::ApplyContainerBasedEffect(const OwnerRef& owner, const IContainStats& container,
                                            const std::string& statId, const std::string& effectId, float changeValue) {
    return ApplyContainerBasedEffect(owner, container, statId,
                                     EffectData(effectId, EffectData::EffectType::Flat, changeValue));
}

bool StatHandler::ApplyContainerBasedEffect(const OwnerRef& owner, const IContainStats& container,
                                            const std::string& statId, const EffectData& effect) {
    const IStat* stat = nullptr;
    if (!FindStat(container, statId, stat)) {
        return false;
    }
    Put(ContainerTable(owner, container, *stat), effect);
    return true;
}

bool StatHandler::ApplyContainerBasedEffect(const IHaveStats& object, const std::string& statId,
                                            const std::string& effectId, float changeValue) {
    // The plain number becomes a Flat effect, which the EffectData constructor does not clamp.
    return ApplyContainerBasedEffect(object, statId, EffectData(effectId, EffectData::EffectType::Flat, changeValue));
}

bool StatHandler::ApplyContainerBasedEffect(const IHaveStats& object, const std::string& statId,
                                            const EffectData& effect) {
    const OwnerRef* owner = nullptr;
    const IContainStats* container = nullptr;
    if (!FindOwnerAndContainer(object, owner, container)) {
        return false;
    }
    // The owner lives in the ownership records, which applying leaves alone.
    return ApplyContainerBasedEffect(*owner, *container, statId, effect);
}

bool StatHandler::ApplyItemBasedEffect(const IHaveStats& object, const std::string& statId, const EffectData& effect) {
    const IStat* stat = nullptr;
    // No owner is needed here, unlike the container-based form. The effect is stored for an
    // unowned object and starts to count in GetValueFor once a root owner is found.
    if (!TryGetStat(object, statId, stat)) {
        return false;
    }
    Put(ItemTable(object, *stat), effect);
    return true;
}

void StatHandler::RemoveItemBasedEffect(const IHaveStats& object, const std::string& statId,
                                        const std::string& effectId) {
    const IStat* stat = nullptr;
    if (TryGetStat(object, statId, stat)) {
        // ItemTable makes an empty table when there was none, so no null check is needed before
        // Remove.
        ItemTable(object, *stat).Remove(effectId);
    }
}

void StatHandler::RemoveEffect(const OwnerRef& owner, const IContainStats& container, const std::string& statId,
                               const std::string& effectId) {
    const IStat* stat = nullptr;
    if (FindStat(container, statId, stat)) {
        ContainerTable(owner, container, *stat).Remove(effectId);
    }
}

void StatHandler::RemoveEffect(const IHaveStats& object, const std::string& statId, const std::string& effectId) {
    const OwnerRef* owner = nullptr;
    const IContainStats* container = nullptr;
    // The root owner is looked up at the time of removal. If it has changed since the effect was
    // applied, this addresses the new owner's table and the former owner's entry stays.
    if (FindOwnerAndContainer(object, owner, container)) {
        RemoveEffect(*owner, *container, statId, effectId);
    }
}

bool StatHandler::ReturnActiveEffects(const OwnerRef& owner, const IContainStats& container, const std::string& statId,
                                      EffectTable& effects) {
    const IStat* stat = nullptr;
    if (!FindStat(container, statId, stat)) {
        return false;
    }
    // Assigned by value, so later changes to the live table do not reach the caller; the
    // TryGet...EffectDict methods hand out the table itself.
    effects = ContainerTable(owner, container, *stat);
    return true;
}

void StatHandler::RemoveActiveEffects(const OwnerRef& owner, const IContainStats& container,
                                      const std::string& statId) {
    const IStat* stat = nullptr;
    if (FindStat(container, statId, stat)) {
        RemoveActiveEffects(owner, container, *stat);
    }
}

void StatHandler::RemoveActiveEffects(const OwnerRef& owner, const IContainStats& container, const IStat& stat) {
    // Find rather than ContainerTable, so that dropping effects that were never there makes no
    // tables.
    ContainerEffectsPtr* byContainer = _activeContainerEffectsDictionary.Find(owner);
    if (byContainer == nullptr) {
        return;
    }
    StatEffectsPtr* byStat = (*byContainer)->Find(&container);
    if (byStat == nullptr) {
        return;
    }
    if (EffectTablePtr* effects = (*byStat)->Find(&stat)) {
        // Released before the entry is removed, because `effects` points into the map and would
        // dangle after Remove.
        _effectDictionaryPool.ReleaseObject(*effects);
        (*byStat)->Remove(&stat);
    }
}

void StatHandler::RemoveAllActiveEffects(const OwnerRef& owner) {
    ContainerEffectsPtr* byContainer = _activeContainerEffectsDictionary.Find(owner);
    if (byContainer == nullptr) {
        return;
    }
    // Works from the inside out: the effect tables, then the stat maps, then the owner's map,
    // since each level is reached through the one above it.
    for (const auto& container : **byContainer) {
        for (const auto& stat : *container.Value) {
            _effectDictionaryPool.ReleaseObject(stat.Value);
        }
        _statToEffectDictionaryPool.ReleaseObject(container.Value);
    }
    _idToStatEffectDictionaryPool.ReleaseObject(*byContainer);
    // Comes last, as `byContainer` points at the entry this removes.
    _activeContainerEffectsDictionary.Remove(owner);
}

void StatHandler::RemoveAllActiveEffects(const OwnerRef& owner, const IContainStats& container) {
    ContainerEffectsPtr* byContainer = _activeContainerEffectsDictionary.Find(owner);
    if (byContainer == nullptr) {
        return;
    }
    StatEffectsPtr* byStat = (*byContainer)->Find(&container);
    if (byStat == nullptr) {
        return;
    }
    // The effect tables go back to the pool while the map still lists them. The emptied stat map
    // stays under its blueprint, ready for the next lookup.
    for (const auto& stat : **byStat) {
        _effectDictionaryPool.ReleaseObject(stat.Value);
    }
    (*byStat)->Clear();
}

bool StatHandler::TryGetStatContainer(const IHaveStats& object, const IContainStats*& container) const {
    return _statDataContainer->GetData(object, container);
}

bool StatHandler::TryGetStat(const IHaveStats& object, const std::string& statId, const IStat*& stat) const {
    const IContainStats* container = nullptr;
    stat = nullptr;
    return _statDataContainer->GetData(object, container) && FindStat(*container, statId, stat);
}

bool StatHandler::TryGetStatBasedEffectDict(const OwnerRef& owner, const std::string& statId, EffectTable*& effects) {
    // The pointer leads to a pooled table. For the container-based form, do not keep it past a
    // RemoveActiveEffects or RemoveAllActiveEffects call, which returns the table to the pool that
    // also serves the other two kinds.
    effects = &StatTable(owner, statId);
    return true;
}

bool StatHandler::TryGetContainerBasedEffectDict(const OwnerRef& owner, const IContainStats& container,
                                                 const std::string& statId, EffectTable*& effects) {
    const IStat* stat = nullptr;
    // On failure `effects` is set to null, so a pointer left over from an earlier call cannot be
    // mistaken for a result.
    effects = FindStat(container, statId, stat) ? &ContainerTable(owner, container, *stat) : nullptr;
    return effects != nullptr;
}

bool StatHandler::TryGetItemBasedEffectDict(const IHaveStats& object, const std::string& statId,
                                            EffectTable*& effects) {
    const IStat* stat = nullptr;
    effects = TryGetStat(object, statId, stat) ? &ItemTable(object, *stat) : nullptr;
    return effects != nullptr;
}

void StatHandler::Dispose() {
    // The owner-keyed maps let go of their tables before the pools that supplied them are
    // disposed.
    _activeContainerEffectsDictionary.Clear();
    _activeStatEffectsDictionary.Clear();
    _idToStatEffectDictionaryPool.Dispose();
    _statToEffectDictionaryPool.Dispose();
    _statIdToEffectDictionaryPool.Dispose();
    _effectDictionaryPool.Dispose();
}

} // namespace Game::Weapons
