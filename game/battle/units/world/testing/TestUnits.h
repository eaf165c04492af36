#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/IEnemyGunsController.h"

namespace Game::Units::testing {

// A unit object of the running engine with the given authored values.
inline CoreGameUnit* MakeUnit(::Game::UnitType type, UnitBehaviour behaviour, UnitNavigationSpace space,
                              const std::string& name = "Unit") {
    auto* unit = engine::GameObject::Create(name)->AddComponent<CoreGameUnit>();
    unit->SetAuthoredValues(type, behaviour, space, false);
    return unit;
}

// A ship's guns as the units see them (the weapons' EnemyGunsController is
// above the units): the objects it switches off, and how often it was asked.
class TestEnemyGuns : public engine::MonoBehaviour, public IEnemyGunsController {
public:
    std::vector<engine::Ref<engine::GameObject>> guns;
    int hideCalls = 0;

    void HideAllGuns() override {
        ++hideCalls;
        for (const engine::Ref<engine::GameObject>& gun : guns) {
            if (engine::GameObject* live = gun.Get()) {
                live->SetActive(false);
            }
        }
    }
};

} // namespace Game::Units::testing
