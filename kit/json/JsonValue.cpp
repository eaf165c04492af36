/*
 * Answers questions about one node of an nlohmann ordered_json tree without copying or changing
 * it. Every accessor checks for a null node and for the node's type first, so a lookup that fails
 * yields a missing view which can be queried further, and chained lookups need no checks in
 * between. Views and the string references taken from nodes point into the document, so they must
 * not outlive it.
 */
#include "kit/json/JsonValue.h"

#include <nlohmann/json.hpp>

#include "kit/core/Ascii.h"

namespace kit {
namespace {

// GetString returns a reference, so its fallback needs an object that outlives the call; a local
// string would leave the reference dangling.
const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

using Member = nlohmann::ordered_json::object_t::value_type;

// Finds the member at a position, or null when the node is no object or the index is past the end.
const Member* MemberAt(const nlohmann::ordered_json* node, size_t index) {
    if (node && node->is_object() && index < node->size()) {
        const auto& members = node->get_ref<const nlohmann::ordered_json::object_t&>();
        // An ordered_json object is a vector of key and value pairs, so stepping to an index takes
        // constant time and follows document order.
        return &*(members.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return nullptr;
}

// The value of the first member whose name matches, in document order.
template <class Matches> const nlohmann::ordered_json* FindMember(const nlohmann::ordered_json* node, Matches matches) {
    if (!node || !node->is_object()) {
        return nullptr;
    }
    for (const auto& member : node->get_ref<const nlohmann::ordered_json::object_t&>()) {
        if (matches(member.first)) {
            return &member.second;
        }
    }
    return nullptr;
}

} // namespace

JsonKind JsonValue::Kind() const {
    if (!_node) {
        return JsonKind::Missing;
    }
    using V = nlohmann::ordered_json::value_t;
    switch (_node->type()) {
    case V::null:
        return JsonKind::Null;
    case V::boolean:
        return JsonKind::Bool;
    case V::number_integer:
        return JsonKind::Integer;
    case V::number_unsigned:
        return JsonKind::Unsigned;
    case V::number_float:
        return JsonKind::Float;
    case V::string:
        return JsonKind::String;
    case V::array:
        return JsonKind::Array;
    case V::object:
        return JsonKind::Object;
    // The library's remaining types, discarded and binary, count as missing here.
    default:
        return JsonKind::Missing;
    }
}

bool JsonValue::IsNumber() const {
    return _node && _node->is_number();
}

bool JsonValue::GetBool() const {
    return _node && _node->is_boolean() ? _node->get<bool>() : false;
}

int64_t JsonValue::GetInt() const {
    if (!_node) {
        return 0;
    }
    // This test holds for the library's signed and unsigned integers alike, so GetInt also answers
    // for a node of kind Unsigned; 5 in a document is one.
    if (_node->is_number_integer()) {
        return _node->get<int64_t>();
    }
    return 0;
}

uint64_t JsonValue::GetUInt() const {
    // Narrower than GetInt: a number stored as signed, such as -1, answers 0.
    if (_node && _node->is_number_unsigned()) {
        return _node->get<uint64_t>();
    }
    return 0;
}

double JsonValue::GetFloat() const {
    if (_node && _node->is_number()) {
        return _node->get<double>();
    }
    return 0.0;
}

const std::string& JsonValue::GetString() const {
    if (_node && _node->is_string()) {
        return _node->get_ref<const std::string&>();
    }
    return EmptyString();
}

size_t JsonValue::Size() const {
    if (_node && (_node->is_array() || _node->is_object())) {
        return _node->size();
    }
    return 0;
}

JsonValue JsonValue::At(size_t index) const {
    if (_node && _node->is_array() && index < _node->size()) {
        return JsonValue(&(*_node)[index]);
    }
    return JsonValue();
}

std::string_view JsonValue::KeyAt(size_t index) const {
    const Member* member = MemberAt(_node, index);
    // An empty view comes back for a bad index, which looks the same as a member whose key is
    // empty; Size gives the valid range.
    return member ? std::string_view(member->first) : std::string_view();
}

JsonValue JsonValue::ValueAt(size_t index) const {
    const Member* member = MemberAt(_node, index);
    return member ? JsonValue(&member->second) : JsonValue();
}

JsonValue JsonValue::FindExact(std::string_view key) const {
    return JsonValue(FindMember(_node, [key](std::string_view name) { return name == key; }));
}

JsonValue JsonValue::Find(std::string_view key) const {
    // An exact name wins over an earlier member that differs only in case.
    if (JsonValue exact = FindExact(key)) {
        return exact;
    }
    return JsonValue(
        FindMember(_node, [key](std::string_view name) { return kit::Ascii::EqualsIgnoringCase(name, key); }));
}

std::string JsonValue::Dump() const {
    if (!_node) {
        return {};
    }
    // The indent of -1 selects the one-line form, and false keeps non-ASCII text unescaped. The
    // replace handler matters because the default one throws on invalid UTF-8, and this text also
    // goes into error messages.
    return _node->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string JsonValue::Preview() const {
    switch (Kind()) {
    case JsonKind::Missing:
        return "nothing";
    case JsonKind::Array:
        return "an array";
    case JsonKind::Object:
        return "an object";
    case JsonKind::String: {
        const auto& text = GetString();
        // Sizes are in bytes. A string of 41 is cut to 37 plus three dots, so what stands between
        // the quotes never exceeds 40.
        if (text.size() > 40) {
            return "\"" + text.substr(0, 37) + "...\"";
        }
        return "\"" + text + "\"";
    }
    // Null, booleans and numbers are short enough to show as their JSON text.
    default:
        return Dump();
    }
}

std::string_view JsonKindName(JsonKind kind) {
    switch (kind) {
    case JsonKind::Missing:
        return "missing";
    case JsonKind::Null:
        return "null";
    case JsonKind::Bool:
        return "a boolean";
    case JsonKind::Integer:
    case JsonKind::Unsigned:
        return "an integer";
    case JsonKind::Float:
        return "a number";
    case JsonKind::String:
        return "a string";
    case JsonKind::Array:
        return "an array";
    case JsonKind::Object:
        return "an object";
    }
    // Reached only for a value that is none of the enumerators.
    return "?";
}

} // namespace kit
