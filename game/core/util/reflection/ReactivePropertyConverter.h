#pragma once

#include <memory>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// Reactive values in JSON are their bare current value. The game's JSON layer
// applies this to every reactive member; these are the same rules for a
// reactive value held by pointer, where "none" is possible:
// - writing: the value, or JSON null for none;
// - reading: JSON null leaves the holder as it is (the existing value, or
//   none), telling nobody; otherwise the existing value is set (its
//   subscribers hear of it as of any assignment), or a new one is made.
class ReactivePropertyConverter {
public:
    static bool CanConvert(const kit::TypeInfo& type);

    template <class R> static void WriteJson(kit::JsonWriter& writer, R* value) {
        if (!value) {
            writer.Null();
            return;
        }
        kit::JsonCodec::Write(writer, *value);
    }

    template <class R>
    static void ReadJson(const kit::JsonValue& json, std::shared_ptr<R>& holder, kit::JsonReadContext& ctx) {
        if (json.IsNull()) {
            return;
        }
        if (!holder) {
            holder = std::make_shared<R>();
        }
        kit::JsonCodec::Read(json, *holder, ctx);
    }
};

} // namespace Game::Core
