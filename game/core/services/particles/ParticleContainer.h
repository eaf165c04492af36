#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

class ParticleControllerComponent;

// The shipped list of effect templates, the single data asset
// "ParticleContainer": the names of the templates (registered with the
// engine's templates at start-up), in list order. Each template is known by
// its controller's Identifier; when two share one, the first in the list
// wins and the lookup, built once on first use, logs every duplicated id.
class ParticleContainer final : public SingletonScriptable<ParticleContainer> {
public:
    // The running engine's asset (read on first use); null, after one logged
    // error, when the resource is missing or damaged.
    static std::shared_ptr<ParticleContainer> GetInstance();

    // Template names, as the asset lists them.
    std::vector<std::string> Particles;

    // The templates in list order; names without a template (or whose
    // template has no ParticleControllerComponent) are logged and left out.
    const std::vector<ParticleControllerComponent*>& Templates();
    // Null for an id no template has.
    ParticleControllerComponent* Find(const std::string& id);
    bool Contains(const std::string& id) { return Find(id) != nullptr; }

    // Every template id of the running engine's asset (the editors' choice
    // list for ProjectileParticleData's fields); none without the asset.
    static std::vector<std::string> GetParticleIds();

    static void Describe(kit::TypeBuilder<ParticleContainer>& type);

private:
    void Build();

    bool _built = false;
    std::vector<ParticleControllerComponent*> _templates;
    std::unordered_map<std::string, ParticleControllerComponent*> _lookup;
};

} // namespace Game::Core
