#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/battle/weapons/types/IStatData.h"
#include "game/battle/weapons/types/Stat.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

// The stat table of one blueprint over its one-byte stat-type enum. A
// subclass holds the serialized fields and says which of them are stats
// (PopulateStatDictionary); the maps are built from them on first use and
// kept, so the stats keep their addresses (effects are keyed on them) and a
// field changed after the first read is not seen.
//
// A copy rebuilds its own maps from its own fields on its first use.
//
// IStatData is a virtual base: a subclass also takes its kind's marker
// (IGunStatData, ...), which is an IStatData too, and both must be the one
// table.
template <class TType> class StatDataBase : public virtual IStatData {
    static_assert(std::is_enum_v<TType> && sizeof(TType) == 1, "stat types are one-byte enums");

public:
    using StatMap = kit::Dictionary<TType, Stat<TType>>;

    StatDataBase(const StatDataBase& other) : IStatData(other) {}
    StatDataBase& operator=(const StatDataBase& other) {
        if (this != &other) {
            _built = false;
            _statDictionary.Clear();
            _nameDictionary.Clear();
            _statsByName.Clear();
        }
        return *this;
    }

    std::vector<const IStat*> ReturnStats() const override {
        EnsureMaps();
        std::vector<const IStat*> stats;
        stats.reserve(_statDictionary.Count());
        for (const auto& entry : _statDictionary) {
            stats.push_back(&entry.Value);
        }
        return stats;
    }

    using IStatData::GetBaseValue;
    using IStatData::GetStat;

    bool GetStat(const std::string& statId, const IStat*& stat) const override {
        EnsureMaps();
        // Stats are mostly asked for by their exact names: one look-up.
        if (const Stat<TType>* const* named = _statsByName.Find(statId)) {
            stat = *named;
            return true;
        }
        const Stat<TType>* typed = nullptr;
        const bool found = Get(statId, typed);
        stat = typed;
        return found;
    }

    float GetBaseValue(TType type) const {
        const Stat<TType>* stat = nullptr;
        return Get(type, stat) ? stat->Value() : 0.0f;
    }

    // False when the subclass made no stat of that member.
    bool Get(TType type, const Stat<TType>*& stat) const {
        EnsureMaps();
        stat = _statDictionary.Find(type);
        return stat != nullptr;
    }
    bool Get(const std::string& statId, const Stat<TType>*& stat) const {
        TType type{};
        if (!TryParse(statId, type)) {
            stat = nullptr;
            return false;
        }
        return Get(type, stat);
    }

    // A member's exact name first; then the runtime's enum parse, which
    // ignores letter case and takes a member's number too.
    bool TryParse(const std::string& typeId, TType& type) const {
        EnsureMaps();
        if (const TType* named = _nameDictionary.Find(typeId)) {
            type = *named;
            return true;
        }
        const std::optional<uint64_t> parsed = kit::EnumOf<TType>().Parse(typeId);
        if (!parsed) {
            return false;
        }
        type = static_cast<TType>(static_cast<std::underlying_type_t<TType>>(*parsed));
        return true;
    }

protected:
    StatDataBase() = default;

    // The subclass's stats, from its serialized fields.
    virtual StatMap PopulateStatDictionary() const = 0;

private:
    void EnsureMaps() const {
        if (_built) {
            return;
        }
        _built = true;
        _statDictionary = PopulateStatDictionary();
        _statsByName = kit::Dictionary<std::string, const Stat<TType>*>(_statDictionary.Count());
        for (const auto& entry : _statDictionary) {
            _statsByName.TryAdd(entry.Value.Identifier(), &entry.Value);
        }
        const kit::EnumInfo& info = kit::EnumOf<TType>();
        _nameDictionary = kit::Dictionary<std::string, TType>(info.Entries().size());
        for (const kit::EnumInfo::Entry& entry : info.Entries()) {
            _nameDictionary.TryAdd(entry.name,
                                   static_cast<TType>(static_cast<std::underlying_type_t<TType>>(entry.bits)));
        }
    }

    mutable bool _built = false;
    mutable StatMap _statDictionary;
    mutable kit::Dictionary<std::string, TType> _nameDictionary;
    mutable kit::Dictionary<std::string, const Stat<TType>*> _statsByName;
};

} // namespace Game::Weapons
