/*
 * Parses dotted version numbers, compares them part by part and picks the update action for a
 * client's version. Evaluate tries the force rule before the recommend rule, so the stronger one
 * wins when both apply.
 */
#include "backends/gameserver/UpdatePolicy.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace backends {
namespace {

std::optional<std::vector<uint64_t>> Parse(std::string_view text) {
    std::vector<uint64_t> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string_view part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // An empty part covers "", "1..2" and "1.2.". Nine digits at most keep the value below
        // 1,000,000,000, far from overflowing.
        if (part.empty() || part.size() > 9) {
            return std::nullopt;
        }
        uint64_t value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + static_cast<uint64_t>(c - '0');
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

} // namespace

std::optional<int> UpdatePolicy::CompareVersions(std::string_view a, std::string_view b) {
    auto left = Parse(a);
    auto right = Parse(b);
    if (!left || !right) {
        return std::nullopt;
    }
    const size_t n = std::max(left->size(), right->size());
    for (size_t i = 0; i < n; ++i) {
        // The shorter version is padded with zeros: "1.4" against "1.4.2" ties on 1 and 4, then 0
        // < 2 gives -1.
        uint64_t l = i < left->size() ? (*left)[i] : 0;
        uint64_t r = i < right->size() ? (*right)[i] : 0;
        if (l != r) {
            return l < r ? -1 : 1;
        }
    }
    return 0;
}

std::optional<UpdateCheckAction> UpdatePolicy::Evaluate(std::string_view version) const {
    if (!Parse(version)) {
        return std::nullopt;
    }
    if (!forceBelow.empty()) {
        auto c = CompareVersions(version, forceBelow);
        // Strictly below: a version equal to the limit is not forced. A limit that does not parse
        // yields no result, and the rule is passed over.
        if (c && *c < 0) {
            return UpdateCheckAction::FORCE;
        }
    }
    if (!recommendBelow.empty()) {
        auto c = CompareVersions(version, recommendBelow);
        if (c && *c < 0) {
            return UpdateCheckAction::RECOMMEND;
        }
    }
    return UpdateCheckAction::NONE;
}

} // namespace backends
