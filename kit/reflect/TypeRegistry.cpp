/*
 * Keeps one description per C++ class or enum and finds it by type or by name. Registration takes
 * two steps: Begin enters a bare description under its type, the caller fills it in, and Complete
 * lists it and enters its name. In between, a class can be found by type but not yet by name or in
 * All(). Enums follow the same two steps without an ordered list, while generic definitions are
 * made whole on request.
 */
#include "kit/reflect/TypeRegistry.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <unordered_map>

#include "kit/core/Log.h"
#include "kit/core/TypeName.h"

namespace kit {
namespace {

// The unique_ptr containers own the descriptions; the other maps and the list only point at them.
// Nothing is ever removed, so the addresses that TypeOf and EnumOf cache stay valid.
struct RegistryState {
    std::deque<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::vector<const TypeInfo*> ordered;
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> definitions;

    std::deque<std::unique_ptr<EnumInfo>> enums;
    std::unordered_map<std::type_index, EnumInfo*> enumByType;
    std::unordered_map<std::string, const EnumInfo*> enumByName;
};

// Built on first call, so a static initialiser in another source file can register a class
// whatever the initialisation order.
RegistryState& State() {
    static RegistryState state;
    return state;
}

} // namespace

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& state = State();
    auto it = state.byType.find(type);
    return it == state.byType.end() ? nullptr : it->second;
}

// The match is exact, including case. The view is copied because the map is keyed by std::string.
const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) {
    auto& state = State();
    auto it = state.byName.find(std::string(fullName));
    return it == state.byName.end() ? nullptr : it->second;
}

// This is the live list, so registering a class while looping over it can invalidate the
// iterators.
const std::vector<const TypeInfo*>& TypeRegistry::All() { return State().ordered; }

const TypeInfo& TypeRegistry::GenericDefinition(std::string_view fullName) {
    auto& state = State();
    auto key = std::string(fullName);
    auto it = state.definitions.find(key);
    if (it != state.definitions.end()) {
        return *it->second;
    }
    // A definition has no C++ type to be filed under, which is why it lives in a map keyed by
    // name.
    auto info = std::make_unique<TypeInfo>(std::nullopt);
    TypeInfo::Edit edit{*info};
    edit.SetFullName(fullName);
    edit.SetGenericDefinition();
    edit.SetAbstract();
    edit.SetDescribed();
    // Taken before the move empties info; the object itself stays where it is on the heap.
    auto& stored = *info;
    state.definitions.emplace(std::move(key), std::move(info));
    return stored;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
    auto& state = State();
    auto it = state.enumByType.find(type);
    return it == state.enumByType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnumByFullName(std::string_view fullName) {
    auto& state = State();
    auto it = state.enumByName.find(std::string(fullName));
    return it == state.enumByName.end() ? nullptr : it->second;
}

std::string TypeRegistry::CppTypeName(const std::type_info& type) {
    return ReadableTypeName(type);
}

std::string TypeRegistry::DefaultFullName(const std::type_info& type) {
    std::string name = CppTypeName(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // Only a full "::" pair becomes a dot; a single colon is copied. The length check keeps
        // the look-ahead inside the string.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

TypeInfo& TypeRegistry::Begin(const std::type_info& type, bool& created) {
    auto& state = State();
    auto it = state.byType.find(std::type_index(type));
    if (it != state.byType.end()) {
        created = false;
        return *it->second;
    }
    created = true;
    state.types.push_back(std::make_unique<TypeInfo>(std::type_index(type)));
    TypeInfo& info = *state.types.back();
    // Set before Describe runs, so a class that gives no name of its own keeps this one.
    TypeInfo::Edit{info}.SetFullName(DefaultFullName(type));
    // Has to happen before returning: a nested request for the same type during Describe then
    // finds this entry and gets created as false, which ends the recursion.
    state.byType.emplace(std::type_index(type), &info);
    return info;
}

// The full name has to be final by now, since it becomes the lookup key. The index is read before
// the push, so it equals the position in the list, starting at 0.
void TypeRegistry::Complete(TypeInfo& info) {
    auto& state = State();
    TypeInfo::Edit{info}.SetRegistrationIndex(state.ordered.size());
    state.ordered.push_back(&info);
    // emplace leaves an existing entry alone. The later class is still listed and can still be
    // found by type.
    auto [it, inserted] = state.byName.emplace(info.FullName(), &info);
    if (!inserted) {
        Log::Error("Type registry: \"" + info.FullName() + "\" is registered twice; lookups by name keep the first");
    }
}

// The signedness and limits are used only when the entry is new; a repeated call returns the
// stored one unchanged.
EnumInfo& TypeRegistry::BeginEnum(const std::type_info& type, bool isSigned, int64_t min, uint64_t max,
                                  bool& created) {
    auto& state = State();
    auto it = state.enumByType.find(std::type_index(type));
    if (it != state.enumByType.end()) {
        created = false;
        return *it->second;
    }
    created = true;
    state.enums.push_back(std::make_unique<EnumInfo>(std::type_index(type), isSigned, min, max));
    EnumInfo& info = *state.enums.back();
    EnumInfo::Edit{info}.SetFullName(DefaultFullName(type));
    state.enumByType.emplace(std::type_index(type), &info);
    return info;
}

void TypeRegistry::CompleteEnum(EnumInfo& info) {
    auto& state = State();
    // Enums have a name map of their own, so an enum and a class may share a full name without a
    // clash.
    auto [it, inserted] = state.enumByName.emplace(info.FullName(), &info);
    if (!inserted) {
        Log::Error("Type registry: enum \"" + info.FullName() + "\" is registered twice; lookups by name keep the first");
    }
}

} // namespace kit
