#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta {

// One building of a port scene: where it stands in the diorama and the size
// of its mesh, which rises from the ground (its bounds' bottom at the
// building's position).
struct DioramaBuildingTemplate {
    std::string Name;
    engine::Vector3 Position{0.0f};
    engine::Vector3 Size{1.0f};

    static void Describe(kit::TypeBuilder<DioramaBuildingTemplate>& type);
};

// One authored port scene: its id (what a configured port asks for) and its
// buildings in build order. A template always holds at least one building.
struct DioramaTemplate {
    int32_t TemplateId = 0;
    std::vector<DioramaBuildingTemplate> Buildings;

    static void Describe(kit::TypeBuilder<DioramaTemplate>& type);
};

// Every authored port diorama and the one shown behind the last port
// ("DioramaTemplateContainer.json").
class DioramaTemplateContainer {
public:
    std::vector<DioramaTemplate> _dioramas;
    DioramaTemplate _notReadyDiorama;

    // Reads the shipped text. A damaged text, or a template without
    // buildings, is one logged error and a container that is damaged: every
    // port then shows the not-ready diorama, so no port is built on a
    // template the player could lose progress to.
    static DioramaTemplateContainer FromJson(std::string_view text);
    // The shipped asset of the running build.
    static DioramaTemplateContainer LoadShipped();

    bool IsDamaged() const { return _damaged; }
    const DioramaTemplate& NotReadyDiorama() const { return _notReadyDiorama; }
    // The first template with this id, or null.
    const DioramaTemplate* FindTemplate(int32_t templateId) const;
    // Built on first use: the templates with more than 6 buildings in list
    // order, or, when none has, the last 25 templates (all when fewer).
    const std::vector<DioramaTemplate>& GetRandomPool() const;

    static void Describe(kit::TypeBuilder<DioramaTemplateContainer>& type);

private:
    mutable std::vector<DioramaTemplate> _randomPool;
    mutable bool _randomPoolBuilt = false;
    bool _damaged = false;
};

} // namespace Game::Meta
