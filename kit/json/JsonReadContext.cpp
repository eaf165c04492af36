/*
 * Builds the error lines of a JSON read from the document's name and a stack of entered keys and
 * indexes, and counts them whether or not they are logged. Leave may follow only an Enter that
 * returned true: a refused Enter pushes nothing, so leaving it would drop the parent's step.
 */
#include "kit/json/JsonReadContext.h"

#include "kit/core/Log.h"

namespace kit {

JsonReadContext::JsonReadContext(std::string source, bool replaceMaps)
    : _source(std::move(source)), _replaceMaps(replaceMaps) {
    _path.reserve(16);
}

void JsonReadContext::Error(std::string_view message) {
    std::string text = "JSON error";
    if (!_source.empty()) {
        text += " in ";
        text += _source;
    }
    text += " at ";
    text += Path();
    text += ": ";
    text += message;
    if (_errorCount == 0) {
        _firstError = text;
    }
    ++_errorCount;
    if (_logErrors) {
        Log::Error(text);
    }
}

bool JsonReadContext::CheckDepth() {
    if (_path.size() < MaxDepth) {
        return true;
    }
    // The flag lasts as long as the context, so a second branch that is too deep is refused
    // without another error.
    if (!_depthReported) {
        Error("nested deeper than " + std::to_string(MaxDepth) + " levels; the rest is skipped");
        _depthReported = true;
    }
    return false;
}

bool JsonReadContext::Enter(std::string_view key) {
    if (!CheckDepth()) {
        return false;
    }
    // Stores a view of the key, so its characters must outlive the step.
    _path.push_back({key, 0, false});
    return true;
}

bool JsonReadContext::Enter(size_t index) {
    if (!CheckDepth()) {
        return false;
    }
    _path.push_back({{}, index, true});
    return true;
}

void JsonReadContext::Leave() {
    if (!_path.empty()) {
        _path.pop_back();
    }
}

std::string JsonReadContext::Path() const {
    std::string path = "$";
    for (const auto& step : _path) {
        if (step.isIndex) {
            path += '[';
            path += std::to_string(step.index);
            path += ']';
        } else {
            path += '.';
            path += step.key;
        }
    }
    return path;
}

} // namespace kit
