/*
 * Converts enum values to text and back over a list of 64-bit patterns and names. Writing tries an
 * exact name, then for flag sets a list of names, then the number. Parsing splits a flag list at
 * its commas and resolves each part as a name or a number. Both searches walk the entries in the
 * order they were added, so among equal candidates the earliest wins.
 */
#include "kit/reflect/EnumInfo.h"

#include <charconv>

#include "kit/core/Ascii.h"

namespace kit {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

EnumInfo::EnumInfo(std::type_index cppType, bool isSigned, int64_t min, uint64_t max)
    : _cppType(cppType), _isSigned(isSigned), _min(min), _max(max) {}

const std::string* EnumInfo::NameOf(uint64_t bits) const {
    for (const auto& entry : _entries) {
        if (entry.bits == bits) {
            return &entry.name;
        }
    }
    return nullptr;
}

// The sign matters only here: a stored -1 has all 64 bits set and would otherwise print as
// 18446744073709551615.
std::string EnumInfo::NumberText(uint64_t bits) const {
    return _isSigned ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
}

std::string EnumInfo::ToText(uint64_t bits) const {
    if (auto text = NameText(bits)) {
        return *text;
    }
    return NumberText(bits);
}

std::optional<std::string> EnumInfo::NameText(uint64_t bits) const {
    if (const std::string* name = NameOf(bits)) {
        return *name;
    }
    if (_isFlags && bits != 0) {
        std::string text;
        uint64_t covered = 0;
        for (const auto& entry : _entries) {
            // An entry joins only if all its bits are set in the value and it adds a bit not yet
            // covered, so a second name for a covered bit is not listed. With A=1 and B=2, the
            // value 3 gives "A, B".
            if (entry.bits != 0 && (bits & entry.bits) == entry.bits && (covered & entry.bits) != entry.bits) {
                if (!text.empty()) {
                    text += ", ";
                }
                text += entry.name;
                covered |= entry.bits;
            }
        }
        // A leftover bit voids the whole list: with A=1 and B=2, the value 5 covers only 1, so
        // ToText falls back to "5".
        if (covered == bits) {
            return text;
        }
    }
    return std::nullopt;
}

std::optional<uint64_t> EnumInfo::ParseOne(std::string_view text) const {
    text = Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    for (const auto& entry : _entries) {
        if (entry.name == text) {
            return entry.bits;
        }
    }
    // A separate second pass, so an exact match further down the list beats an earlier one that
    // differs only in case.
    for (const auto& entry : _entries) {
        if (kit::Ascii::EqualsIgnoringCase(entry.name, text)) {
            return entry.bits;
        }
    }
    const char* end = text.data() + text.size();
    // Negative numbers need the signed parse, since from_chars takes no minus sign for an unsigned
    // type. The end check refuses trailing text such as "-1x".
    if (text.front() == '-') {
        int64_t value = 0;
        auto r = std::from_chars(text.data(), end, value);
        if (r.ec == std::errc() && r.ptr == end && InRange(value)) {
            return static_cast<uint64_t>(value);
        }
        return std::nullopt;
    }
    uint64_t value = 0;
    auto r = std::from_chars(text.data(), end, value);
    if (r.ec == std::errc() && r.ptr == end && InRange(value)) {
        return value;
    }
    return std::nullopt;
}

std::optional<uint64_t> EnumInfo::Parse(std::string_view text) const {
    if (text.find(',') == std::string_view::npos) {
        return ParseOne(text);
    }
    if (!_isFlags) {
        return std::nullopt;
    }
    uint64_t bits = 0;
    while (true) {
        size_t comma = text.find(',');
        auto part = ParseOne(text.substr(0, comma));
        // One bad part fails the whole list, and an empty one counts as bad, so "A,,B" and "A,"
        // give none.
        if (!part) {
            return std::nullopt;
        }
        bits |= *part;
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return bits;
}

} // namespace kit
