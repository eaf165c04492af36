#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace kit {

// The names of an enum's values, for JSON and for parsing texts. Values are
// kept as 64-bit patterns (signed values sign-extended) so that one
// non-template class serves every enum.
class EnumInfo {
public:
    struct Entry {
        uint64_t bits = 0;
        std::string name;
    };

    explicit EnumInfo(std::type_index cppType, bool isSigned, int64_t min, uint64_t max);
    EnumInfo(const EnumInfo&) = delete;
    EnumInfo& operator=(const EnumInfo&) = delete;

    const std::string& FullName() const { return _fullName; }
    std::type_index CppType() const { return _cppType; }
    bool IsSigned() const { return _isSigned; }
    // Flag sets are written as "A, B" when no single name matches.
    bool IsFlags() const { return _isFlags; }
    bool HasNames() const { return !_entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    // The first declared name of the value, or null.
    const std::string* NameOf(uint64_t bits) const;
    // The name, or for flag sets the list of names ("A, B"); none when the
    // value has no name.
    std::optional<std::string> NameText(uint64_t bits) const;
    // NameText, or the number.
    std::string ToText(uint64_t bits) const;
    // A name (exact first, then in any letter case), a comma-separated list
    // of names for flag sets, or a number in the underlying type's range.
    std::optional<uint64_t> Parse(std::string_view text) const;
    // Whether a whole number fits the underlying type.
    bool InRange(int64_t value) const { return value >= _min && (value < 0 || static_cast<uint64_t>(value) <= _max); }
    bool InRange(uint64_t value) const { return value <= _max; }

    struct Edit {
        EnumInfo& info;
        void SetFullName(std::string_view name) { info._fullName = std::string(name); }
        void SetFlags() { info._isFlags = true; }
        void Add(uint64_t bits, std::string_view name) { info._entries.push_back({bits, std::string(name)}); }
    };

private:
    std::optional<uint64_t> ParseOne(std::string_view text) const;
    std::string NumberText(uint64_t bits) const;

    std::type_index _cppType;
    bool _isSigned;
    int64_t _min;
    uint64_t _max;
    std::string _fullName;
    bool _isFlags = false;
    std::vector<Entry> _entries;
};

} // namespace kit
