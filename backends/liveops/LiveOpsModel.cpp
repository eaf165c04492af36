/*
 * Reads the reference fields of records as plain strings and resolves them late. Reading a link or
 * a text stores its string with the context of the current LiveOpsReadScope; each later lookup
 * locks that context, and once it is gone a link finds nothing and a text shows its key.
 */
#include "backends/liveops/LiveOpsModel.h"

#include "backends/liveops/LiveOpsContext.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace backends {
namespace {

// The read in progress on this thread. A read runs inside one call on the
// main loop, so this never outlives it and never holds game state.
thread_local const LiveOpsReadScope* CurrentScope = nullptr;

// Null is a valid way to write an empty text. Any other non-string logs an error and leaves `text`
// as it was, and the false tells callers to leave their context alone too.
bool ReadText(const kit::JsonValue& json, std::string& text, kit::JsonReadContext& ctx, const char* what) {
    if (json.IsNull()) {
        text.clear();
        return true;
    }
    if (!json.IsString()) {
        ctx.Error(std::string(what) + " must be a text, not " + json.Preview());
        return false;
    }
    text = json.GetString();
    return true;
}

} // namespace

LiveOpsModel::~LiveOpsModel() = default;

void LiveOpsModel::Describe(kit::TypeBuilder<LiveOpsModel>& type) {
    type.Name("Backends.LiveOps.Model");
}

// Remembers the scope it replaces, so scopes nest like a stack: the destructor puts the outer one
// back. They must therefore end in reverse order, on the thread that opened them.
LiveOpsReadScope::LiveOpsReadScope(std::weak_ptr<LiveOpsContext> context)
    : _previous(CurrentScope), _context(std::move(context)) {
    CurrentScope = this;
}

LiveOpsReadScope::~LiveOpsReadScope() {
    CurrentScope = _previous;
}

std::weak_ptr<LiveOpsContext> LiveOpsReadScope::Current() {
    return CurrentScope ? CurrentScope->_context : std::weak_ptr<LiveOpsContext>();
}

std::string LiveOpsText::Get() const {
    auto context = _context.lock();
    return context ? context->Text(_key) : _key;
}

void LiveOpsText::ReadJson(const kit::JsonValue& json, LiveOpsText& text, kit::JsonReadContext& ctx) {
    if (ReadText(json, text._key, ctx, "a text")) {
        text._context = LiveOpsReadScope::Current();
    }
}

void LiveOpsText::WriteJson(kit::JsonWriter& writer, const LiveOpsText& text) {
    writer.String(text._key);
}

void LiveOpsSpriteRef::ReadJson(const kit::JsonValue& json, LiveOpsSpriteRef& sprite, kit::JsonReadContext& ctx) {
    ReadText(json, sprite._name, ctx, "a sprite");
}

void LiveOpsSpriteRef::WriteJson(kit::JsonWriter& writer, const LiveOpsSpriteRef& sprite) {
    writer.String(sprite._name);
}

void LiveOpsLinkBase::ReadJson(const kit::JsonValue& json, LiveOpsLinkBase& link, kit::JsonReadContext& ctx) {
    if (ReadText(json, link._id, ctx, "a link")) {
        link._context = LiveOpsReadScope::Current();
    }
}

// An empty link is written as null, which ReadText turns back into an empty id.
void LiveOpsLinkBase::WriteJson(kit::JsonWriter& writer, const LiveOpsLinkBase& link) {
    if (link._id.empty()) {
        writer.Null();
    } else {
        writer.String(link._id);
    }
}

const LiveOpsModel* LiveOpsLinkBase::Find() const {
    if (_id.empty()) {
        return nullptr;
    }
    auto context = _context.lock();
    return context ? context->Find(_id) : nullptr;
}

} // namespace backends
