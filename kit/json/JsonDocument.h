#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "kit/json/JsonValue.h"

namespace kit {

// Where and why a text failed to parse. Lines and columns count from 1;
// the byte offset from 0.
struct JsonParseError {
    size_t byte = 0;
    size_t line = 0;
    size_t column = 0;
    std::string message;

    // "line 3, column 14: unexpected '}'; expected string literal"
    std::string ToString() const;
};

// A parsed JSON text. Parsing never throws: damaged text (a save cut short, a
// hand-edited file) gives a document that is not Ok() and says where it broke.
class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;

    static JsonDocument Parse(std::string_view text);

    bool Ok() const { return _ok; }
    const JsonParseError& Error() const { return _error; }
    // The top node; missing when the text did not parse.
    JsonValue Root() const;

private:
    std::unique_ptr<nlohmann::ordered_json> _root;
    JsonParseError _error;
    bool _ok = false;
};

} // namespace kit
