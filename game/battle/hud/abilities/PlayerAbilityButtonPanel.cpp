/*
 * Keeps a row of ability buttons in step with the abilities the player has. Creation fills a pool
 * with one button template per ability type that has one; opening spawns a button for each ability
 * in the properties, and additions or removals while open go through the same two methods. The
 * pool and the map of shown buttons share one state: the map says which types are in the row, the
 * pool owns the spawning and taking back. Closing hands the buttons back but keeps the templates
 * for the next opening, while destruction drops the pool itself.
 */
#include "game/battle/hud/abilities/PlayerAbilityButtonPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/abilities/AbilityButton.h"
#include "game/battle/player/abilities/PlayerAbilityDataContainer.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"

namespace Game::Core::UI {

using ButtonPool = PoolingSystem::source::Pools::MultiComponentPool<AbilityButton>;

void PlayerAbilityButtonPanel::OnCreated() {
    State& state = *_state;
    // Made before the data is looked up, so a panel without ability data still has a pool, just
    // one with no templates in it.
    state.abilityButtonPool = std::make_unique<ButtonPool>();
    state.activeButtonDictionary.clear();
    // The mission's own data when it binds one, else the shipped asset.
    Player::PlayerAbilityDataContainer* data = nullptr;
    // Holds the shipped asset for the rest of the method, because data is only a raw pointer into
    // it; in a narrower scope it could dangle during the loop below.
    std::shared_ptr<Player::PlayerAbilityDataContainer> shipped;
    if (!PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, data)) {
        shipped = Player::PlayerAbilityDataContainer::GetInstance();
        data = shipped.get();
    }
    engine::Engine* engine = engine::Engine::Current();
    if (!data || !engine) {
        kit::Log::Error("The ability buttons have no ability data: no button will show");
        return;
    }
    // A type without a template, or with one that lacks an AbilityButton, is skipped on its own,
    // so the remaining types still get theirs.
    for (const AbilityType type : AllAbilityTypes) {
        std::string templateName;
        if (!data->TryGetAbilityButtonTemplate(type, templateName)) {
            continue;
        }
        engine::GameObject* templateObject = engine->Prefabs().Get(templateName);
        AbilityButton* templateButton = templateObject ? templateObject->GetComponent<AbilityButton>() : nullptr;
        if (!templateButton) {
            kit::Log::Error("The button template " + templateName + " of " + AbilityTypeName(type) +
                            " has no ability button");
            continue;
        }
        // The type's name is the pool's key; AddAbility spawns by the same name, so the two must
        // stay alike.
        state.abilityButtonPool->AddTemplate(AbilityTypeName(type), templateButton);
    }
}

void PlayerAbilityButtonPanel::OnOpening() {
    _state->activeButtonDictionary.clear();
    if (Properties && Properties->AvailableAbilities) {
        // A copy: a button's setup may reach the handler that owns the list.
        const std::vector<AbilityType> available = *Properties->AvailableAbilities;
        for (const AbilityType type : available) {
            AddAbility(type);
        }
    }
}

// Adding a type that is already shown changes nothing: with Ram and Diving in the row, a second
// Ram leaves both where they are.
void PlayerAbilityButtonPanel::AddAbility(AbilityType type) {
    State& state = *_state;
    if (!state.abilityButtonPool || state.activeButtonDictionary.contains(type)) {
        return;
    }
    engine::LayoutGroup* group = buttonLayoutGroup.Get();
    engine::Transform* parent = group ? group->transform() : transform();
    AbilityButton* spawned = state.abilityButtonPool->Spawn(AbilityTypeName(type), parent);
    if (!spawned) {
        return;
    }
    // Named after its ability: the shared default template would give every
    // button one name. A reused button keeps its old place among its
    // siblings otherwise.
    spawned->gameObject()->SetName(AbilityTypeName(type));
    spawned->transform()->SetAsLastSibling();
    spawned->Initialize(type);
    state.activeButtonDictionary.emplace(type, spawned);
}

// Removing a type that is not shown does nothing. The entry goes even if its button has died
// meanwhile, so the type can be added again later.
void PlayerAbilityButtonPanel::RemoveAbility(AbilityType type) {
    State& state = *_state;
    const auto found = state.activeButtonDictionary.find(type);
    if (found == state.activeButtonDictionary.end()) {
        return;
    }
    // Copied out first, since erasing the entry invalidates the iterator and the reference it
    // holds.
    engine::Ref<AbilityButton> button = found->second;
    state.activeButtonDictionary.erase(found);
    if (AbilityButton* live = button.Get(); live && state.abilityButtonPool) {
        state.abilityButtonPool->DeSpawn(live);
    }
}

// The map is sorted by ability type, not by place, so the row's order is read back from the
// sibling indexes. Buttons A, B and C at indexes 4, 0 and 2 come back as B, C, A; gaps left by
// pooled siblings do not matter.
std::vector<AbilityButton*> PlayerAbilityButtonPanel::Buttons() const {
    std::vector<std::pair<int, AbilityButton*>> shown;
    for (const auto& [type, button] : _state->activeButtonDictionary) {
        if (AbilityButton* live = button.Get()) {
            shown.emplace_back(live->transform()->GetSiblingIndex(), live);
        }
    }
    // Pairs compare by index first, and siblings under one parent have different indexes, so the
    // pointers do not decide the order.
    std::sort(shown.begin(), shown.end());
    std::vector<AbilityButton*> ordered;
    for (const auto& entry : shown) {
        ordered.push_back(entry.second);
    }
    return ordered;
}

void PlayerAbilityButtonPanel::OnClosed() {
    if (_state->abilityButtonPool) {
        _state->abilityButtonPool->Clear();
    }
    _state->activeButtonDictionary.clear();
}

void PlayerAbilityButtonPanel::OnDestroy() {
    // The references go before the pool that supplied the buttons, and the base class is torn down
    // last.
    _state->activeButtonDictionary.clear();
    _state->abilityButtonPool.reset();
    UIScreen<PlayerAbilityPanelProperties>::OnDestroy();
}

Lumarth::UIFramework::ScreenInfo PlayerAbilityButtonPanel::RegisterTemplate(engine::Engine& engine) {
    AbilityButton::RegisterTemplate(engine);
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        // Bottom right, over the fire button's corner.
        engine::RectTransform* row = engine::UiFactory::CreateRect("buttonLayoutGroup", rect);
        // Anchors and pivot all sit at the bottom right corner, so the offset is measured from
        // there: the row's right edge lies 40 units in, its left edge 600 units in, and its bottom
        // edge 320 units up.
        row->SetAnchors(engine::Vector2(1.0f, 0.0f), engine::Vector2(1.0f, 0.0f));
        row->SetPivot(engine::Vector2(1.0f, 0.0f));
        row->SetSizeDelta(engine::Vector2(560.0f, 180.0f));
        row->SetAnchoredPosition(engine::Vector2(-40.0f, 320.0f));
        auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        auto* panel = root.AddComponent<PlayerAbilityButtonPanel>();
        panel->buttonLayoutGroup = layout;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: a level without abilities needs none.
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
