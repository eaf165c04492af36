/*
 * Turns the text of one deploy into records, texts and sprites, then answers lookups on them.
 * Build parses the text, makes each record through the registry, indexes it by id, picks the
 * default store and copies the texts and sprites. It returns a finished content or null with
 * `error` set, so a caller gets no half-built one. The result is const, and the pointers handed
 * out by the lookups stay good as long as the content lives.
 */
#include "backends/liveops/LiveOpsContent.h"

#include <set>

#include "backends/liveops/LiveOpsModelRegistry.h"
#include "backends/liveops/LiveOpsStore.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonRecordCodec.h"

namespace backends {
namespace {

// The registered kind a model comes down to, through the content's own
// declarations ("Ship" extends "MyItem" extends "InventoryItem").
const LiveOpsModelRegistry::Kind* KindOf(const std::string& model, const kit::JsonValue& models,
                                         const LiveOpsModelRegistry& registry) {
    // Climbs from the model to its parent until the registry knows a name, so the nearest
    // registered kind wins. With "InventoryItem" alone registered, "Ship" goes through "MyItem" to
    // "InventoryItem"; with "MyItem" registered too, it stops there.
    std::string current = model;
    std::set<std::string> seen;
    // The insert fails on a name already met, so declarations that form a ring, such as A extends
    // B extends A, end in null instead of looping forever.
    while (seen.insert(current).second) {
        if (const LiveOpsModelRegistry::Kind* kind = registry.Find(current)) {
            return kind;
        }
        const kit::JsonValue parent = models.FindExact(current);
        if (!parent.IsString()) {
            return nullptr;
        }
        current = parent.GetString();
    }
    return nullptr;
}

// Accepts whole and fractional numbers alike; a value of another kind, such as the text "64",
// gives 0.
float Number(const kit::JsonValue& value) {
    switch (value.Kind()) {
    case kit::JsonKind::Integer:
        return static_cast<float>(value.GetInt());
    case kit::JsonKind::Unsigned:
        return static_cast<float>(value.GetUInt());
    case kit::JsonKind::Float:
        return static_cast<float>(value.GetFloat());
    default:
        return 0.0f;
    }
}

} // namespace

std::shared_ptr<const LiveOpsContent> LiveOpsContent::Build(std::string_view text,
                                                             const LiveOpsModelRegistry& registry,
                                                             const std::weak_ptr<LiveOpsContext>& context,
                                                             std::string& error) {
    const kit::JsonDocument document = kit::JsonDocument::Parse(text);
    if (!document.Ok()) {
        error = "the content is not JSON (" + document.Error().ToString() + ")";
        return nullptr;
    }
    const kit::JsonValue root = document.Root();
    const kit::JsonValue version = root.FindExact("DeployVersion");
    const kit::JsonValue models = root.FindExact("Models");
    const kit::JsonValue records = root.FindExact("Records");
    // `Models` is not required here: a record whose own model name is registered is made without
    // looking at it.
    if ((version.Kind() != kit::JsonKind::Integer && version.Kind() != kit::JsonKind::Unsigned) || !records.IsArray()) {
        error = "the content has no deploy version or no records";
        return nullptr;
    }
    auto content = std::make_shared<LiveOpsContent>();
    content->_deployVersion =
        version.Kind() == kit::JsonKind::Unsigned ? static_cast<int64_t>(version.GetUInt()) : version.GetInt();
    content->_records.reserve(records.Size());
    content->_byId.reserve(records.Size());

    kit::JsonReadContext ctx("live-ops content");
    // Has to be alive while the records are read: their links and texts take their context from
    // the current scope, and with an empty one they could not be looked up later.
    LiveOpsReadScope scope(context);
    for (size_t i = 0; i < records.Size(); ++i) {
        const kit::JsonValue record = records.At(i);
        const kit::JsonValue id = record.FindExact("Id");
        const kit::JsonValue model = record.FindExact("Model");
        // One bad record rejects the whole content. The message counts from 1, so the record at
        // index 0 is reported as "record 1".
        if (!id.IsString() || !model.IsString()) {
            error = "record " + std::to_string(i + 1) + " has no id or no model";
            return nullptr;
        }
        const LiveOpsModelRegistry::Kind* kind = KindOf(model.GetString(), models, registry);
        if (!kind) {
            error = "record \"" + id.GetString() + "\" is of model \"" + model.GetString() +
                    "\", which comes down to no kind the client knows";
            return nullptr;
        }
        std::unique_ptr<LiveOpsModel> made = kind->create();
        made->_id = id.GetString();
        made->_model = model.GetString();
        made->_context = context;
        {
            // The path is given a view of `made->_id`, so the id is set before this and the block
            // closes before `made` is moved away.
            kit::JsonPathScope path(ctx, std::string_view(made->_id));
            kit::JsonRecordCodec::Read(record, *kind->type, kind->exact(*made), ctx);
        }
        // The index holds a plain pointer while `_records` owns the record; moving the unique_ptr
        // leaves the record where it is. On a repeated id emplace changes nothing and reports
        // false.
        if (!content->_byId.emplace(made->_id, made.get()).second) {
            error = "record id \"" + made->_id + "\" is used twice";
            return nullptr;
        }
        content->_records.push_back(std::move(made));
    }
    for (const auto& record : content->_records) {
        if (const auto* store = dynamic_cast<const LiveOpsStore*>(record.get())) {
            // The first store is taken whatever its flag, and gives way only to one marked as
            // default. With flags no, yes, yes the second store wins and the third is passed over.
            if (!content->_defaultStore || (store->Default && !content->_defaultStore->Default)) {
                content->_defaultStore = store;
            }
        }
    }

    const kit::JsonValue texts = root.FindExact("Texts");
    for (size_t i = 0; i < texts.Size() && texts.IsObject(); ++i) {
        const kit::JsonValue languages = texts.ValueAt(i);
        // The key gets an entry even if none of its languages holds a string; Text then falls back
        // to the key itself.
        auto& entry = content->_texts[std::string(texts.KeyAt(i))];
        for (size_t j = 0; j < languages.Size() && languages.IsObject(); ++j) {
            if (languages.ValueAt(j).IsString()) {
                entry[std::string(languages.KeyAt(j))] = languages.ValueAt(j).GetString();
            }
        }
    }
    const kit::JsonValue sprites = root.FindExact("Sprites");
    for (size_t i = 0; i < sprites.Size() && sprites.IsObject(); ++i) {
        const kit::JsonValue sprite = sprites.ValueAt(i);
        LiveOpsSprite made;
        made.name = std::string(sprites.KeyAt(i));
        made.width = Number(sprite.FindExact("Width"));
        made.height = Number(sprite.FindExact("Height"));
        content->_sprites.emplace(made.name, made);
    }
    return content;
}

const LiveOpsModel* LiveOpsContent::Find(const std::string& id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

std::string LiveOpsContent::Text(const std::string& key, const std::string& language) const {
    auto it = _texts.find(key);
    if (it == _texts.end()) {
        return key;
    }
    // A translation that is present but empty counts as found and is returned, without trying
    // English.
    for (const std::string& code : {language, std::string("en")}) {
        auto text = it->second.find(code);
        if (text != it->second.end()) {
            return text->second;
        }
    }
    return key;
}

const LiveOpsSprite* LiveOpsContent::Sprite(const std::string& name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : &it->second;
}

} // namespace backends
