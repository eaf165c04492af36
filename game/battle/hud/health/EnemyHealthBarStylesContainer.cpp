/*
 * Reads which health bar template each unit type uses from a JSON asset and resolves those names
 * to prefabs on demand. Shipped loads the asset and FromJson checks it, and neither looks at the
 * prefabs. GetVisualData goes from unit type to name to Template, which caches what it finds, and
 * falls back to the default name. A bad name therefore shows up only when a bar is first asked
 * for.
 */
#include "game/battle/hud/health/EnemyHealthBarStylesContainer.h"

#include "engine/core/Engine.h"
#include "engine/device/Resources.h"
#include "engine/device/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/hud/health/EnemyHealthView.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonValue.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core::UI {
namespace {

// The shipped styles of one engine.
class ShippedStyles final : public kit::LoopService {
public:
    // The loop is not needed; the parameter is there for MainLoop::Service, which creates the
    // object.
    explicit ShippedStyles(kit::MainLoop&) {}
    std::shared_ptr<EnemyHealthBarStylesContainer> styles;
};

// Does not return null: a missing asset gives an empty container whose default name is the one set
// in the class.
std::shared_ptr<EnemyHealthBarStylesContainer> Load() {
    std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(EnemyHealthBarStylesContainer::ResourceName);
    if (!asset) {
        kit::Log::Error(std::string("The enemy health bar styles are missing: ") +
                        EnemyHealthBarStylesContainer::ResourceName + " cannot be found, every enemy gets the plain bar");
        return std::make_shared<EnemyHealthBarStylesContainer>();
    }
    return EnemyHealthBarStylesContainer::FromJson(asset->text, EnemyHealthBarStylesContainer::ResourceName);
}

} // namespace

std::shared_ptr<EnemyHealthBarStylesContainer> EnemyHealthBarStylesContainer::Shipped() {
    kit::MainLoop* loop = kit::MainLoop::Current();
    // With no main loop there is nowhere to keep the result, so each such call reads the asset
    // again and returns a separate container.
    if (loop == nullptr) {
        return Load();
    }
    ShippedStyles& shipped = loop->Service<ShippedStyles>();
    if (!shipped.styles) {
        shipped.styles = Load();
    }
    return shipped.styles;
}

std::shared_ptr<EnemyHealthBarStylesContainer> EnemyHealthBarStylesContainer::FromJson(const std::string& text,
                                                                                       const std::string& source) {
    auto styles = std::make_shared<EnemyHealthBarStylesContainer>();
    const kit::JsonDocument document = kit::JsonDocument::Parse(text);
    // A text that does not parse leaves both values empty, so the one check below also catches
    // broken JSON.
    const kit::JsonValue fallback = document.Ok() ? document.Root().FindExact("defaultBarVisual") : kit::JsonValue();
    const kit::JsonValue visuals = document.Ok() ? document.Root().FindExact("enemyBarVisuals") : kit::JsonValue();
    // A missing "enemyBarVisuals" is accepted and means the default bar for every type; one that
    // is present but no object rejects the whole text, even if the default name is good.
    if (!fallback.IsString() || (visuals.Exists() && !visuals.IsObject())) {
        kit::Log::Error("The enemy health bar styles in " + source +
                        " cannot be read (a \"defaultBarVisual\" name and an \"enemyBarVisuals\" object): every enemy "
                        "gets the plain bar");
        return styles;
    }
    styles->_defaultBarVisual = fallback.GetString();
    for (size_t i = 0; visuals.Exists() && i < visuals.Size(); ++i) {
        const std::string_view key = visuals.KeyAt(i);
        const kit::JsonValue bar = visuals.ValueAt(i);
        const std::optional<uint64_t> type = kit::EnumOf<::Game::UnitType>().Parse(key);
        // One bad entry costs only itself. That the bar name belongs to a real template is not
        // checked here but in Template.
        if (!type || !bar.IsString()) {
            kit::Log::Error("The enemy health bar styles in " + source + " name no unit type or no bar at \"" +
                            std::string(key) + "\": that entry is left out");
            continue;
        }
        styles->_enemyBarVisuals[static_cast<::Game::UnitType>(static_cast<int32_t>(*type))] = bar.GetString();
    }
    return styles;
}

EnemyHealthView* EnemyHealthBarStylesContainer::Template(const std::string& name) {
    // A cached Ref that has become null, as when its object is destroyed, counts as not cached and
    // is looked up again.
    if (auto cached = _templates.find(name); cached != _templates.end() && cached->second.Get()) {
        return cached->second.Get();
    }
    engine::Engine* engine = engine::Engine::Current();
    EnemyHealthView* view = nullptr;
    // A prefab that exists but has no EnemyHealthView on its root is treated like an unknown name.
    if (engine && engine->Prefabs().Contains(name)) {
        engine::GameObject* root = engine->Prefabs().Get(name);
        view = root ? root->GetComponent<EnemyHealthView>() : nullptr;
    }
    if (!view) {
        // Only the message is limited to once per name. A failed lookup is not cached, so a
        // template registered later is still found.
        if (!_missingReported[name]) {
            _missingReported[name] = true;
            kit::Log::Error("The enemy health bar \"" + name + "\" is no bar template of the game");
        }
        return nullptr;
    }
    _templates[name] = view;
    return view;
}

EnemyHealthView* EnemyHealthBarStylesContainer::Default() {
    return Template(_defaultBarVisual);
}

EnemyHealthView* EnemyHealthBarStylesContainer::GetVisualData(::Game::UnitType unitType) {
    // Two cases lead to the default: no entry for the type, and an entry whose template is
    // missing. With "Tanker" stored as "Missing", Template returns null and the tanker gets the
    // default bar.
    if (auto stored = _enemyBarVisuals.find(unitType); stored != _enemyBarVisuals.end()) {
        if (EnemyHealthView* view = Template(stored->second)) {
            return view;
        }
    }
    return Default();
}

void EnemyHealthBarStylesContainer::InstallBindings(kit::DiContainer& container) {
    // The captured shared_ptr keeps this object alive as long as the binding. shared_from_this
    // needs an object already owned by a shared_ptr, as those from Shipped and FromJson are.
    container.Bind<EnemyHealthBarStylesContainer>().FromMethod([self = shared_from_this()] { return self; }).AsSingle();
}

} // namespace Game::Core::UI
