// The JSON forms of the engine's maths (declared beside each type: MathTypes.h,
// Rect.h, Color.h). Each is a small record of the type registry, so a form is
// read with the records' own rules: the members by name, each number through
// the checked reader, a value that is not an object one error.
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace engine {
namespace {

// The forms here share one shape, which WriteAs and ReadAs rely on: Of copies a value into the
// form, To copies it back, and Describe lists the members for the registry. A new type needs all
// three, and a JsonConverter pair at the bottom.
struct Vector2Form {
    float x = 0.0f;
    float y = 0.0f;

    // The braces fill the members in the order they are declared, so reordering the fields would
    // swap the values without a compile error.
    static Vector2Form Of(const Vector2& v) { return {v.x, v.y}; }
    void To(Vector2& v) const { v = Vector2(x, y); }

    // The strings, not the C++ member names, are what the registry is given, so a member can be
    // renamed in code without touching them.
    static void Describe(kit::TypeBuilder<Vector2Form>& type) {
        type.Name("Engine.Vector2");
        type.Field("x", &Vector2Form::x).Json("x");
        type.Field("y", &Vector2Form::y).Json("y");
    }
};

struct Vector3Form {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static Vector3Form Of(const Vector3& v) { return {v.x, v.y, v.z}; }
    void To(Vector3& v) const { v = Vector3(x, y, z); }

    static void Describe(kit::TypeBuilder<Vector3Form>& type) {
        type.Name("Engine.Vector3");
        type.Field("x", &Vector3Form::x).Json("x");
        type.Field("y", &Vector3Form::y).Json("y");
        type.Field("z", &Vector3Form::z).Json("z");
    }
};

// The default is the identity rotation. Nothing here normalises what is read, so the four numbers
// reach the quaternion as they stand in the form.
struct QuaternionForm {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // Reads by member name, so x, y, z, w match the fields above. Only To has to reorder: passing
    // x first there would turn the identity (0, 0, 0, 1) into a half turn about z.
    static QuaternionForm Of(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
    // GLM's constructor takes w first.
    void To(Quaternion& q) const { q = Quaternion(w, x, y, z); }

    static void Describe(kit::TypeBuilder<QuaternionForm>& type) {
        type.Name("Engine.Quaternion");
        type.Field("x", &QuaternionForm::x).Json("x");
        type.Field("y", &QuaternionForm::y).Json("y");
        type.Field("z", &QuaternionForm::z).Json("z");
        type.Field("w", &QuaternionForm::w).Json("w");
    }
};

// Kept as a position and a size, not as two corners, in the order Rect's constructor is given
// them.
struct RectForm {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static RectForm Of(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
    void To(Rect& r) const { r = Rect(x, y, width, height); }

    static void Describe(kit::TypeBuilder<RectForm>& type) {
        type.Name("Engine.Rect");
        type.Field("x", &RectForm::x).Json("x");
        type.Field("y", &RectForm::y).Json("y");
        type.Field("width", &RectForm::width).Json("width");
        type.Field("height", &RectForm::height).Json("height");
    }
};

// Alpha defaults to 1, as in Color itself. Channels are not clamped on the way in or out, so
// values above 1 pass through this form.
struct ColorForm {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static ColorForm Of(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    void To(Color& c) const { c = Color(r, g, b, a); }

    static void Describe(kit::TypeBuilder<ColorForm>& type) {
        type.Name("Engine.Color");
        type.Field("r", &ColorForm::r).Json("r");
        type.Field("g", &ColorForm::g).Json("g");
        type.Field("b", &ColorForm::b).Json("b");
        type.Field("a", &ColorForm::a).Json("a");
    }
};

// The caller names only Form, and V is deduced from the value: WriteAs<Vector2Form>(writer,
// value).
template <class Form, class V> void WriteAs(kit::JsonWriter& writer, const V& value) {
    Form form = Form::Of(value);
    kit::JsonCodec::Write(writer, form);
}

// Read into the value's own members, so the ones the text leaves out keep
// what the value had.
template <class Form, class V> void ReadAs(const kit::JsonValue& json, V& value, kit::JsonReadContext& ctx) {
    // Starting from the current value rather than from a blank form is what keeps the omitted
    // members: (1, 2, 3) read from {"y": 5} becomes (1, 5, 3).
    Form form = Form::Of(value);
    kit::JsonCodec::Read(json, form, ctx);
    // Nothing here looks at whether the read met errors; the form is copied back as Read left it,
    // and a caller has to learn of errors through `ctx`.
    form.To(value);
}

} // namespace
} // namespace engine

namespace kit {

// Members of a kit template specialisation have to be defined in a namespace that encloses it,
// hence the switch from engine to kit. The forms sit in an unnamed namespace, yet engine:: still
// finds them within this source file.
void JsonConverter<engine::Vector2>::Write(JsonWriter& writer, const engine::Vector2& value) {
    engine::WriteAs<engine::Vector2Form>(writer, value);
}
void JsonConverter<engine::Vector2>::Read(const JsonValue& json, engine::Vector2& value, JsonReadContext& ctx) {
    engine::ReadAs<engine::Vector2Form>(json, value, ctx);
}

void JsonConverter<engine::Vector3>::Write(JsonWriter& writer, const engine::Vector3& value) {
    engine::WriteAs<engine::Vector3Form>(writer, value);
}
void JsonConverter<engine::Vector3>::Read(const JsonValue& json, engine::Vector3& value, JsonReadContext& ctx) {
    engine::ReadAs<engine::Vector3Form>(json, value, ctx);
}

void JsonConverter<engine::Quaternion>::Write(JsonWriter& writer, const engine::Quaternion& value) {
    engine::WriteAs<engine::QuaternionForm>(writer, value);
}
// `value` must hold a meaningful rotation before the call, since members absent from the text are
// taken from it.
void JsonConverter<engine::Quaternion>::Read(const JsonValue& json, engine::Quaternion& value,
                                             JsonReadContext& ctx) {
    engine::ReadAs<engine::QuaternionForm>(json, value, ctx);
}

void JsonConverter<engine::Rect>::Write(JsonWriter& writer, const engine::Rect& value) {
    engine::WriteAs<engine::RectForm>(writer, value);
}
void JsonConverter<engine::Rect>::Read(const JsonValue& json, engine::Rect& value, JsonReadContext& ctx) {
    engine::ReadAs<engine::RectForm>(json, value, ctx);
}

void JsonConverter<engine::Color>::Write(JsonWriter& writer, const engine::Color& value) {
    engine::WriteAs<engine::ColorForm>(writer, value);
}
// Text without "a" keeps the alpha `value` already had; it becomes 1 only if the caller passes in
// an opaque colour, such as a default one.
void JsonConverter<engine::Color>::Read(const JsonValue& json, engine::Color& value, JsonReadContext& ctx) {
    engine::ReadAs<engine::ColorForm>(json, value, ctx);
}

} // namespace kit
