#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "game/battle/weapons/stats/EffectData.h"
#include "game/battle/weapons/types/IContainStats.h"
#include "game/battle/weapons/types/IHaveStats.h"
#include "game/battle/weapons/types/IStatHandler.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/StatNames.h"
#include "game/core/pools/bases/DictionaryPool.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Weapons {

class OwnershipHandler;
class StatDataContainer;

// The effects laid on stats, and what a stat reads now. A stat's value is its
// base value (from the stat data of the blueprint an object names) plus the
// effects that apply: a Flat effect adds its value, a Percentage effect its
// value times the base. Nothing is rounded.
//
// Three kinds of effect, by what they are keyed on:
//   container-based  one owner, one blueprint's stat: every object of that
//                    blueprint whose root owner is that owner;
//   stat-based       one owner, one stat identifier across every blueprint;
//   item-based       one object's stat.
// In one table an effect identifier is unique: applying it again replaces it.
//
// Every lookup of a table, reads included, makes the missing levels (empty,
// from the pools), so that once an owner's stats were read, reading them
// again allocates nothing. Stat identifiers are names of stat-type members;
// each enum overload passes the member's name.
class StatHandler final : public IStatHandler, public kit::IDisposable {
public:
    using EffectTable = kit::Dictionary<std::string, EffectData>;

    explicit StatHandler(kit::DiContainer& container);
    StatHandler(OwnershipHandler& ownershipHandler, StatDataContainer& statDataContainer);
    ~StatHandler() override;
    StatHandler(const StatHandler&) = delete;
    StatHandler& operator=(const StatHandler&) = delete;

    // The object's stat with its root owner's container- and stat-based
    // effects and its own item-based ones; the base value alone when it has
    // no owner; 0 when its blueprint or the stat is unknown.
    float GetValueFor(const IHaveStats& object, const std::string& statId) override;
    // The blueprint's stat with the owner's container- and stat-based
    // effects; 0 when the blueprint lacks the stat. Needs no ownership record.
    float GetValueFor(const OwnerRef& owner, const IContainStats& container, const std::string& statId);

    // Always true; the stat identifier is not checked.
    bool ApplyStatBasedEffect(const OwnerRef& owner, const std::string& statId, const std::string& effectId,
                              float changeValue);
    bool ApplyStatBasedEffect(const OwnerRef& owner, const std::string& statId, const EffectData& effect);
    // False when the blueprint lacks the stat.
    bool ApplyContainerBasedEffect(const OwnerRef& owner, const IContainStats& container, const std::string& statId,
                                   const std::string& effectId, float changeValue);
    bool ApplyContainerBasedEffect(const OwnerRef& owner, const IContainStats& container, const std::string& statId,
                                   const EffectData& effect);
    // For the object's root owner and blueprint; false when either is missing.
    bool ApplyContainerBasedEffect(const IHaveStats& object, const std::string& statId, const std::string& effectId,
                                   float changeValue);
    bool ApplyContainerBasedEffect(const IHaveStats& object, const std::string& statId, const EffectData& effect);
    // False when the object's stat is not found.
    bool ApplyItemBasedEffect(const IHaveStats& object, const std::string& statId, const EffectData& effect);

    void RemoveItemBasedEffect(const IHaveStats& object, const std::string& statId, const std::string& effectId);
    void RemoveEffect(const OwnerRef& owner, const IContainStats& container, const std::string& statId,
                      const std::string& effectId);
    void RemoveEffect(const IHaveStats& object, const std::string& statId, const std::string& effectId);

    // A copy of the owner's container-based effects on that stat; false when
    // the blueprint lacks the stat.
    bool ReturnActiveEffects(const OwnerRef& owner, const IContainStats& container, const std::string& statId,
                             EffectTable& effects);
    // Drops the owner's container-based effects on one stat.
    void RemoveActiveEffects(const OwnerRef& owner, const IContainStats& container, const std::string& statId);
    void RemoveActiveEffects(const OwnerRef& owner, const IContainStats& container, const IStat& stat);
    // Drops all container-based effects of the owner; its stat-based and
    // item-based effects stay.
    void RemoveAllActiveEffects(const OwnerRef& owner);
    // Drops the owner's container-based effects on one blueprint.
    void RemoveAllActiveEffects(const OwnerRef& owner, const IContainStats& container);

    bool TryGetStatContainer(const IHaveStats& object, const IContainStats*& container) const;
    bool TryGetStat(const IHaveStats& object, const std::string& statId, const IStat*& stat) const;

    // The live tables, made when missing.
    bool TryGetStatBasedEffectDict(const OwnerRef& owner, const std::string& statId, EffectTable*& effects);
    bool TryGetContainerBasedEffectDict(const OwnerRef& owner, const IContainStats& container,
                                        const std::string& statId, EffectTable*& effects);
    bool TryGetItemBasedEffectDict(const IHaveStats& object, const std::string& statId, EffectTable*& effects);

    // Empties the container- and stat-based tables and disposes the pools;
    // the item-based table is left as it is.
    void Dispose() override;

    // The enum forms.
    template <class T>
    requires std::is_enum_v<T>
    float GetValueFor(const IHaveStats& object, T stat) { return GetValueFor(object, StatNames::Of(stat)); }
    template <class T>
    requires std::is_enum_v<T>
    float GetValueFor(const OwnerRef& owner, const IContainStats& container, T stat) {
        return GetValueFor(owner, container, StatNames::Of(stat));
    }
    template <class T, class... Rest>
    requires std::is_enum_v<T>
    bool ApplyStatBasedEffect(const OwnerRef& owner, T stat, Rest&&... effect) {
        return ApplyStatBasedEffect(owner, StatNames::Of(stat), std::forward<Rest>(effect)...);
    }
    template <class T, class... Rest>
    requires std::is_enum_v<T>
    bool ApplyContainerBasedEffect(const OwnerRef& owner, const IContainStats& container, T stat, Rest&&... effect) {
        return ApplyContainerBasedEffect(owner, container, StatNames::Of(stat), std::forward<Rest>(effect)...);
    }
    template <class T, class... Rest>
    requires std::is_enum_v<T>
    bool ApplyContainerBasedEffect(const IHaveStats& object, T stat, Rest&&... effect) {
        return ApplyContainerBasedEffect(object, StatNames::Of(stat), std::forward<Rest>(effect)...);
    }
    template <class T>
    requires std::is_enum_v<T>
    bool ApplyItemBasedEffect(const IHaveStats& object, T stat, const EffectData& effect) {
        return ApplyItemBasedEffect(object, StatNames::Of(stat), effect);
    }
    template <class T>
    requires std::is_enum_v<T>
    void RemoveItemBasedEffect(const IHaveStats& object, T stat, const std::string& effectId) {
        RemoveItemBasedEffect(object, StatNames::Of(stat), effectId);
    }
    template <class T>
    requires std::is_enum_v<T>
    void RemoveEffect(const OwnerRef& owner, const IContainStats& container, T stat, const std::string& effectId) {
        RemoveEffect(owner, container, StatNames::Of(stat), effectId);
    }
    template <class T>
    requires std::is_enum_v<T>
    void RemoveEffect(const IHaveStats& object, T stat, const std::string& effectId) {
        RemoveEffect(object, StatNames::Of(stat), effectId);
    }
    template <class T>
    requires std::is_enum_v<T>
    bool ReturnActiveEffects(const OwnerRef& owner, const IContainStats& container, T stat, EffectTable& effects) {
        return ReturnActiveEffects(owner, container, StatNames::Of(stat), effects);
    }
    template <class T>
    requires std::is_enum_v<T>
    void RemoveActiveEffects(const OwnerRef& owner, const IContainStats& container, T stat) {
        RemoveActiveEffects(owner, container, StatNames::Of(stat));
    }
    template <class T>
    requires std::is_enum_v<T>
    bool TryGetStat(const IHaveStats& object, T stat, const IStat*& found) const {
        return TryGetStat(object, StatNames::Of(stat), found);
    }

private:
    using EffectTablePtr = std::shared_ptr<EffectTable>;
    using StatEffects = kit::Dictionary<const IStat*, EffectTablePtr, AddressHash>;
    using StatEffectsPtr = std::shared_ptr<StatEffects>;
    using ContainerEffects = kit::Dictionary<const IContainStats*, StatEffectsPtr, AddressHash>;
    using ContainerEffectsPtr = std::shared_ptr<ContainerEffects>;
    using StatIdEffects = kit::Dictionary<std::string, EffectTablePtr>;
    using StatIdEffectsPtr = std::shared_ptr<StatIdEffects>;

    EffectTable& ContainerTable(const OwnerRef& owner, const IContainStats& container, const IStat& stat);
    EffectTable& StatTable(const OwnerRef& owner, const std::string& statId);
    EffectTable& ItemTable(const IHaveStats& object, const IStat& stat);
    bool FindStat(const IContainStats& container, const std::string& statId, const IStat*& stat) const;
    // The object's root owner and blueprint; false when either is missing.
    bool FindOwnerAndContainer(const IHaveStats& object, const OwnerRef*& owner, const IContainStats*& container) const;

    OwnershipHandler* _ownershipHandler;
    StatDataContainer* _statDataContainer;
    kit::Dictionary<OwnerRef, ContainerEffectsPtr, OwnerRefHash> _activeContainerEffectsDictionary{64};
    kit::Dictionary<OwnerRef, StatIdEffectsPtr, OwnerRefHash> _activeStatEffectsDictionary{64};
    kit::Dictionary<const IHaveStats*, StatEffectsPtr, AddressHash> _activeItemEffectsDictionary{32};
    PoolingSystem::source::Bases::DictionaryPool<const IContainStats*, StatEffectsPtr, AddressHash>
        _idToStatEffectDictionaryPool;
    PoolingSystem::source::Bases::DictionaryPool<const IStat*, EffectTablePtr, AddressHash> _statToEffectDictionaryPool;
    PoolingSystem::source::Bases::DictionaryPool<std::string, EffectTablePtr> _statIdToEffectDictionaryPool;
    PoolingSystem::source::Bases::DictionaryPool<std::string, EffectData> _effectDictionaryPool;
};

} // namespace Game::Weapons
