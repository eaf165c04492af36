#pragma once

#include <cstdint>
#include <functional>
#include <typeindex>
#include <typeinfo>

#include "kit/json/JsonFwd.h"

namespace kit {

// JSON converters chosen by C++ type at run time, for types whose mapping
// lives in a module that kit cannot include (the engine's vectors and
// colours, say). A registered converter wins over a class's description.
// Types known to kit are handled at compile time in JsonCodec instead.
class JsonConverterRegistry {
public:
    struct Converter {
        std::function<void(JsonWriter&, const void*)> write;
        // Reads into an existing value; a value it cannot read stays as it was.
        std::function<void(const JsonValue&, void*, JsonReadContext&)> read;
    };

    template <class T>
    static void Register(std::function<void(JsonWriter&, const T&)> write,
                         std::function<void(const JsonValue&, T&, JsonReadContext&)> read) {
        Register(typeid(T), Converter{[write = std::move(write)](JsonWriter& w, const void* v) {
                                          write(w, *static_cast<const T*>(v));
                                      },
                                      [read = std::move(read)](const JsonValue& j, void* v, JsonReadContext& ctx) {
                                          read(j, *static_cast<T*>(v), ctx);
                                      }});
    }
    static void Register(std::type_index type, Converter converter);
    static void Unregister(std::type_index type);
    static const Converter* Find(std::type_index type);
    // Changes whenever a converter is added or removed, so codecs can cache
    // their lookups.
    static uint64_t Generation();

    template <class T>
    static const Converter* FindCached() {
        struct Cache {
            uint64_t generation = ~uint64_t(0);
            const Converter* converter = nullptr;
        };
        static Cache cache;
        uint64_t now = Generation();
        if (cache.generation != now) {
            cache.converter = Find(typeid(T));
            cache.generation = now;
        }
        return cache.converter;
    }
};

} // namespace kit
