#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace kit {

// Which members a query wants. A member matches when its storage (instance or
// static) and its visibility (public or not) are both in the mask, so a mask
// needs one of each pair to match anything.
enum class BindingFlags : uint32_t {
    None = 0,
    Instance = 1,
    Static = 2,
    Public = 4,
    NonPublic = 8,
    All = 15,
};

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(BindingFlags mask, BindingFlags flag) {
    return (static_cast<uint32_t>(mask) & static_cast<uint32_t>(flag)) != 0;
}

// Protected and private are both non-public; the difference is inheritance: a
// class's member list carries its bases' public and protected instance
// members, never their private ones.
enum class MemberAccess : uint8_t { Public, Protected, Private };

enum class MemberKind : uint8_t { Field, Property, Method };

// One named member of a described class: a field, a property or a method.
class MemberInfo {
public:
    virtual ~MemberInfo() = default;
    MemberInfo(const MemberInfo&) = delete;
    MemberInfo& operator=(const MemberInfo&) = delete;

    const std::string& Name() const { return _name; }
    MemberKind Kind() const { return _kind; }
    MemberAccess Access() const { return _access; }
    bool IsPublic() const { return _access == MemberAccess::Public; }
    bool IsStatic() const { return _isStatic; }
    const TypeInfo& DeclaringType() const { return *_declaring; }
    bool Matches(BindingFlags mask) const;

    // Free-form tags a registration attaches (what an attribute on a member
    // would carry); the first one of the asked type, or null.
    template <class A>
    const A* GetAttribute() const {
        for (const auto& attribute : _attributes) {
            if (const A* found = std::any_cast<A>(&attribute)) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::any>& Attributes() const { return _attributes; }
    void AddAttribute(std::any attribute) { _attributes.push_back(std::move(attribute)); }

protected:
    MemberInfo(MemberKind kind, std::string name, MemberAccess access, bool isStatic, const TypeInfo* declaring)
        : _name(std::move(name)), _kind(kind), _access(access), _isStatic(isStatic), _declaring(declaring) {}

private:
    std::string _name;
    MemberKind _kind;
    MemberAccess _access;
    bool _isStatic;
    const TypeInfo* _declaring;
    std::vector<std::any> _attributes;
};

} // namespace kit
