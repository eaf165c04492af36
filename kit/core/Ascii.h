#pragma once

#include <cstddef>
#include <string_view>

namespace kit::Ascii {

// Locale-free on purpose: names in saved files and configuration must compare
// the same on every device, whatever its language.
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToLower(a[i]) != ToLower(b[i])) {
            return false;
        }
    }
    return true;
}

constexpr bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) {
        return false;
    }
    for (size_t start = 0; start + part.size() <= text.size(); ++start) {
        if (EqualsIgnoringCase(text.substr(start, part.size()), part)) {
            return true;
        }
    }
    return false;
}

} // namespace kit::Ascii
