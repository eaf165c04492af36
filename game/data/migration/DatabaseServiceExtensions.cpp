#include "game/data/migration/DatabaseServiceExtensions.h"

#include <charconv>

#include "game/data/storage/DataBaseService.h"

namespace Game::Data {

int64_t DatabaseServiceExtensions::GetLongFromString(Pellan::Morsk::DB::DataBaseService& db, std::string_view key,
                                                     int64_t defaultValue) {
    return ParseLong(db.GetString(key)).value_or(defaultValue);
}

void DatabaseServiceExtensions::SaveLongToString(Pellan::Morsk::DB::DataBaseService& db, std::string_view key,
                                                 int64_t value) {
    db.SetString(key, std::to_string(value));
}

std::optional<int64_t> DatabaseServiceExtensions::ParseLong(std::string_view text) {
    // The runtime's parse allows white space around the number and a plus sign.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int64_t DatabaseServiceExtensions::Widen(int32_t value) {
    if (value >= 0) {
        return value;
    }
    // 4294967295, not 4294967296: the old game continued the count as
    // int.MaxValue + (v - int.MinValue), so -1 arrives as 4294967294. Saves
    // that went through that conversion already hold those numbers, and a
    // player must see the same balance whichever version widened it.
    return int64_t{value} + 4294967295LL;
}

} // namespace Game::Data
