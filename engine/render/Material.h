#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/RenderFwd.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

// A material: a shader and named properties (floats, ints, colours, vectors,
// textures) plus shader keywords. The game writes and reads them; nothing
// renders. Properties are addressed by name or by Shader::PropertyToID.
class Material : public Object {
public:
    explicit Material(Shader* shader = nullptr);
    // A copy with the same shader, properties, keywords and name.
    Material(const Material& other);

    static Material* Create(Shader* shader);
    static Material* Create(const Material& source);

    Shader* shader() const { return _shader.Get(); }
    void SetShader(Shader* shader);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int value);
    void SetInt(int id, int value);
    int GetInt(std::string_view name) const;
    int GetInt(int id) const;
    void SetColor(std::string_view name, const Color& value);
    void SetColor(int id, const Color& value);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(int id, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    void SetTexture(std::string_view name, Texture* value);
    void SetTexture(int id, Texture* value);
    Texture* GetTexture(std::string_view name) const;
    Texture* GetTexture(int id) const;
    // Set on the material or declared by its shader.
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* value) { SetTexture("_MainTex", value); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> shaderKeywords() const;

    void CopyPropertiesFromMaterial(const Material& other);

    int renderQueue = 2000;

protected:
    std::unique_ptr<Object> CloneAsset() const override;

private:
    using Value = std::variant<float, int, Color, Vector4, Ref<Texture>>;
    template <class T>
    T Read(int id, T fallback) const;

    Ref<Shader> _shader;
    std::unordered_map<int, Value> _properties;
    std::set<std::string, std::less<>> _keywords;
};

} // namespace engine
