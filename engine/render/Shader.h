#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// A shader known by name. The game's shaders are declared once at start-up
// (Create); Find returns only declared ones, as a build only holds the
// shaders it ships.
class Shader : public Object {
public:
    Shader() = default;
    Shader(std::string name, std::vector<std::string> properties);

    // Declares a shader (or returns the one already declared under the name).
    static Shader* Create(std::string name, std::vector<std::string> properties = {});
    // Null for a shader that was never declared.
    static Shader* Find(std::string_view name);
    // A stable id per property name for the whole run.
    static int PropertyToID(std::string_view name);

    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

private:
    std::vector<int> _properties;
};

} // namespace engine
