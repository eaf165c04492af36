#include "kit/json/JsonDocument.h"

#include <nlohmann/json.hpp>

#include "kit/dotnet/InvariantParse.h"

namespace kit {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Only consulted after the real parse has failed, to learn where and why;
// a good document is parsed once.
struct ErrorFinder : nlohmann::json_sax<OrderedJson> {
    size_t position = 0;
    std::string message;
    bool found = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
        position = pos;
        message = ex.what();
        found = true;
        return false;
    }
};

// Builds the document as the library does, but reads every decimal number
// with the runtime's parser: the serializer that wrote and reads the game's
// files lands one unit off the nearest double for about one long decimal in
// fifty, and a value read here must be the value the game always had.
struct RuntimeNumbers {
    nlohmann::detail::json_sax_dom_parser<OrderedJson> dom;
    explicit RuntimeNumbers(OrderedJson& root) : dom(root, false) {}

    bool null() { return dom.null(); }
    bool boolean(bool value) { return dom.boolean(value); }
    bool number_integer(OrderedJson::number_integer_t value) { return dom.number_integer(value); }
    bool number_unsigned(OrderedJson::number_unsigned_t value) { return dom.number_unsigned(value); }
    bool number_float(OrderedJson::number_float_t value, const OrderedJson::string_t& text) {
        double runtime = 0.0;
        if (InvariantParse::TryParse(text, runtime)) {
            value = runtime;
        }
        return dom.number_float(value, text);
    }
    bool string(OrderedJson::string_t& value) { return dom.string(value); }
    bool binary(OrderedJson::binary_t& value) { return dom.binary(value); }
    bool start_object(std::size_t size) { return dom.start_object(size); }
    bool key(OrderedJson::string_t& value) { return dom.key(value); }
    bool end_object() { return dom.end_object(); }
    bool start_array(std::size_t size) { return dom.start_array(size); }
    bool end_array() { return dom.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
        return dom.parse_error(position, token, ex);
    }
    bool is_errored() const { return dom.is_errored(); }
};

// The library's text names the exception and repeats the position; keep the
// reason only.
std::string Reason(const std::string& what) {
    auto column = what.find("column ");
    if (column != std::string::npos) {
        auto colon = what.find(": ", column);
        if (colon != std::string::npos) {
            return what.substr(colon + 2);
        }
    }
    auto bracket = what.find("] ");
    if (bracket != std::string::npos) {
        return what.substr(bracket + 2);
    }
    return what;
}

} // namespace

std::string JsonParseError::ToString() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

JsonDocument::JsonDocument() = default;
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument doc;
    try {
        auto root = std::make_unique<OrderedJson>();
        RuntimeNumbers builder(*root);
        const bool parsed = OrderedJson::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
        if (parsed && !builder.is_errored()) {
            doc._root = std::move(root);
            doc._ok = true;
            return doc;
        }
        ErrorFinder finder;
        OrderedJson::sax_parse(text.begin(), text.end(), &finder, nlohmann::detail::input_format_t::json, true);
        // The library counts the offending character as read; point at it.
        size_t byte = finder.position > 0 ? finder.position - 1 : 0;
        if (byte > text.size()) {
            byte = text.size();
        }
        doc._error.byte = byte;
        doc._error.message = finder.found ? Reason(finder.message) : "not a JSON document";
    } catch (const std::exception& e) {
        // The non-throwing parse should not get here; stay non-throwing anyway.
        doc._error.message = e.what();
    }
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < doc._error.byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    doc._error.line = line;
    doc._error.column = column;
    return doc;
}

JsonValue JsonDocument::Root() const { return JsonValue(_root.get()); }

} // namespace kit
