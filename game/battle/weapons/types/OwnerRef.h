#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/Ref.h"

namespace Game::Weapons {

// A hash of an object's address for the tables keyed on objects. Objects
// are aligned, so their bare addresses share their low bits, and a table
// whose bucket count is a power of two would chain them all in a few
// buckets: the multiplication spreads every bit of the address into the
// high half, which is what is kept.
struct AddressHash {
    size_t operator()(const void* address) const {
        const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address));
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32);
    }
};

// Who asked for a spawned object, and the object itself as an owner: any
// object, compared by identity, or a named owner compared by its name (the
// player's objects all lead up to the name "Player"). Identity is the
// object's full address, so one object reached through two of its
// interfaces is one owner.
//
// An engine object (a component, an asset) is also kept as a Ref, so that
// asking for an owner of a class (As<T>) never reaches an object that was
// destroyed meanwhile: it then reads as no T. Lookup keys (KeyOf) carry the
// identity only and cost no cast, for the stat system's reads.
class OwnerRef {
public:
    OwnerRef() = default;
    // Any object pointer is an owner (Of); a text is not: name an owner
    // with Named, so that "Player" never turns into the address of a
    // literal.
    template <class T> OwnerRef(T* object) : OwnerRef(Of(object)) {}
    OwnerRef(const char*) = delete;
    OwnerRef(char*) = delete;
    OwnerRef(std::nullptr_t) {}

    template <class T> static OwnerRef Of(T* object) {
        static_assert(!std::is_void_v<T>, "an untyped address names no object: pass the object itself");
        OwnerRef ref;
        if (object != nullptr) {
            ref._kind = Kind::Object;
            ref._address = AddressOf(object);
            if constexpr (std::is_polymorphic_v<T>) {
                ref._object = engine::detail::AsObject(const_cast<std::remove_const_t<T>*>(object));
            }
            ref._hash = AddressHash{}(ref._address);
        }
        return ref;
    }
    template <class T> static OwnerRef KeyOf(const T* object) {
        static_assert(!std::is_void_v<T>, "an untyped address names no object: pass the object itself");
        OwnerRef ref;
        if (object != nullptr) {
            ref._kind = Kind::Object;
            ref._address = AddressOf(object);
            ref._hash = AddressHash{}(ref._address);
        }
        return ref;
    }
    static OwnerRef Named(std::string name) {
        OwnerRef ref;
        ref._kind = Kind::Named;
        ref._hash = std::hash<std::string>{}(name);
        ref._name = std::make_shared<const std::string>(std::move(name));
        return ref;
    }

    bool IsNone() const { return _kind == Kind::None; }
    explicit operator bool() const { return !IsNone(); }
    bool IsNamed() const { return _kind == Kind::Named; }
    // The object's full address; null for a named owner or none.
    const void* Address() const { return _address; }
    // The name of a named owner; empty otherwise.
    const std::string& Name() const {
        static const std::string none;
        return _name ? *_name : none;
    }
    size_t Hash() const { return _hash; }

    // The owner as a T when it is a live engine object of that class.
    template <class T> T* As() const {
        engine::Object* object = _object.Get();
        return object ? dynamic_cast<T*>(object) : nullptr;
    }

    bool operator==(const OwnerRef& other) const {
        if (_kind != other._kind || _hash != other._hash) {
            return false;
        }
        if (_kind != Kind::Named) {
            return _address == other._address;
        }
        // Copies of one named owner share its text, so most comparisons end
        // at the pointers.
        return _name == other._name || *_name == *other._name;
    }

private:
    enum class Kind : uint8_t { None, Object, Named };

    template <class T> static const void* AddressOf(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return static_cast<const void*>(object);
        }
    }

    Kind _kind = Kind::None;
    const void* _address = nullptr;
    engine::Ref<engine::Object> _object;
    std::shared_ptr<const std::string> _name;
    size_t _hash = 0;
};

struct OwnerRefHash {
    size_t operator()(const OwnerRef& owner) const { return owner.Hash(); }
};

} // namespace Game::Weapons
