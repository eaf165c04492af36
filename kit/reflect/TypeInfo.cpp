/*
 * Answers questions about a described class: what it converts to, which members it offers, how to
 * create an object, and which JSON members and hooks apply to it. The walks follow the base
 * pointer upward, and the conversion queries follow the interface links as well. ObjectRef::As and
 * the hook runners both go through CastTo, which adjusts an untyped pointer one link at a time.
 * The JSON lists are gathered on first request and then kept, so members and hooks have to be in
 * place before that.
 */
#include "kit/reflect/TypeInfo.h"

#include <algorithm>

namespace kit {

void* ObjectRef::As(const TypeInfo& target) const {
    if (IsNull()) {
        return nullptr;
    }
    // _ptr has to address the object as exactly the class _type describes, because the cast starts
    // by applying that class's own upcasts.
    return _type->CastTo(_ptr, target);
}

TypeInfo::TypeInfo(std::optional<std::type_index> cppType) : _cppType(cppType) {}

void TypeInfo::Edit::SetFullName(std::string_view fullName) {
    info._fullName = std::string(fullName);
    // The simple name follows the last '.' outside template brackets, so
    // "Game.Box`1[Game.Item]" is named "Box`1[Game.Item]".
    int depth = 0;
    size_t split = std::string_view::npos;
    for (size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<' || c == '[') {
            ++depth;
        } else if (c == '>' || c == ']') {
            --depth;
        } else if (c == '.' && depth == 0) {
            // Each outer dot overwrites the one before, so the last wins:
            // "Reg.Sections.AmmoSection" splits at index 12 into "Reg.Sections" and "AmmoSection".
            split = i;
        }
    }
    // Without an outer dot the whole name is the simple name, and the namespace is cleared so that
    // nothing stays from an earlier name.
    if (split == std::string_view::npos) {
        info._namespace.clear();
        info._name = info._fullName;
    } else {
        info._namespace = std::string(fullName.substr(0, split));
        info._name = std::string(fullName.substr(split + 1));
    }
}

// Compares descriptions by address, which works because the registry keeps one per C++ type. The
// search recurses through the base first, so an interface implemented only by a base is found too.
bool TypeInfo::IsAssignableTo(const TypeInfo& target) const {
    if (this == &target) {
        return true;
    }
    if (_base && _base->IsAssignableTo(target)) {
        return true;
    }
    return std::any_of(_interfaces.begin(), _interfaces.end(),
                       [&](const Link& link) { return link.type->IsAssignableTo(target); });
}

bool TypeInfo::IsSubclassOf(const TypeInfo& base) const {
    for (const TypeInfo* c = _base; c; c = c->_base) {
        if (c == &base) {
            return true;
        }
    }
    return false;
}

// Takes the same route as IsAssignableTo but carries the pointer along. Each upcast runs before
// the recursion because a base or interface subobject can lie at a different address than the
// whole object.
void* TypeInfo::CastTo(void* obj, const TypeInfo& target) const {
    if (!obj) {
        return nullptr;
    }
    if (this == &target) {
        return obj;
    }
    if (_base) {
        if (void* found = _base->CastTo(_baseUpcast(obj), target)) {
            return found;
        }
    }
    for (const auto& link : _interfaces) {
        if (void* found = link.type->CastTo(link.upcast(obj), target)) {
            return found;
        }
    }
    return nullptr;
}

// M has to be the class that belongs to kind, since the static_cast is unchecked. Names are not
// compared, so a member declared again in a derived class is returned along with the base's.
template <class M>
std::vector<const M*> TypeInfo::Collect(MemberKind kind, BindingFlags mask) const {
    std::vector<const M*> result;
    for (const auto& member : _members) {
        if (member->Kind() == kind && member->Matches(mask)) {
            result.push_back(static_cast<const M*>(member.get()));
        }
    }
    for (const TypeInfo* base = _base; base; base = base->_base) {
        for (const auto& member : base->_members) {
            if (member->Kind() == kind && !member->IsStatic() && member->Access() != MemberAccess::Private &&
                member->Matches(mask)) {
                result.push_back(static_cast<const M*>(member.get()));
            }
        }
    }
    return result;
}

std::vector<const FieldInfo*> TypeInfo::GetFields(BindingFlags mask) const {
    return Collect<FieldInfo>(MemberKind::Field, mask);
}

std::vector<const PropertyInfo*> TypeInfo::GetProperties(BindingFlags mask) const {
    return Collect<PropertyInfo>(MemberKind::Property, mask);
}

std::vector<const MethodInfo*> TypeInfo::GetMethods(BindingFlags mask) const {
    return Collect<MethodInfo>(MemberKind::Method, mask);
}

// The caller owns the result and releases it through DestroyRaw of the same description: the
// deleter from DescribeInto casts straight back to the class it was made for.
void* TypeInfo::CreateRaw() const {
    if (!CanCreate()) {
        return nullptr;
    }
    return _create();
}

void TypeInfo::DestroyRaw(void* obj) const {
    if (obj && _destroy) {
        _destroy(obj);
    }
}

std::shared_ptr<void> TypeInfo::CreateInstance() const {
    void* raw = CreateRaw();
    if (!raw) {
        return nullptr;
    }
    // A void pointer carries no destructor, so the deleter has to be handed over here. Create
    // shares this ownership when it returns a typed pointer.
    return std::shared_ptr<void>(raw, _destroy);
}

void TypeInfo::CollectJson() const {
    if (_jsonCollected) {
        return;
    }
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* c = this; c; c = c->_base) {
        chain.push_back(c);
    }
    // The chain was gathered from this class upward; reversing it puts the root first, so base
    // members and hooks precede derived ones.
    std::reverse(chain.begin(), chain.end());
    _jsonMembers.clear();
    _allBeforeWrite.clear();
    _allAfterRead.clear();
    for (const TypeInfo* c : chain) {
        for (const auto& member : c->_members) {
            // Methods have to be dropped before the cast below, which takes whatever is left to be
            // a data member.
            if (member->Kind() == MemberKind::Method || member->IsStatic()) {
                continue;
            }
            const auto* data = static_cast<const DataMemberInfo*>(member.get());
            if (!data->IsJson()) {
                continue;
            }
            auto same = std::find_if(_jsonMembers.begin(), _jsonMembers.end(), [&](const JsonMemberRef& ref) {
                return ref.member->JsonName() == data->JsonName();
            });
            // The replacement goes to the end instead of taking the old slot: base members a, b
            // and a derived a give b, a.
            if (same != _jsonMembers.end()) {
                _jsonMembers.erase(same);
            }
            _jsonMembers.push_back({data, c});
        }
        // Hooks are added up, not replaced: those of a base still run when a derived class has its
        // own.
        for (const auto& hook : c->_beforeWrite) {
            _allBeforeWrite.push_back(hook);
        }
        for (const auto& hook : c->_afterRead) {
            _allAfterRead.push_back(hook);
        }
    }
    _jsonCollected = true;
}

const std::vector<TypeInfo::JsonMemberRef>& TypeInfo::JsonMembers() const {
    CollectJson();
    return _jsonMembers;
}

const std::string& TypeInfo::JsonTypeKey() const {
    for (const TypeInfo* c = this; c; c = c->_base) {
        if (!c->_jsonTypeKey.empty()) {
            return c->_jsonTypeKey;
        }
    }
    // Empty at this point; returning the member keeps the reference valid, which a temporary would
    // not.
    return _jsonTypeKey;
}

void TypeInfo::RunBeforeWrite(void* obj) const {
    CollectJson();
    for (const auto& entry : _allBeforeWrite) {
        // A hook expects a pointer to the class that declared it, so obj, given as this class, is
        // converted first.
        entry.hook(CastTo(obj, *entry.declaring));
    }
}

// Runs base hooks first as well, not in the reverse of the order before writing.
void TypeInfo::RunAfterRead(void* obj) const {
    CollectJson();
    for (const auto& entry : _allAfterRead) {
        entry.hook(CastTo(obj, *entry.declaring));
    }
}

} // namespace kit
