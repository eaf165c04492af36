/*
 * Holds one column of texts per upper-case language code and answers a lookup from the current
 * column, then from the English one, then with the key itself. AddLanguage fills the columns and
 * picks a starting language until SetLanguage succeeds once; after that, loading more files leaves
 * the choice alone. SetLanguage only switches the column: RetranslateAll has to be called for
 * subscribers to hear of it.
 */
#include "backends/publisher/LocalLocalizationTable.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"

namespace backends {
namespace {

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // toupper is undefined for negative values other than EOF, so the char has to pass through
        // unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

} // namespace

void LocalLocalizationTable::AddLanguage(std::string_view code, std::string_view jsonText, std::string_view source) {
    kit::JsonDocument document = kit::JsonDocument::Parse(jsonText);
    if (!document.Ok()) {
        kit::Log::Error("Localization: " + std::string(source) + " is not valid JSON (" + document.Error().ToString() +
                        "); language " + Upper(code) + " left out");
        return;
    }
    const nlohmann::ordered_json& root = *document.Root().Raw();
    if (!root.is_object()) {
        kit::Log::Error("Localization: " + std::string(source) + " is not a JSON object; language " + Upper(code) +
                        " left out");
        return;
    }
    Column column;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            kit::Log::Error("Localization: \"" + key + "\" in " + std::string(source) + " is not a text; left out");
            continue;
        }
        column[key] = value.get<std::string>();
    }
    const std::string language = Upper(code);
    // Replaces the whole column, so keys that only an earlier file for this language had are gone.
    _columns[language] = std::move(column);
    // With FR loaded before EN, FR is current at first and EN then takes over; a DE after that
    // changes nothing.
    if (!_chosen && (_current.empty() || language == FallbackLanguage)) {
        _current = language;
    }
}

std::vector<std::string> LocalLocalizationTable::Languages() const {
    std::vector<std::string> codes;
    for (const auto& [code, column] : _columns) {
        codes.push_back(code);
    }
    return codes;
}

bool LocalLocalizationTable::SetLanguage(std::string_view code) {
    const std::string language = Upper(code);
    // Checked before anything is written, so a refused code also leaves the default choice open to
    // later files.
    if (!_columns.count(language)) {
        kit::Log::Error("Localization: no texts for language \"" + std::string(code) + "\"; staying with " +
                        (_current.empty() ? std::string("none") : _current));
        return false;
    }
    _current = language;
    _chosen = true;
    return true;
}

const std::string* LocalLocalizationTable::Cell(const std::string& language, std::string_view key) const {
    auto column = _columns.find(language);
    if (column == _columns.end()) {
        return nullptr;
    }
    auto cell = column->second.find(key);
    // The pointer goes into the map and holds only until this language is added again.
    return cell == column->second.end() ? nullptr : &cell->second;
}

std::string LocalLocalizationTable::Translate(std::string_view key, bool logMissing) const {
    if (const std::string* text = Cell(_current, key)) {
        return *text;
    }
    if (const std::string* text = Cell(FallbackLanguage, key)) {
        return *text;
    }
    if (logMissing) {
        kit::Log::Error("Localization: no text for key \"" + std::string(key) + "\" (" + _current + ")");
    }
    return std::string(key);
}

bool LocalLocalizationTable::HasKey(std::string_view key) const {
    for (const auto& [code, column] : _columns) {
        if (column.count(key)) {
            return true;
        }
    }
    return false;
}

} // namespace backends
