/*
 * Answers text lookups from the localisation table held by the running engine's main loop.
 * UseTable stores the table in a loop service, and the lookups fetch it from there, reporting its
 * absence once. GetText falls back to the key, and Format falls back to the unformatted text, so a
 * caller gets something to show either way. The purchase pairs skip the key check and ask the
 * table directly, and RemapCurrencyIcon works on its argument alone, without a table.
 */
#include "game/core/services/loca/LocaHelper.h"

#include <array>

#include "backends/publisher/ILocalizationTable.h"
#include "game/core/services/loca/LocaConstants.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace Game::Core {
namespace {

// State kept per main loop instead of in a global, so each engine has its own table and its own
// report flag. The table is a borrowed pointer: whoever handed it over must clear it before
// destroying it, as ~LocaManager does.
class LocaTableSlot final : public kit::LoopService {
public:
    explicit LocaTableSlot(kit::MainLoop&) {}

    backends::ILocalizationTable* table = nullptr;
    bool reportedMissing = false;
};

LocaTableSlot& Slot() {
    return kit::MainLoop::Require().Service<LocaTableSlot>();
}

// The flag is set before logging, so repeated lookups without a table add one error, not one per
// text.
backends::ILocalizationTable* TableOrReport() {
    LocaTableSlot& slot = Slot();
    if (!slot.table && !slot.reportedMissing) {
        slot.reportedMissing = true;
        kit::Log::Error("[Loca] No localisation table yet: texts show their keys");
    }
    return slot.table;
}

struct CurrencySign {
    std::string_view sign;
    std::string_view replacement;
};
// Order matters once there are several entries, because RemapCurrencyIcon stops after the first
// sign it finds. The trailing space keeps the letters apart from a number that follows: "₽1"
// becomes "RUB 1".
constexpr std::array<CurrencySign, 1> CurrencySigns = {{{"\u20BD", "RUB "}}};

// No HasKey check here, unlike GetText: a missing key has to reach the table for the table to log
// it.
std::pair<std::string, std::string> TranslatedPair(const char* titleKey, const char* bodyKey) {
    backends::ILocalizationTable* table = TableOrReport();
    if (!table) {
        return {titleKey, bodyKey};
    }
    return {table->Translate(titleKey, true), table->Translate(bodyKey, true)};
}

} // namespace

void LocaHelper::UseTable(backends::ILocalizationTable* table) {
    LocaTableSlot& slot = Slot();
    slot.table = table;
    // Cleared on every change, so a table that goes away later is reported again.
    slot.reportedMissing = false;
}

backends::ILocalizationTable* LocaHelper::Table() {
    return Slot().table;
}

std::string LocaHelper::GetText(std::string_view key) {
    backends::ILocalizationTable* table = TableOrReport();
    if (!table || !table->HasKey(key)) {
        return std::string(key);
    }
    return table->Translate(key, true);
}

bool LocaHelper::HasKey(std::string_view key) {
    backends::ILocalizationTable* table = TableOrReport();
    return table && table->HasKey(key);
}

// The count leaves out the empty FormatArg that the template appends to its list, so a text asking
// for {1} with one value fails instead of reading that filler.
std::string LocaHelper::Format(std::string_view key, const std::string& text, const kit::FormatArg* args,
                               size_t count) {
    std::string formatted;
    std::string reason;
    if (kit::StringFormat::TryFormatList(text, args, count, formatted, &reason)) {
        return formatted;
    }
    kit::Log::Error("[Loca] The text of \"" + std::string(key) + "\" does not format (" + reason +
                    "); shown unformatted: \"" + text + "\"");
    return text;
}

std::string LocaHelper::RemapCurrencyIcon(std::optional<std::string_view> text) {
    if (!text) {
        return {};
    }
    std::string result(*text);
    for (const CurrencySign& entry : CurrencySigns) {
        if (result.find(entry.sign) == std::string::npos) {
            continue;
        }
        // The search resumes behind the inserted letters, so replaced text is not scanned again.
        for (size_t at = result.find(entry.sign); at != std::string::npos;
             at = result.find(entry.sign, at + entry.replacement.size())) {
            result.replace(at, entry.sign.size(), entry.replacement);
        }
        break;
    }
    return result;
}

std::pair<std::string, std::string> LocaHelper::GetPurchaseSuccessTexts() {
    return TranslatedPair(LocaConstants::ShopPurchaseCompleteSuccessTitle,
                          LocaConstants::ShopPurchaseCompleteSuccessContent);
}

std::pair<std::string, std::string> LocaHelper::GetPurchaseFailureTexts() {
    return TranslatedPair(LocaConstants::ShopPurchaseCompleteFailTitle, LocaConstants::ShopPurchaseCompleteFailContent);
}

} // namespace Game::Core
