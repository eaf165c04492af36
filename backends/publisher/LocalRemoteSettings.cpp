/*
 * Turns JSON texts into a catalogue of base values, tests and segments, then resolves that
 * catalogue into one set of variables for a user. LoadCatalogue parses and merges the texts but
 * leaves the resolved set empty; Assign must follow it, picking a cohort per test and laying its
 * values over the base ones. GetItem, FindVariable and Sections read the resolved set, while Tests
 * and Segments describe the catalogue and stay filled after Clear.
 */
#include "backends/publisher/LocalRemoteSettings.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "kit/core/Log.h"
#include "kit/dotnet/StableHash.h"
#include "kit/json/JsonDocument.h"
#include "kit/reflect/TypeInfo.h"

namespace backends {
namespace {

using Json = nlohmann::ordered_json;

struct Cohort {
    DebugCohort info;
    Json variables = Json::object();
};

// ReadCatalogue fills info.Cohorts and cohorts together and in the same order. info is the part
// handed out through Tests(); only cohorts carries the values.
struct Test {
    DebugAbTest info;
    std::vector<Cohort> cohorts;
};

// Lays `top` over `base`, section by section and field by field.
void MergeVariables(Json& base, const Json& top) {
    for (const auto& [section, fields] : top.items()) {
        Json& target = base[section];
        // operator[] has just added a null entry if base lacked the section, so this covers the
        // missing case too.
        if (!target.is_object()) {
            target = Json::object();
        }
        // Base {"a":1,"b":2} under top {"b":3} gives {"a":1,"b":3}. The merge stops at this level:
        // a field that is itself an object is replaced whole, and a null in top is stored, not
        // taken as a removal.
        for (const auto& [field, value] : fields.items()) {
            target[field] = value;
        }
    }
}

// A missing key and a value of another kind both give "", so an entry whose id is the number 7
// counts as having no id.
std::string Text(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Keeps the sections that are objects; reports the others.
Json ReadVariables(const Json& node, const std::string& where) {
    Json result = Json::object();
    // Null stands for an absent "variables" as well as an explicit null, and neither is an error.
    if (node.is_null()) {
        return result;
    }
    if (!node.is_object()) {
        kit::Log::Error("Remote settings: \"variables\" of " + where + " is not an object; ignored");
        return result;
    }
    for (const auto& [section, fields] : node.items()) {
        if (!fields.is_object()) {
            kit::Log::Error("Remote settings: section \"" + section + "\" of " + where + " is not an object; ignored");
            continue;
        }
        result[section] = fields;
    }
    return result;
}

struct Catalogue {
    Json variables = Json::object();
    std::vector<Test> tests;
    std::vector<DebugSegment> segments;
};

Catalogue ReadCatalogue(const Json& root, const std::string& source) {
    Catalogue catalogue;
    // The key is checked first because operator[] on a const object requires it to exist.
    catalogue.variables = ReadVariables(root.contains("variables") ? root["variables"] : Json(), source);
    if (auto tests = root.find("tests"); tests != root.end() && tests->is_array()) {
        for (const auto& node : *tests) {
            std::string id = node.is_object() ? Text(node, "id") : std::string();
            // The id is what overrides are matched by and part of what cohort placement hashes, so
            // an entry without one cannot be used.
            if (id.empty()) {
                kit::Log::Error("Remote settings: a test without an id in " + source + "; ignored");
                continue;
            }
            Test test;
            test.info.Id = id;
            test.info.Name = Text(node, "name");
            if (auto cohorts = node.find("cohorts"); cohorts != node.end() && cohorts->is_array()) {
                for (const auto& cohortNode : *cohorts) {
                    std::string cohortId = cohortNode.is_object() ? Text(cohortNode, "id") : std::string();
                    if (cohortId.empty()) {
                        kit::Log::Error("Remote settings: a cohort without an id in test \"" + id + "\" of " + source +
                                        "; ignored");
                        continue;
                    }
                    Cohort cohort;
                    cohort.info = {cohortId, Text(cohortNode, "name")};
                    cohort.variables =
                        ReadVariables(cohortNode.contains("variables") ? cohortNode["variables"] : Json(),
                                      "cohort \"" + cohortId + "\" of " + source);
                    // Copied before cohort is moved from on the next line.
                    test.info.Cohorts.push_back(cohort.info);
                    test.cohorts.push_back(std::move(cohort));
                }
            }
            catalogue.tests.push_back(std::move(test));
        }
    } else if (tests != root.end()) {
        // An explicit null also ends up here and is logged, unlike a null "variables".
        kit::Log::Error("Remote settings: \"tests\" of " + source + " is not a list; ignored");
    }
    if (auto segments = root.find("segments"); segments != root.end() && segments->is_array()) {
        for (const auto& node : *segments) {
            std::string id = node.is_object() ? Text(node, "id") : std::string();
            if (id.empty()) {
                kit::Log::Error("Remote settings: a segment without an id in " + source + "; ignored");
                continue;
            }
            catalogue.segments.push_back({id, Text(node, "name")});
        }
    } else if (segments != root.end()) {
        kit::Log::Error("Remote settings: \"segments\" of " + source + " is not a list; ignored");
    }
    return catalogue;
}

std::optional<Json> Parse(const LocalRemoteSettings::Source& source) {
    kit::JsonDocument document = kit::JsonDocument::Parse(source.text);
    if (!document.Ok()) {
        kit::Log::Error("Remote settings: " + source.name + " is not valid JSON (" + document.Error().ToString() +
                        "); ignored");
        return std::nullopt;
    }
    const Json* root = document.Root().Raw();
    if (!root->is_object()) {
        kit::Log::Error("Remote settings: " + source.name + " is not a JSON object; ignored");
        return std::nullopt;
    }
    // Returned as a copy, so the result does not depend on the local document.
    return *root;
}

// A replacement takes the old item's place, so [A, B] overlaid with B2 (same id as B) and C
// becomes [A, B2, C]. The item is swapped whole: a shipped test's cohorts do not survive an
// override of that test.
template <class T, class F> void ReplaceOrAdd(std::vector<T>& list, T item, F id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& existing) { return id(existing) == id(item); });
    if (it != list.end()) {
        *it = std::move(item);
    } else {
        list.push_back(std::move(item));
    }
}

} // namespace

struct LocalRemoteSettings::Impl {
    Catalogue catalogue;
    std::vector<DebugAbTest> tests;
    // Points into the cohort lists inside catalogue.tests, so it must be cleared whenever those
    // tests are changed.
    std::vector<const Cohort*> assigned;
    Json variables = Json::object();
};

LocalRemoteSettings::LocalRemoteSettings() : _impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
LocalRemoteSettings::~LocalRemoteSettings() = default;

void LocalRemoteSettings::LoadCatalogue(const std::optional<Source>& shipped, const std::optional<Source>& overrides) {
    Impl& impl = *_impl;
    impl.catalogue = Catalogue();
    // These pointers refer to the catalogue just replaced.
    impl.assigned.clear();
    impl.variables = Json::object();
    if (shipped) {
        if (auto root = Parse(*shipped)) {
            impl.catalogue = ReadCatalogue(*root, shipped->name);
        }
    }
    if (overrides) {
        if (auto root = Parse(*overrides)) {
            Catalogue top = ReadCatalogue(*root, overrides->name);
            MergeVariables(impl.catalogue.variables, top.variables);
            for (auto& test : top.tests) {
                ReplaceOrAdd(impl.catalogue.tests, std::move(test), [](const Test& t) { return t.info.Id; });
            }
            for (auto& segment : top.segments) {
                ReplaceOrAdd(impl.catalogue.segments, std::move(segment), [](const DebugSegment& s) { return s.Id; });
            }
        }
    }
    // Copied only after the overlay, so Tests() reports the merged list.
    impl.tests.clear();
    for (const auto& test : impl.catalogue.tests) {
        impl.tests.push_back(test.info);
    }
}

void LocalRemoteSettings::Assign(const std::string& userId, const std::vector<std::string>& debugCohortIds) {
    Impl& impl = *_impl;
    impl.assigned.clear();
    // Starts again from the base values, so a second Assign keeps nothing from the cohorts of the
    // first.
    impl.variables = impl.catalogue.variables;
    for (const auto& test : impl.catalogue.tests) {
        // Without cohorts there is nothing to choose, and the remainder below would divide by
        // zero.
        if (test.cohorts.empty()) {
            continue;
        }
        const Cohort* chosen = nullptr;
        // If several debug ids belong to this test, the cohort listed first in the test wins,
        // whatever the order of debugCohortIds.
        for (const auto& cohort : test.cohorts) {
            if (std::find(debugCohortIds.begin(), debugCohortIds.end(), cohort.info.Id) != debugCohortIds.end()) {
                chosen = &cohort;
                break;
            }
        }
        if (!chosen) {
            // The test id is hashed along with the user id, so one user's place can differ between
            // tests. The unsigned hash keeps the remainder a valid index: hash 10 with 3 cohorts
            // gives 1, the second cohort. Changing the number or order of cohorts can therefore
            // move users.
            const auto hash = static_cast<uint32_t>(kit::StableHash::Of(userId + "|" + test.info.Id));
            chosen = &test.cohorts[hash % test.cohorts.size()];
        }
        impl.assigned.push_back(chosen);
        // When chosen cohorts of two tests set the same field, the test later in the catalogue
        // wins.
        MergeVariables(impl.variables, chosen->variables);
    }
}

// Keeps the catalogue, so Assign can be called again without another load.
void LocalRemoteSettings::Clear() {
    _impl->assigned.clear();
    _impl->variables = Json::object();
}

const std::vector<DebugAbTest>& LocalRemoteSettings::Tests() const {
    return _impl->tests;
}
const std::vector<DebugSegment>& LocalRemoteSettings::Segments() const {
    return _impl->catalogue.segments;
}

std::vector<std::string> LocalRemoteSettings::CohortNames() const {
    std::vector<std::string> names;
    for (const Cohort* cohort : _impl->assigned) {
        // The id stands in for an empty name, so this list matches CohortIds() entry for entry.
        names.push_back(cohort->info.Name.empty() ? cohort->info.Id : cohort->info.Name);
    }
    return names;
}

std::vector<std::string> LocalRemoteSettings::CohortIds() const {
    std::vector<std::string> ids;
    for (const Cohort* cohort : _impl->assigned) {
        ids.push_back(cohort->info.Id);
    }
    return ids;
}

// Makes a new instance on each call and writes the section's values over whatever CreateInstance
// left in it. The result is null only when no instance can be made; a missing section or
// description still yields the untouched instance.
std::shared_ptr<void> LocalRemoteSettings::GetItem(const kit::TypeInfo& type) const {
    std::shared_ptr<void> item = type.CreateInstance();
    if (!item) {
        kit::Log::Error("Remote settings: " + type.FullName() + " cannot be created");
        return nullptr;
    }
    auto section = _impl->variables.find(type.Name());
    if (section == _impl->variables.end()) {
        return item;
    }
    if (!type.IsDescribed()) {
        // Static, so a type is reported once per process, not once per call or per object.
        static std::set<const kit::TypeInfo*> reported;
        if (reported.insert(&type).second) {
            kit::Log::Error("Remote settings: " + type.FullName() +
                            " has no description; its A/B values are not applied");
        }
        return item;
    }
    const kit::ObjectRef ref(item.get(), &type);
    kit::JsonReadContext ctx("remote settings " + type.Name());
    // The walk goes over the type's fields, not the section's keys, so a key that matches no
    // public instance field is passed over silently.
    for (const kit::FieldInfo* field : type.GetFields(kit::BindingFlags::Instance | kit::BindingFlags::Public)) {
        auto value = section->find(field->Name());
        if (value == section->end()) {
            continue;
        }
        kit::JsonPathScope scope(ctx, std::string_view(field->Name()));
        field->ReadJson(ref, kit::JsonValue(&*value), ctx);
    }
    return item;
}

// An unknown section and an unknown field both give an empty value. A found one is built from a
// pointer into the resolved variables, which LoadCatalogue, Assign and Clear replace, so read it
// before calling those.
kit::JsonValue LocalRemoteSettings::FindVariable(std::string_view section, std::string_view field) const {
    auto s = _impl->variables.find(section);
    if (s == _impl->variables.end()) {
        return {};
    }
    // Sections are objects by now, since ReadVariables drops the others and MergeVariables creates
    // only objects.
    auto f = s->find(field);
    if (f == s->end()) {
        return {};
    }
    return kit::JsonValue(&*f);
}

// ordered_json keeps insertion order: sections with base values come first, then those that only
// cohorts brought in.
std::vector<std::string> LocalRemoteSettings::Sections() const {
    std::vector<std::string> names;
    for (const auto& [section, fields] : _impl->variables.items()) {
        names.push_back(section);
    }
    return names;
}

} // namespace backends
