#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta {

// One authored port scene: its id (what a configured port asks for) and its
// buildings in build order. A template always holds at least one building.
struct Diorama {
    int32_t TemplateId = 0;
    std::vector<std::string> Buildings;

    static void Describe(kit::TypeBuilder<Diorama>& type);
};

// Every authored port diorama and the one shown behind the last port
// ("DioramaTemplateContainer.json").
class DioramaTemplateContainer {
public:
    std::vector<Diorama> _dioramas;
    Diorama _notReadyDiorama;

    // Reads the shipped text. A damaged text, or a template without
    // buildings, is one logged error and a container that is damaged: every
    // port then shows the not-ready diorama, so no port is built on a
    // template the player could lose progress to.
    static DioramaTemplateContainer FromJson(std::string_view text);
    // The shipped asset of the running build.
    static DioramaTemplateContainer LoadShipped();

    bool IsDamaged() const { return _damaged; }
    const Diorama& NotReadyDiorama() const { return _notReadyDiorama; }
    // The first template with this id, or null.
    const Diorama* FindTemplate(int32_t templateId) const;
    // Built on first use: the templates with more than 6 buildings in list
    // order, or, when none has, the last 25 templates (all when fewer).
    const std::vector<Diorama>& GetRandomPool() const;

    static void Describe(kit::TypeBuilder<DioramaTemplateContainer>& type);

private:
    mutable std::vector<Diorama> _randomPool;
    mutable bool _randomPoolBuilt = false;
    bool _damaged = false;
};

} // namespace Game::Meta
