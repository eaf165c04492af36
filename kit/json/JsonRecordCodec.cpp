/*
 * Writes and reads objects member by member from their TypeInfo, and chooses the class for a
 * record that may name its own. Read goes through the type's members rather than the record's
 * entries, so the order of the text doesn't matter, unknown entries are passed over and absent
 * ones leave the member alone. ChooseClass only returns a TypeInfo and creates nothing. Bad data
 * is reported through the read context, and problems with the types themselves go to the log.
 */
#include "kit/json/JsonRecordCodec.h"

#include <algorithm>
#include <set>
#include <string>

#include "kit/core/Log.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonValue.h"
#include "kit/json/JsonWriter.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeRegistry.h"

namespace kit {
namespace {

// A cycle of shared objects would otherwise write until the stack runs out.
constexpr size_t kMaxWriteDepth = 256;

// A described type without members counts as mapped: it is written as an object and nothing is
// logged.
bool IsUnmapped(const TypeInfo& type) { return !type.IsDescribed() && type.JsonMembers().empty(); }

void ReportUnmapped(const TypeInfo& type) {
    // Lives as long as the process, so a long list of one such type logs a single line.
    static std::set<const TypeInfo*> reported;
    if (reported.insert(&type).second) {
        Log::Error("JSON: " + type.FullName() + " has no description and no converter; it is written as {} and never read");
    }
}

} // namespace

void JsonRecordCodec::ReportUnregistered(const std::type_info& runtime, const TypeInfo& writtenAs) {
    static std::set<std::string> reported;
    std::string name = TypeRegistry::CppTypeName(runtime);
    if (reported.insert(name).second) {
        Log::Error("JSON: " + name + " is not registered; its objects are written as " + writtenAs.FullName() +
                   " (register it with kit::RegisterTypes)");
    }
}

void JsonRecordCodec::Write(JsonWriter& writer, const TypeInfo& type, void* obj) {
    if (IsUnmapped(type)) {
        ReportUnmapped(type);
        writer.BeginObject();
        writer.EndObject();
        return;
    }
    // Tested before BeginObject, so the null stands in for the whole object and the text stays
    // well formed.
    if (writer.Depth() >= kMaxWriteDepth) {
        Log::Error("JSON: " + type.FullName() + " is nested deeper than " + std::to_string(kMaxWriteDepth) +
                   " levels (a cycle?); written as null");
        writer.Null();
        return;
    }
    // Runs before any member is tested or written, so what it changes in the object reaches the
    // text.
    type.RunBeforeWrite(obj);
    const auto& members = type.JsonMembers();
    writer.BeginObject();
    const std::string& key = type.JsonTypeKey();
    if (!key.empty()) {
        // A member with the same JSON name takes precedence; writing both would put the key in the
        // object twice.
        bool memberWritesKey = std::any_of(members.begin(), members.end(), [&](const TypeInfo::JsonMemberRef& ref) {
            return ref.member->JsonName() == key;
        });
        if (!memberWritesKey) {
            writer.Key(key);
            writer.String(type.FullName());
        }
    }
    for (const auto& ref : members) {
        void* target = type.CastTo(obj, *ref.declaring);
        // Has to be decided before Key, or the key would be left without a value.
        if (ref.member->IsOmittedAt(target)) {
            continue;
        }
        writer.Key(ref.member->JsonName());
        ref.member->WriteJsonAt(target, writer);
    }
    writer.EndObject();
}

void JsonRecordCodec::Read(const JsonValue& value, const TypeInfo& type, void* obj, JsonReadContext& ctx) {
    // An absent or null record is no error: the object stays as it is, and RunAfterRead is not
    // called.
    if (!value || value.IsNull()) {
        return;
    }
    if (!value.IsObject()) {
        ctx.Error(value.Preview() + " is not an object (" + type.FullName() + " expected)");
        return;
    }
    if (IsUnmapped(type)) {
        ReportUnmapped(type);
        return;
    }
    for (const auto& ref : type.JsonMembers()) {
        JsonValue child = value.Find(ref.member->JsonName());
        // Only an absent key is skipped; an explicit null still goes to the member's ReadJsonAt.
        if (!child) {
            continue;
        }
        JsonPathScope scope(ctx, ref.member->JsonName());
        if (!scope.Ok()) {
            continue;
        }
        ref.member->ReadJsonAt(type.CastTo(obj, *ref.declaring), child, ctx);
    }
    // Also runs when members have reported errors, so it may see a partly read object.
    type.RunAfterRead(obj);
}

// Returns null when there is no class to read as. A valid name wins over `existing`, so the result
// can differ from the class of the object already there.
const TypeInfo* JsonRecordCodec::ChooseClass(const JsonValue& value, const TypeInfo& declared, const TypeInfo* existing,
                                             bool allowSubclasses, JsonReadContext& ctx) {
    if (!value.IsObject()) {
        ctx.Error(value.Preview() + " is not an object (" + declared.FullName() + " expected)");
        return nullptr;
    }
    const TypeInfo* fallback = existing ? existing : (declared.CanCreate() ? &declared : nullptr);
    // Reports the problem but still returns the fallback, so a record with a bad class name is
    // read as `existing` or, without one, as the declared class if that can be created.
    auto refuse = [&](std::string message) -> const TypeInfo* {
        if (fallback) {
            message += "; read as " + fallback->FullName();
        } else {
            message += "; " + declared.FullName() + " cannot be created, so nothing is read";
        }
        ctx.Error(message);
        return fallback;
    };

    const std::string& key = declared.JsonTypeKey();
    if (key.empty()) {
        if (!fallback) {
            ctx.Error(declared.FullName() + " is abstract and its records name no class; nothing is read");
        }
        return fallback;
    }
    JsonValue name = value.Find(key);
    // An object already there settles the class, so a missing name is an error only without one.
    if (!name || name.IsNull()) {
        if (existing) {
            return existing;
        }
        return refuse("the record has no \"" + key + "\"");
    }
    if (!name.IsString()) {
        return refuse("\"" + key + "\" is " + name.Preview() + ", not a class name");
    }
    const TypeInfo* named = TypeRegistry::FindByFullName(name.GetString());
    if (!named) {
        return refuse("\"" + key + "\" names no registered class (" + name.Preview() + ")");
    }
    if (!named->IsAssignableTo(declared)) {
        return refuse("\"" + key + "\" names " + named->FullName() + ", which is not a " + declared.FullName());
    }
    if (!named->CanCreate()) {
        return refuse("\"" + key + "\" names " + named->FullName() + ", which is abstract");
    }
    // Deleting a subclass object through a base without a virtual destructor is undefined, so such
    // a holder accepts only the declared class itself.
    if (named != &declared && !allowSubclasses) {
        return refuse("\"" + key + "\" names " + named->FullName() + ", but the holder can only own a " +
                      declared.FullName() + " (no virtual destructor)");
    }
    return named;
}

} // namespace kit
