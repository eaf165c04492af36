#pragma once

#include <typeinfo>

#include "kit/json/JsonFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace kit {

// Records: objects of described classes, written and read member by member
// from their description. obj always points at an object of exactly `type`.
class JsonRecordCodec {
public:
    // Runs the before-write hooks (bases first), then writes the JSON
    // members in order, leaving out those whose omit rule holds. A record of
    // a class with a JSON type key gets the key and its full name first,
    // unless one of its members is written under that key already.
    static void Write(JsonWriter& writer, const TypeInfo& type, void* obj);
    // Populates obj in place: members the text leaves out keep their values,
    // unknown keys are ignored; then the after-read hooks run. A null leaves
    // the record as it was.
    static void Read(const JsonValue& value, const TypeInfo& type, void* obj, JsonReadContext& ctx);

    // The class to build for a record read through a pointer declared as
    // `declared`. The class named under the type key is taken only when it
    // is registered, derives from (or is) `declared` and can be created; any
    // other name is one logged error, and the record is read as the class of
    // the existing object, or as `declared` itself. Null (after an error)
    // when nothing can be built.
    static const TypeInfo* ChooseClass(const JsonValue& value, const TypeInfo& declared, const TypeInfo* existing,
                                       bool allowSubclasses, JsonReadContext& ctx);

    // An object whose run-time class was never registered is written as the
    // registered class it is held as; said once per class, since reading it
    // back cannot rebuild the lost members.
    static void ReportUnregistered(const std::type_info& runtime, const TypeInfo& writtenAs);
};

} // namespace kit
