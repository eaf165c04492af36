#pragma once

#include <memory>
#include <string>

#include "kit/json/JsonFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace backends {

class LiveOpsContext;

// One record of the live-ops content: the service's string id and the model
// kind it was made as ("MyItem"). The game's models derive from the
// service's kinds (LiveOpsStoreItem, LiveOpsSlot, ...) or from this class
// for plain records, describe their fields for the JSON layer, and are
// registered with the client by model name (LiveOpsModelRegistry). Records
// are the content's: read-only, owned by the client, and kept for a while
// after a newer deploy replaces them, so a view being rebuilt never reads a
// record that is gone.
class LiveOpsModel {
public:
    LiveOpsModel() = default;
    virtual ~LiveOpsModel();
    LiveOpsModel(const LiveOpsModel&) = delete;
    LiveOpsModel& operator=(const LiveOpsModel&) = delete;

    const std::string& Id() const { return _id; }
    const std::string& ModelName() const { return _model; }

    static void Describe(kit::TypeBuilder<LiveOpsModel>& type);

protected:
    // The client's state this record reads (the player's limits, the
    // inventory, the texts); null once the client has gone.
    std::shared_ptr<LiveOpsContext> Context() const { return _context.lock(); }

private:
    friend class LiveOpsContent;
    std::string _id;
    std::string _model;
    std::weak_ptr<LiveOpsContext> _context;
};

// What every link, text and sprite reference of a record needs: the client
// it was read for. Set while the client reads its content.
class LiveOpsReadScope {
public:
    explicit LiveOpsReadScope(std::weak_ptr<LiveOpsContext> context);
    ~LiveOpsReadScope();
    LiveOpsReadScope(const LiveOpsReadScope&) = delete;
    LiveOpsReadScope& operator=(const LiveOpsReadScope&) = delete;

    // The context of the read in progress on this thread (empty outside one).
    static std::weak_ptr<LiveOpsContext> Current();

private:
    const LiveOpsReadScope* _previous;
    std::weak_ptr<LiveOpsContext> _context;
};

// A text field of the content: a key of the service's own texts, shown in the
// client's language; a key the texts do not hold is shown as written.
class LiveOpsText {
public:
    LiveOpsText() = default;
    const std::string& Key() const { return _key; }
    bool Empty() const { return _key.empty(); }
    std::string Get() const;

    static void ReadJson(const kit::JsonValue& json, LiveOpsText& text, kit::JsonReadContext& ctx);
    static void WriteJson(kit::JsonWriter& writer, const LiveOpsText& text);

private:
    std::string _key;
    std::weak_ptr<LiveOpsContext> _context;
};

// A sprite of the service, by name; LiveOpsClient::LoadSprite brings it.
class LiveOpsSpriteRef {
public:
    LiveOpsSpriteRef() = default;
    explicit LiveOpsSpriteRef(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    bool Empty() const { return _name.empty(); }

    static void ReadJson(const kit::JsonValue& json, LiveOpsSpriteRef& sprite, kit::JsonReadContext& ctx);
    static void WriteJson(kit::JsonWriter& writer, const LiveOpsSpriteRef& sprite);

private:
    std::string _name;
};

// A link to another record, written as that record's id and looked up on
// every read, so it finds the record of the content now in use; an id
// without a record, or of another kind, reads as none.
class LiveOpsLinkBase {
public:
    const std::string& Id() const { return _id; }
    bool Empty() const { return _id.empty(); }

    static void ReadJson(const kit::JsonValue& json, LiveOpsLinkBase& link, kit::JsonReadContext& ctx);
    static void WriteJson(kit::JsonWriter& writer, const LiveOpsLinkBase& link);

protected:
    const LiveOpsModel* Find() const;

private:
    std::string _id;
    std::weak_ptr<LiveOpsContext> _context;
};

template <class T>
class LiveOpsLink : public LiveOpsLinkBase {
public:
    const T* Get() const { return dynamic_cast<const T*>(Find()); }
    explicit operator bool() const { return Get() != nullptr; }
};

} // namespace backends

namespace kit {

template <class T>
struct JsonConverter<backends::LiveOpsLink<T>> {
    static void Write(JsonWriter& writer, const backends::LiveOpsLink<T>& link) {
        backends::LiveOpsLinkBase::WriteJson(writer, link);
    }
    static void Read(const JsonValue& json, backends::LiveOpsLink<T>& link, JsonReadContext& ctx) {
        backends::LiveOpsLinkBase::ReadJson(json, link, ctx);
    }
    static bool IsDefault(const backends::LiveOpsLink<T>& link) { return link.Empty(); }
};

template <>
struct JsonConverter<backends::LiveOpsText> {
    static void Write(JsonWriter& writer, const backends::LiveOpsText& text) {
        backends::LiveOpsText::WriteJson(writer, text);
    }
    static void Read(const JsonValue& json, backends::LiveOpsText& text, JsonReadContext& ctx) {
        backends::LiveOpsText::ReadJson(json, text, ctx);
    }
    static bool IsDefault(const backends::LiveOpsText& text) { return text.Empty(); }
};

template <>
struct JsonConverter<backends::LiveOpsSpriteRef> {
    static void Write(JsonWriter& writer, const backends::LiveOpsSpriteRef& sprite) {
        backends::LiveOpsSpriteRef::WriteJson(writer, sprite);
    }
    static void Read(const JsonValue& json, backends::LiveOpsSpriteRef& sprite, JsonReadContext& ctx) {
        backends::LiveOpsSpriteRef::ReadJson(json, sprite, ctx);
    }
    static bool IsDefault(const backends::LiveOpsSpriteRef& sprite) { return sprite.Empty(); }
};

} // namespace kit
