#pragma once

#include <string_view>

#include "game/core/containers/Context.h"

namespace Game::Core {

// The context of the project container, which lives for the whole run. It is
// made from the template "ProjectContext" (its installers are the template's
// data) the first time a scene context starts, kept across scene loads, and
// installed at once, before that scene's container.
class ProjectContext final : public Context {
public:
    static constexpr std::string_view TemplateName = "ProjectContext";

    // The installed project context, or null.
    static ProjectContext* Instance();
    // The project context, made from its template and installed when there
    // is none yet. Without a template an empty one is made (logged). One that
    // failed to install is not tried again.
    static ProjectContext& EnsureInstalled();

    ProjectContext() = default;
    ProjectContext(const ProjectContext& other) = default;
    ~ProjectContext() override;

    // Builds the container "Project" from the installers on this object.
    void Install();

protected:
    void OnDestroy() override;

private:
    void Shutdown();
};

} // namespace Game::Core
