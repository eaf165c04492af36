/*
 * Stores a material's properties in one map from integer id to a variant, with the name overloads
 * turning the name into an id and forwarding. An id holds one value of one type, so setting it as
 * another type replaces what was there. Getters don't fail: an unset property or one of another
 * type gives a fallback, except that floats and ints convert into each other.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

Material::Material(Shader* shader) : _shader(shader) {
    // The name is taken from the shader once; SetShader later changes neither the name nor the
    // properties.
    if (shader) {
        SetName(shader->name());
    }
}

// Memberwise, so renderQueue comes along too. Texture properties are copied as references: both
// materials point to the same textures.
Material::Material(const Material& other) = default;

std::unique_ptr<Object> Material::CloneAsset() const { return std::make_unique<Material>(*this); }

void Material::SetShader(Shader* shader) { _shader = shader; }

Material* Material::Create(Shader* shader) { return Object::Create<Material>(shader); }

Material* Material::Create(const Material& source) { return Object::Create<Material>(source); }

template <class T>
T Material::Read(int id, T fallback) const {
    auto it = _properties.find(id);
    if (it == _properties.end()) {
        return fallback;
    }
    // Null when the id holds another type, so a property set as a Vector4 and read as a Color
    // gives the fallback.
    if (const T* value = std::get_if<T>(&it->second)) {
        return *value;
    }
    return fallback;
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void Material::SetFloat(int id, float value) { _properties[id] = value; }
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
float Material::GetFloat(int id) const {
    // The engine reads an int property as a float and back.
    auto it = _properties.find(id);
    if (it != _properties.end()) {
        // After SetInt(id, 3), GetFloat(id) gives 3.0. Read<float> alone would miss the int and
        // return 0.
        if (const int* i = std::get_if<int>(&it->second)) {
            return static_cast<float>(*i);
        }
    }
    return Read<float>(id, 0.0f);
}

void Material::SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
void Material::SetInt(int id, int value) { _properties[id] = value; }
int Material::GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
int Material::GetInt(int id) const {
    auto it = _properties.find(id);
    if (it != _properties.end()) {
        if (const float* f = std::get_if<float>(&it->second)) {
            // The cast drops the fraction towards zero: 2.9 reads as 2 and -2.9 as -2. The stored
            // float is left as it was.
            return static_cast<int>(*f);
        }
    }
    return Read<int>(id, 0);
}

void Material::SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
void Material::SetColor(int id, const Color& value) { _properties[id] = value; }
Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Color Material::GetColor(int id) const { return Read<Color>(id, Color::clear()); }

void Material::SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
void Material::SetVector(int id, const Vector4& value) { _properties[id] = value; }
Vector4 Material::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
Vector4 Material::GetVector(int id) const { return Read<Vector4>(id, Vector4(0.0f)); }

void Material::SetTexture(std::string_view name, Texture* value) { SetTexture(Shader::PropertyToID(name), value); }
// Wrapped in a Ref because that is the type the variant holds and GetTexture asks for. A null
// texture is stored as an entry too, so HasProperty is true afterwards.
void Material::SetTexture(int id, Texture* value) { _properties[id] = Ref<Texture>(value); }
Texture* Material::GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
Texture* Material::GetTexture(int id) const { return Read<Ref<Texture>>(id, Ref<Texture>()).Get(); }

bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
bool Material::HasProperty(int id) const {
    // A property that only the shader declares counts as present, yet the getters look just at the
    // material's own map and return their fallback for it.
    return _properties.contains(id) || (_shader && _shader->HasProperty(id));
}

void Material::EnableKeyword(std::string_view keyword) { _keywords.emplace(keyword); }

void Material::DisableKeyword(std::string_view keyword) {
    // The set's transparent comparison finds a string_view without building a string. Erasing
    // through the iterator keeps it that way, and a keyword that isn't enabled is ignored.
    auto it = _keywords.find(keyword);
    if (it != _keywords.end()) {
        _keywords.erase(it);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return _keywords.find(keyword) != _keywords.end(); }

// Comes out sorted, since the set is ordered, not in the order the keywords were enabled.
std::vector<std::string> Material::shaderKeywords() const { return {_keywords.begin(), _keywords.end()}; }

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Replaces both collections instead of merging, so properties missing from the other material
    // are lost here. The shader, name and renderQueue stay.
    _properties = other._properties;
    _keywords = other._keywords;
}

} // namespace engine
