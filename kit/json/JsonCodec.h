#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "kit/json/JsonConverterRegistry.h"
#include "kit/json/JsonFwd.h"
#include "kit/json/JsonNumber.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonRecordCodec.h"
#include "kit/json/JsonScalarCodec.h"
#include "kit/json/JsonValue.h"
#include "kit/json/JsonWriter.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOfFwd.h"

namespace kit {

// Reactive values are recognised by their non-template interface; its
// declaration is all this header needs, since a class deriving from it
// brings the definition along.
class IReactiveValue;
// kit's runtime-compatible map, whose iteration order the game observes.
template <typename TKey, typename TValue, typename THash, typename TEqual>
class Dictionary;

struct JsonValueOptions {
    // Enums as their numbers instead of their names (level files hold numbers).
    bool enumsAsNumbers = false;
};

// Compile-time converter for a type kit knows: specialise it in the type's
// own header, next to the type, so that every user sees the same mapping:
//
//     template <> struct JsonConverter<DateTime> {
//         static void Write(JsonWriter& w, const DateTime& v);
//         static void Read(const JsonValue& j, DateTime& v, JsonReadContext& ctx);
//         static bool IsDefault(const DateTime& v);   // optional, for OmitDefault
//     };

} // namespace kit

// kit's own value types; declared before any use so every file agrees.
#include "kit/json/JsonDotNetConverters.h"

namespace kit {

namespace json_detail {

template <class T>
inline constexpr bool AlwaysFalse = false;

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V, class H, class E>
struct IsDictionary<Dictionary<K, V, H, E>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class U>
struct IsUniquePtr<std::unique_ptr<U>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <class T>
concept HasConverter = requires(JsonWriter& w, const T& cv, T& v, const JsonValue& j, JsonReadContext& c) {
    JsonConverter<T>::Write(w, cv);
    JsonConverter<T>::Read(j, v, c);
};

template <class T>
concept HasConverterDefault = requires(const T& v) {
    { JsonConverter<T>::IsDefault(v) } -> std::convertible_to<bool>;
};

template <class T>
concept HasConverterNull = requires(const T& v) {
    { JsonConverter<T>::IsNull(v) } -> std::convertible_to<bool>;
};

// ReactiveProperty<V> and the classes derived from it.
template <class T>
concept IsReactive = std::is_class_v<T> && std::is_base_of_v<IReactiveValue, T> && requires(const T& v) {
    typename T::value_type;
    v.Value();
};

// Classes written from their description (or a run-time converter).
template <class T>
inline constexpr bool IsRecord = std::is_class_v<T> && !HasConverter<T> && !IsReactive<T> &&
                                 !std::is_same_v<T, std::string> && !IsOptional<T>::value && !IsVector<T>::value &&
                                 !IsMap<T>::value && !IsDictionary<T>::value && !IsUniquePtr<T>::value &&
                                 !IsSharedPtr<T>::value;

template <class E>
uint64_t EnumBits(E value) {
    return static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(value));
}

template <class E>
E EnumFromBits(uint64_t bits) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(bits));
}

} // namespace json_detail

// The value rules of the JSON mapping, chosen at compile time from the C++
// type:
// - bool, integers, float, double: numbers through the checked JsonNumber;
//   a refused value is one logged error and the old value stays.
// - std::string; enums by name (EnumOf<E> names), read by name or number,
//   anything else reads as 0 with one logged error.
// - std::optional, std::unique_ptr, std::shared_ptr: null when empty; JSON
//   null empties them. Pointers to described classes are polymorphic: the
//   run-time class is written, and the class named under its type key is
//   built when reading (see JsonRecordCodec::ChooseClass).
// - std::vector: replaced by the array's elements.
// - std::map / std::unordered_map: an object keyed by string, number or enum
//   name. Reading reads into the entries (the very objects) whose keys the
//   text has and adds the new keys; the other entries stay, unless the read
//   replaces maps (JsonReadOptions::replaceMaps), when they are dropped.
//   kit::Dictionary the same, adding new keys in the text's order.
// - Reactive values as their bare value. Reading sets the value of the
//   existing object (subscribers hear a change as on any assignment); a JSON
//   null, or a value that is refused, leaves it untouched and tells nobody.
// - JsonConverter<T> specialisations, then run-time converters
//   (JsonConverterRegistry), then described classes as records; an object of
//   a polymorphic class is mapped as its run-time class, also when it is
//   held by a base reference.
// JSON null leaves strings, records, vectors and maps as they are.
class JsonCodec {
public:
    template <class T>
    static void Write(JsonWriter& writer, T& value, const JsonValueOptions& options = {});
    template <class T>
    static void Read(const JsonValue& json, T& value, JsonReadContext& ctx, const JsonValueOptions& options = {});

    // What OmitDefault compares with: empty for containers and holders, the
    // value-initialised T otherwise.
    template <class T>
    static bool IsDefault(const T& value);
    template <class T>
    static bool IsNull(const T& value);

private:
    template <class K>
    static std::string KeyText(const K& key);
    template <class K>
    static bool ParseKey(std::string_view text, K& key, JsonReadContext& ctx);
    template <class P>
    static void WritePointer(JsonWriter& writer, P& pointer, const JsonValueOptions& options);
    template <class P>
    static void ReadPointer(const JsonValue& json, P& pointer, JsonReadContext& ctx, const JsonValueOptions& options);
    template <class M>
    static void ReadMap(const JsonValue& json, M& map, JsonReadContext& ctx, const JsonValueOptions& options);
    template <class D>
    static void ReadDictionary(const JsonValue& json, D& map, JsonReadContext& ctx, const JsonValueOptions& options);
};

template <class T>
void JsonCodec::Write(JsonWriter& writer, T& value, const JsonValueOptions& options) {
    using U = std::remove_cv_t<T>;
    if constexpr (json_detail::HasConverter<U>) {
        JsonConverter<U>::Write(writer, value);
    } else if constexpr (json_detail::IsReactive<U>) {
        typename U::value_type current = value.Value();
        Write(writer, current, options);
    } else if constexpr (std::is_same_v<U, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<U>) {
        JsonScalarCodec::WriteEnum(writer, EnumOf<U>(), json_detail::EnumBits(value), options.enumsAsNumbers);
    } else if constexpr (std::is_integral_v<U>) {
        if constexpr (std::is_signed_v<U>) {
            writer.Int(static_cast<int64_t>(value));
        } else {
            writer.UInt(static_cast<uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<U, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<U, double>) {
        writer.Double(value);
    } else if constexpr (std::is_same_v<U, std::string>) {
        writer.String(value);
    } else if constexpr (json_detail::IsOptional<U>::value) {
        if (value) {
            Write(writer, *value, options);
        } else {
            writer.Null();
        }
    } else if constexpr (json_detail::IsUniquePtr<U>::value || json_detail::IsSharedPtr<U>::value) {
        WritePointer(writer, value, options);
    } else if constexpr (json_detail::IsVector<U>::value) {
        writer.BeginArray();
        if constexpr (std::is_same_v<typename U::value_type, bool>) {
            for (bool element : value) {
                writer.Bool(element);
            }
        } else {
            for (auto& element : value) {
                Write(writer, element, options);
            }
        }
        writer.EndArray();
    } else if constexpr (json_detail::IsMap<U>::value) {
        writer.BeginObject();
        for (auto& [key, element] : value) {
            writer.Key(KeyText(key));
            Write(writer, element, options);
        }
        writer.EndObject();
    } else if constexpr (json_detail::IsDictionary<U>::value) {
        writer.BeginObject();
        for (auto& entry : value) {
            writer.Key(KeyText(entry.Key));
            Write(writer, entry.Value, options);
        }
        writer.EndObject();
    } else if constexpr (std::is_class_v<U>) {
        if (const auto* converter = JsonConverterRegistry::FindCached<U>()) {
            converter->write(writer, &value);
        } else if constexpr (std::is_polymorphic_v<U>) {
            // Held by a base reference (a list of data containers, say): the
            // object's own class decides what is written.
            ObjectRef ref = ObjectRef::Of(const_cast<U*>(&value));
            JsonRecordCodec::Write(writer, *ref.Type(), ref.Ptr());
        } else {
            JsonRecordCodec::Write(writer, TypeOf<U>(), const_cast<U*>(&value));
        }
    } else {
        static_assert(json_detail::AlwaysFalse<U>, "no JSON mapping for this type");
    }
}

template <class T>
void JsonCodec::Read(const JsonValue& json, T& value, JsonReadContext& ctx, const JsonValueOptions& options) {
    using U = std::remove_cv_t<T>;
    if constexpr (json_detail::HasConverter<U>) {
        JsonConverter<U>::Read(json, value, ctx);
    } else if constexpr (json_detail::IsReactive<U>) {
        if (json.IsNull()) {
            return;
        }
        typename U::value_type next = value.Value();
        size_t errors = ctx.ErrorCount();
        Read(json, next, ctx, options);
        if (ctx.ErrorCount() == errors) {
            value.SetValue(std::move(next));
        }
    } else if constexpr (std::is_enum_v<U>) {
        value = json_detail::EnumFromBits<U>(JsonScalarCodec::ReadEnum(json, EnumOf<U>(), ctx));
    } else if constexpr (std::is_arithmetic_v<U>) {
        JsonNumber::Read(json, value, ctx);
    } else if constexpr (std::is_same_v<U, std::string>) {
        JsonScalarCodec::ReadString(json, value, ctx);
    } else if constexpr (json_detail::IsOptional<U>::value) {
        using Inner = typename U::value_type;
        if (json.IsNull()) {
            value.reset();
        } else if (value) {
            Read(json, *value, ctx, options);
        } else {
            Inner fresh{};
            size_t errors = ctx.ErrorCount();
            Read(json, fresh, ctx, options);
            // An optional that was empty stays empty when its value is refused;
            // a record read in part is kept, as a populated member would be.
            if (ctx.ErrorCount() == errors || json_detail::IsRecord<Inner>) {
                value = std::move(fresh);
            }
        }
    } else if constexpr (json_detail::IsUniquePtr<U>::value || json_detail::IsSharedPtr<U>::value) {
        ReadPointer(json, value, ctx, options);
    } else if constexpr (json_detail::IsVector<U>::value) {
        if (json.IsNull()) {
            return;
        }
        if (!json.IsArray()) {
            ctx.Error(json.Preview() + " is not an array");
            return;
        }
        using Element = typename U::value_type;
        U fresh;
        fresh.reserve(json.Size());
        for (size_t i = 0; i < json.Size(); ++i) {
            JsonPathScope scope(ctx, i);
            if (!scope.Ok()) {
                break;
            }
            Element element{};
            Read(json.At(i), element, ctx, options);
            fresh.push_back(std::move(element));
        }
        value = std::move(fresh);
    } else if constexpr (json_detail::IsMap<U>::value) {
        ReadMap(json, value, ctx, options);
    } else if constexpr (json_detail::IsDictionary<U>::value) {
        ReadDictionary(json, value, ctx, options);
    } else if constexpr (std::is_class_v<U>) {
        if (const auto* converter = JsonConverterRegistry::FindCached<U>()) {
            converter->read(json, &value, ctx);
        } else if constexpr (std::is_polymorphic_v<U>) {
            ObjectRef ref = ObjectRef::Of(&value);
            JsonRecordCodec::Read(json, *ref.Type(), ref.Ptr(), ctx);
        } else {
            JsonRecordCodec::Read(json, TypeOf<U>(), &value, ctx);
        }
    } else {
        static_assert(json_detail::AlwaysFalse<U>, "no JSON mapping for this type");
    }
}

template <class T>
bool JsonCodec::IsDefault(const T& value) {
    if constexpr (json_detail::HasConverterDefault<T>) {
        return JsonConverter<T>::IsDefault(value);
    } else if constexpr (json_detail::IsReactive<T>) {
        return IsDefault(value.Value());
    } else if constexpr (json_detail::IsOptional<T>::value || json_detail::IsUniquePtr<T>::value ||
                         json_detail::IsSharedPtr<T>::value) {
        return !value;
    } else if constexpr (std::is_same_v<T, std::string> || json_detail::IsVector<T>::value ||
                         json_detail::IsMap<T>::value) {
        return value.empty();
    } else if constexpr (json_detail::IsDictionary<T>::value) {
        return value.Empty();
    } else if constexpr (std::equality_comparable<T> && std::default_initializable<T>) {
        return value == T{};
    } else {
        static_assert(json_detail::AlwaysFalse<T>, "OmitDefault needs operator== (or JsonConverter<T>::IsDefault)");
        return false;
    }
}

template <class T>
bool JsonCodec::IsNull(const T& value) {
    if constexpr (json_detail::HasConverterNull<T>) {
        return JsonConverter<T>::IsNull(value);
    } else if constexpr (json_detail::IsOptional<T>::value || json_detail::IsUniquePtr<T>::value ||
                         json_detail::IsSharedPtr<T>::value) {
        return !value;
    } else {
        return false;
    }
}

template <class K>
std::string JsonCodec::KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return JsonScalarCodec::EnumKey(EnumOf<K>(), json_detail::EnumBits(key));
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        return std::to_string(key);
    } else {
        static_assert(json_detail::AlwaysFalse<K>, "JSON map keys are strings, integers or enums");
        return {};
    }
}

template <class K>
bool JsonCodec::ParseKey(std::string_view text, K& key, JsonReadContext& ctx) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = std::string(text);
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        uint64_t bits = 0;
        if (!JsonScalarCodec::ParseEnumKey(text, EnumOf<K>(), bits, ctx)) {
            return false;
        }
        key = json_detail::EnumFromBits<K>(bits);
        return true;
    } else if constexpr (std::is_integral_v<K> && std::is_signed_v<K>) {
        int64_t parsed = 0;
        if (!JsonScalarCodec::ParseSignedKey(text, std::numeric_limits<K>::min(), std::numeric_limits<K>::max(),
                                             parsed, ctx)) {
            return false;
        }
        key = static_cast<K>(parsed);
        return true;
    } else if constexpr (std::is_integral_v<K>) {
        uint64_t parsed = 0;
        if (!JsonScalarCodec::ParseUnsignedKey(text, std::numeric_limits<K>::max(), parsed, ctx)) {
            return false;
        }
        key = static_cast<K>(parsed);
        return true;
    } else {
        static_assert(json_detail::AlwaysFalse<K>, "JSON map keys are strings, integers or enums");
        return false;
    }
}

template <class P>
void JsonCodec::WritePointer(JsonWriter& writer, P& pointer, const JsonValueOptions& options) {
    using U = typename P::element_type;
    if (!pointer) {
        writer.Null();
        return;
    }
    if constexpr (json_detail::IsRecord<U>) {
        if (const auto* converter = JsonConverterRegistry::FindCached<U>()) {
            converter->write(writer, pointer.get());
            return;
        }
        ObjectRef ref = ObjectRef::Of(pointer.get());
        if constexpr (std::is_polymorphic_v<U>) {
            if (ref.Type() == &TypeOf<U>() && typeid(*pointer) != typeid(U)) {
                JsonRecordCodec::ReportUnregistered(typeid(*pointer), *ref.Type());
            }
        }
        JsonRecordCodec::Write(writer, *ref.Type(), ref.Ptr());
    } else {
        Write(writer, *pointer, options);
    }
}

template <class P>
void JsonCodec::ReadPointer(const JsonValue& json, P& pointer, JsonReadContext& ctx, const JsonValueOptions& options) {
    using U = typename P::element_type;
    constexpr bool shared = json_detail::IsSharedPtr<P>::value;
    if (json.IsNull()) {
        pointer.reset();
        return;
    }
    bool plain = !json_detail::IsRecord<U>;
    if constexpr (json_detail::IsRecord<U>) {
        plain = JsonConverterRegistry::FindCached<U>() != nullptr;
    }
    if (plain) {
        if constexpr (std::default_initializable<U>) {
            if (!pointer) {
                P fresh(new U());
                Read(json, *fresh, ctx, options);
                pointer = std::move(fresh);
            } else {
                Read(json, *pointer, ctx, options);
            }
        } else {
            ctx.Error("a value without a default constructor cannot be created");
        }
        return;
    }
    if constexpr (json_detail::IsRecord<U>) {
        const TypeInfo& declared = TypeOf<U>();
        ObjectRef existing = pointer ? ObjectRef::Of(pointer.get()) : ObjectRef();
        // A unique_ptr deletes through U*, which is only sound for another
        // class when U's destructor is virtual.
        constexpr bool allowSubclasses = shared || std::has_virtual_destructor_v<U>;
        const TypeInfo* chosen = JsonRecordCodec::ChooseClass(json, declared, existing.Type(), allowSubclasses, ctx);
        if (!chosen) {
            return;
        }
        if (chosen == existing.Type()) {
            JsonRecordCodec::Read(json, *chosen, existing.Ptr(), ctx);
            return;
        }
        if constexpr (shared) {
            std::shared_ptr<U> fresh = chosen->template Create<U>();
            if (!fresh) {
                return;
            }
            pointer = fresh;
            JsonRecordCodec::Read(json, *chosen, ObjectRef::Of(fresh.get()).Ptr(), ctx);
        } else {
            void* raw = chosen->CreateRaw();
            U* typed = static_cast<U*>(chosen->CastTo(raw, declared));
            if (!typed) {
                chosen->DestroyRaw(raw);
                return;
            }
            pointer.reset(typed);
            JsonRecordCodec::Read(json, *chosen, raw, ctx);
        }
    }
}

template <class M>
void JsonCodec::ReadMap(const JsonValue& json, M& map, JsonReadContext& ctx, const JsonValueOptions& options) {
    if (json.IsNull()) {
        return;
    }
    if (!json.IsObject()) {
        ctx.Error(json.Preview() + " is not an object (a map expected)");
        return;
    }
    using Key = typename M::key_type;
    const bool replace = ctx.ReplaceMaps();
    // Node handles move the entries without moving the values, so a reactive
    // value that survives keeps its identity and its subscribers.
    M fresh;
    for (size_t i = 0; i < json.Size(); ++i) {
        std::string_view text = json.KeyAt(i);
        JsonPathScope scope(ctx, text);
        if (!scope.Ok()) {
            break;
        }
        Key key{};
        if (!ParseKey(text, key, ctx)) {
            continue;
        }
        if (!replace) {
            auto [it, inserted] = map.try_emplace(std::move(key));
            Read(json.ValueAt(i), it->second, ctx, options);
            continue;
        }
        auto node = map.extract(key);
        if (node.empty()) {
            auto [it, inserted] = fresh.try_emplace(std::move(key));
            Read(json.ValueAt(i), it->second, ctx, options);
        } else {
            auto result = fresh.insert(std::move(node));
            Read(json.ValueAt(i), result.position->second, ctx, options);
        }
    }
    if (replace) {
        map = std::move(fresh);
    }
}

// Entries are added in the text's order, which is the order the dictionary
// then iterates in, as when the runtime filled one from JSON.
template <class D>
void JsonCodec::ReadDictionary(const JsonValue& json, D& map, JsonReadContext& ctx, const JsonValueOptions& options) {
    if (json.IsNull()) {
        return;
    }
    if (!json.IsObject()) {
        ctx.Error(json.Preview() + " is not an object (a map expected)");
        return;
    }
    const bool replace = ctx.ReplaceMaps();
    D fresh;
    D& target = replace ? fresh : map;
    for (size_t i = 0; i < json.Size(); ++i) {
        std::string_view text = json.KeyAt(i);
        JsonPathScope scope(ctx, text);
        if (!scope.Ok()) {
            break;
        }
        std::remove_cvref_t<decltype(map.begin()->Key)> key{};
        if (!ParseKey(text, key, ctx)) {
            continue;
        }
        Read(json.ValueAt(i), target.GetOrAdd(key), ctx, options);
    }
    if (replace) {
        map = std::move(fresh);
    }
}

// The registry's described members read and write themselves through this
// (declared by kit/reflect/TypeBuilder.h, which stays below the JSON layer).
template <class V>
struct JsonMemberCodec {
    static void Write(JsonWriter& writer, V& value, bool enumsAsNumbers) {
        JsonCodec::Write(writer, value, JsonValueOptions{enumsAsNumbers});
    }
    static void Read(const JsonValue& json, V& value, JsonReadContext& ctx, bool enumsAsNumbers) {
        JsonCodec::Read(json, value, ctx, JsonValueOptions{enumsAsNumbers});
    }
    static bool IsDefault(const V& value) { return JsonCodec::IsDefault(value); }
    static bool IsNull(const V& value) { return JsonCodec::IsNull(value); }
};

} // namespace kit

#include "kit/reflect/TypeOf.h"
