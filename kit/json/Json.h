#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kit/json/JsonCodec.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonValue.h"
#include "kit/json/JsonWriter.h"

namespace kit {

struct JsonWriteOptions {
    bool indented = false;
};

struct JsonReadOptions {
    // Names the document in logged errors ("CurrencyData", a file name).
    std::string source;
    // Maps keep entries the text does not mention unless this is set (the
    // difference between filling in saved data and replacing a configured
    // table). Lists are always replaced.
    bool replaceMaps = false;
};

// How a read went. Parsed() is false when the text was not JSON at all; then
// nothing was changed. Ok() also needs every value to have been accepted;
// refused values were logged one by one and kept their old contents.
class JsonResult {
public:
    JsonResult() = default;
    JsonResult(bool parsed, size_t errorCount, std::string firstError)
        : _parsed(parsed), _errorCount(errorCount), _firstError(std::move(firstError)) {}

    bool Parsed() const { return _parsed; }
    bool Ok() const { return _parsed && _errorCount == 0; }
    explicit operator bool() const { return Ok(); }
    size_t ErrorCount() const { return _errorCount; }
    const std::string& FirstError() const { return _firstError; }

private:
    bool _parsed = false;
    size_t _errorCount = 0;
    std::string _firstError;
};

// The JSON mapping's front door: any value JsonCodec maps (described
// classes, containers, numbers...) to and from text.
//
//     std::string text = kit::Json::Serialize(currencyData);
//     kit::JsonResult result = kit::Json::Populate(text, currencyData, {"CurrencyData"});
class Json {
public:
    // Writing takes a mutable object because before-write hooks may tidy it.
    template <class T>
    static std::string Serialize(T& value, const JsonWriteOptions& options = {}) {
        JsonWriter writer(options.indented);
        JsonCodec::Write(writer, value);
        return writer.Take();
    }
    // A const object is copied first, so that its hooks have something to tidy.
    template <class T>
    static std::string Serialize(const T& value, const JsonWriteOptions& options = {}) {
        static_assert(std::is_copy_constructible_v<T>, "pass a mutable object: before-write hooks may change it");
        T copy = value;
        return Serialize(copy, options);
    }

    // Reads text into an existing value: members the text leaves out keep
    // their values, reactive values keep their identity. Damaged text is one
    // logged error with its position, and the value is not touched.
    template <class T>
    static JsonResult Populate(std::string_view text, T& target, const JsonReadOptions& options = {}) {
        JsonDocument document = JsonDocument::Parse(text);
        if (!document.Ok()) {
            return ParseFailure(document, options);
        }
        return Populate(document.Root(), target, options);
    }
    template <class T>
    static JsonResult Populate(const JsonValue& value, T& target, const JsonReadOptions& options = {}) {
        JsonReadContext ctx(options.source, options.replaceMaps);
        JsonCodec::Read(value, target, ctx);
        return JsonResult(true, ctx.ErrorCount(), ctx.FirstError());
    }

    // The array wrapper {"Items": [...]} of the engine's JSON utility.
    template <class T>
    static std::string SerializeItems(std::vector<T>& items, bool prettyPrint = false) {
        JsonWriter writer(prettyPrint);
        writer.BeginObject();
        writer.Key("Items");
        JsonCodec::Write(writer, items);
        writer.EndObject();
        return writer.Take();
    }
    // Replaces items with the wrapper's array; a text without "Items" is an
    // error and leaves items as they were.
    template <class T>
    static JsonResult PopulateItems(std::string_view text, std::vector<T>& items, const JsonReadOptions& options = {}) {
        JsonDocument document = JsonDocument::Parse(text);
        if (!document.Ok()) {
            return ParseFailure(document, options);
        }
        JsonReadContext ctx(options.source, options.replaceMaps);
        JsonValue array = document.Root().FindExact("Items");
        if (!array) {
            ctx.Error("no \"Items\" array");
        } else {
            JsonPathScope scope(ctx, std::string_view("Items"));
            JsonCodec::Read(array, items, ctx);
        }
        return JsonResult(true, ctx.ErrorCount(), ctx.FirstError());
    }

private:
    static JsonResult ParseFailure(const JsonDocument& document, const JsonReadOptions& options);
};

} // namespace kit
