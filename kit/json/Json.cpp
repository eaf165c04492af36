/*
 * Logs a failed parse once, with its source and position, and returns the same text as the
 * result's single error.
 */
#include "kit/json/Json.h"

#include "kit/core/Log.h"

namespace kit {

JsonResult Json::ParseFailure(const JsonDocument& document, const JsonReadOptions& options) {
    std::string text = "JSON parse error";
    if (!options.source.empty()) {
        text += " in " + options.source;
    }
    text += " at " + document.Error().ToString();
    Log::Error(text);
    return JsonResult(false, 1, text);
}

} // namespace kit
