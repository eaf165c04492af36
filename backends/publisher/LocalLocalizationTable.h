#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backends/publisher/ILocalizationTable.h"
#include "kit/reactive/Subject.h"

namespace backends {

// The local SDK's localisation table, one JSON object of key → text per
// language ("Localization/EN.json" among the shipped resources). A key missing
// from a language falls back to its English text. Language codes are compared
// ignoring case and reported in upper case. The table starts in English, or in
// its first language when it has no English.
class LocalLocalizationTable final : public ILocalizationTable {
public:
    static constexpr const char* FallbackLanguage = "EN";

    // Adds (or replaces) one language. A text that is not a JSON object of
    // strings is logged; a damaged file adds nothing, a value that is not a
    // string is left out.
    void AddLanguage(std::string_view code, std::string_view jsonText, std::string_view source);
    std::vector<std::string> Languages() const;

    bool SetLanguage(std::string_view code) override;
    const std::string& CurrentLanguage() const override { return _current; }
    std::string Translate(std::string_view key, bool logMissing = true) const override;
    bool HasKey(std::string_view key) const override;
    void RetranslateAll() override { _retranslated.OnNext(kit::Unit{}); }
    kit::Observable<kit::Unit> Retranslated() const override { return _retranslated.AsObservable(); }

private:
    using Column = std::map<std::string, std::string, std::less<>>;
    const std::string* Cell(const std::string& language, std::string_view key) const;

    std::map<std::string, Column, std::less<>> _columns;
    std::string _current;
    bool _chosen = false;
    kit::Subject<kit::Unit> _retranslated;
};

} // namespace backends
