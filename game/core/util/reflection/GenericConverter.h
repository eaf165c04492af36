#pragma once

#include <memory>
#include <stdexcept>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

class IContainConversionType;

// Reads polymorphic records (IContainConversionType) as the class their
// "type_name" names, among the registered subclasses of the declared class.
// The game's JSON layer applies this rule to every std::shared_ptr member of
// such a class; this is the same rule for code that reads one by hand.
//
// - A "type_name" that names no suitable class, or a record without one,
//   reads as the declared class (one logged error), or keeps the existing
//   object when there is one.
// - A value that is not an object is one logged error; nothing is read.
// It never writes: records are written by the JSON layer itself, naming their
// class through ContainsConversionType::OnSerializing.
class GenericConverter {
public:
    static bool CanConvert(const kit::TypeInfo& type);
    static constexpr bool CanWrite() { return false; }
    [[noreturn]] static void WriteJson(kit::JsonWriter& writer, const IContainConversionType& value);

    template <class T>
    static void ReadJson(const kit::JsonValue& json, std::shared_ptr<T>& record, kit::JsonReadContext& ctx) {
        static_assert(std::is_base_of_v<IContainConversionType, T>, "GenericConverter reads polymorphic records");
        kit::JsonCodec::Read(json, record, ctx);
    }
};

} // namespace Game::Core
