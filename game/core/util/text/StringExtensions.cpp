/*
 * Shortens numbers with a unit suffix and splits joined words at their capitals. A number picks
 * its suffix before it is rounded, so rounding never moves it on to the next one.
 */
#include "game/core/util/text/StringExtensions.h"

#include <cmath>
#include <stdexcept>

#include "kit/dotnet/Math.h"
#include "kit/dotnet/NumberFormat.h"

namespace Game::Core {
namespace {

// Indexed by the power of 1000: 3 is B, 12 is Und. The loop in ReturnWithUnit starts at the last
// index, and a float could not hold 1000^13.
constexpr const char* Suffixes[] = {"", "K", "M", "B", "T", "Qdt", "Qnt", "Sxt", "Spt", "Oct", "Nt", "Dc", "Und"};

std::string FormatRounded(double value, int digits) {
    // "R"-free general format: no group separators, no trailing zeros.
    return kit::NumberFormat::Format(kit::Math::Round(value, digits, kit::MidpointRounding::ToEven));
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

std::string StringExtensions::ReturnWithUnit(double target, int digits) {
    if (digits < 0 || digits > 15) {
        throw std::out_of_range("digits: Rounding digits must be between 0 and 15, inclusive.");
    }
    for (int k = 12; k >= 1; --k) {
        const float power = static_cast<float>(std::pow(1000.0, k));
        const double scaled = target / static_cast<double>(power);
        // Negative numbers and NaN never pass this test, so they fall through to the form without
        // a suffix.
        if (scaled >= 1.0) {
            return FormatRounded(scaled, digits) + Suffixes[k];
        }
    }
    return FormatRounded(target, digits);
}

std::string StringExtensions::AddSpaces(std::string_view target) {
    std::string result(target);
    if (target.size() < 2) {
        return result;
    }
    size_t inserted = 0;
    for (size_t i = 1; i < target.size(); ++i) {
        const char c = target[i];
        if (c >= 'A' && c <= 'Z' && !IsAsciiSpace(target[i - 1])) {
            // Each space already added shifts the target by one: in "ABC" the spaces go in at 1
            // and at 2 + 1 = 3.
            result.insert(i + inserted, 1, ' ');
            ++inserted;
        }
    }
    return result;
}

} // namespace Game::Core
