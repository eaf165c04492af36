#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kit/dotnet/StringFormat.h"

namespace backends {
class ILocalizationTable;
}

namespace Game::Core {

// The one lookup of shown texts by key, callable from anywhere on the main
// thread once the publisher SDK's localisation table is known (LocaManager
// hands it over when the project container injects it; tests may hand in a
// table of their own). The table is the running engine's, so two engines in
// one process never share one.
class LocaHelper {
public:
    // The text in the current language when the table has the key, else the
    // key itself (nothing logged: a missing translation shows its key).
    static std::string GetText(std::string_view key);
    // GetText(key) formatted with the arguments ("{0}", "{1}", ...). A text
    // whose placeholders are broken, or that asks for more arguments than it
    // is given, comes back unformatted with one logged error naming the key:
    // a translation must never take the screen that shows it down.
    template <class... Args> static std::string GetText(std::string_view key, const Args&... values) {
        const kit::FormatArg list[] = {kit::FormatArg(values)..., kit::FormatArg()};
        return Format(key, GetText(key), list, sizeof...(Args));
    }
    static bool HasKey(std::string_view key);

    // Store prices come formatted by the SDK, in signs the game's fonts may
    // not draw: the first listed sign found in the text is replaced wherever
    // it occurs ("199 ₽" becomes "199 RUB "). No text gives the empty text.
    static std::string RemapCurrencyIcon(std::optional<std::string_view> text);

    // (title, body) of the purchase results, asked of the table directly, so
    // a missing key is logged by the table.
    static std::pair<std::string, std::string> GetPurchaseSuccessTexts();
    static std::pair<std::string, std::string> GetPurchaseFailureTexts();

    // The running engine's table; null hands none (texts show their keys).
    static void UseTable(backends::ILocalizationTable* table);
    static backends::ILocalizationTable* Table();

private:
    static std::string Format(std::string_view key, const std::string& text, const kit::FormatArg* args,
                              size_t count);
};

} // namespace Game::Core
