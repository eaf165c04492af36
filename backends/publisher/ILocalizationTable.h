#pragma once

#include <string>
#include <string_view>

#include "kit/reactive/Observable.h"
#include "kit/reactive/Unit.h"

namespace backends {

// The SDK's localisation table: one row per text key, one column per
// language code ("EN", "FR", ...).
class ILocalizationTable {
public:
    virtual ~ILocalizationTable() = default;

    // false (and one logged error) for a language the table has no column
    // for; the current language then stays.
    virtual bool SetLanguage(std::string_view code) = 0;
    virtual const std::string& CurrentLanguage() const = 0;
    // The key's text in the current language, else in English, else the key
    // itself, which is logged when logMissing is set.
    virtual std::string Translate(std::string_view key, bool logMissing = true) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // Asks every text on screen to look its key up again.
    virtual void RetranslateAll() = 0;
    virtual kit::Observable<kit::Unit> Retranslated() const = 0;
};

} // namespace backends
