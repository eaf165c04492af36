#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/battle/flow/types/UnitType.h"
#include "kit/di/Installer.h"

namespace Game::Core::UI {

class EnemyHealthView;

// The shipped data asset "EnemyHealthBarStylesContainer": the enemy health
// bar's template for each unit type, by template name, and the bar of every
// other type. Installed into a container, it binds itself there as a single
// instance.
//
// {"defaultBarVisual": "EnemyHealthView", "enemyBarVisuals": {"DestroyerArtilleryBoss": "EnemyHealthView.Boss"}}
class EnemyHealthBarStylesContainer final : public kit::Installer,
                                            public std::enable_shared_from_this<EnemyHealthBarStylesContainer> {
public:
    static constexpr const char* ResourceName = "EnemyHealthBarStylesContainer";

    // The running engine's asset, read once per engine; a container of the
    // plain bar only, after one logged error, when it is missing or damaged.
    static std::shared_ptr<EnemyHealthBarStylesContainer> Shipped();
    // The same checks on a text (tests, tools). A unit type that does not
    // exist is logged and left out.
    static std::shared_ptr<EnemyHealthBarStylesContainer> FromJson(const std::string& text, const std::string& source);

    // The template for the unit type, else the default one; none when that
    // is missing too. Templates are looked up in the running engine by name,
    // once; a name the engine does not know is logged once and counts as not
    // stored.
    EnemyHealthView* GetVisualData(::Game::UnitType unitType);
    EnemyHealthView* Default();

    const std::string& DefaultBarVisualName() const { return _defaultBarVisual; }
    const std::map<::Game::UnitType, std::string>& EnemyBarVisuals() const { return _enemyBarVisuals; }

    void InstallBindings(kit::DiContainer& container) override;

private:
    EnemyHealthView* Template(const std::string& name);

    std::string _defaultBarVisual = "EnemyHealthView";
    std::map<::Game::UnitType, std::string> _enemyBarVisuals;
    std::map<std::string, engine::Ref<EnemyHealthView>> _templates;
    std::map<std::string, bool> _missingReported;
};

} // namespace Game::Core::UI
