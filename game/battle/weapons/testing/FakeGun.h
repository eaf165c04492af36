/*
 * Gives tests a gun whose state they set and read directly. Loading and ejecting move a magazine
 * in and out, while trigger calls are only recorded; a shot happens when the test calls Shoot.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/guns/GunData.h"
#include "game/battle/weapons/guns/IGun.h"

namespace Game::Weapons::Testing {

// A gun that only holds a magazine and a trigger, with stats set by the
// test: what gun controllers and the player's systems see of a gun.
class FakeGun : public engine::MonoBehaviour, public IGun {
public:
    // A stat the test has not set reads as 0.
    std::map<std::string, float> stats;
    GunData data;
    MagazineInfo magazine;
    bool triggerPulled = false;
    int despawns = 0;
    int squeezes = 0;

    const std::string& Identifier() const override { return _identifier; }
    using IHaveStats::GetStatValue;
    float GetStatValue(const std::string& statId) override {
        const auto found = stats.find(statId);
        return found == stats.end() ? 0.0f : found->second;
    }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
    void EditorInitialization() override {}
    const IGunData* ObjectData() const override { return &data; }
    // Reports success but ignores the data given, so ObjectData keeps returning the gun's own.
    bool SetData(const IBlueprintObjectData*) override { return true; }
    void DeSpawn() override { ++despawns; }

    MagazineInfo CurrentMagazine() const override { return magazine; }
    std::span<const engine::Ref<engine::Transform>> Barrels() const override { return {}; }
    void LoadAmmo(MagazineInfo magazineInfo, MagazineInfo& ejectedMagazine) override {
        // Cleared first, so that after a refused load the caller does not take an old value for an
        // ejected magazine. An invalid magazine leaves the loaded one in place; a valid one is
        // swapped with it.
        ejectedMagazine = MagazineInfo();
        if (!magazineInfo.IsValid()) {
            return;
        }
        ejectedMagazine = magazine;
        magazine = magazineInfo;
    }
    bool IsTriggerPulled() const override { return triggerPulled; }
    // Ammunition is the only condition; rate of fire and reloading are not modelled.
    bool CanFire() const override { return HasAmmo(); }
    bool HasAmmo() const override { return magazine.IsValid() && magazine.Count() > 0; }
    void SetTriggerState(bool isPulled) override { triggerPulled = isPulled; }
    // Counts the call without using up a round or reporting a shot.
    void SqueezeTriggerOnce() override { ++squeezes; }
    MagazineInfo Eject() override {
        const MagazineInfo ejected = magazine;
        magazine = MagazineInfo();
        return ejected;
    }
    kit::CallbackList<>& OnFired() override { return *_onFired; }

    // One shot as the gun would report it.
    void Shoot() {
        // The count stops at 0, yet OnFired is still invoked with an empty magazine.
        if (magazine.Count() > 0) {
            magazine.SetCount(magazine.Count() - 1);
        }
        _onFired->Invoke();
    }

private:
    std::string _identifier = "FakeGun";
    engine::Transient<kit::CallbackList<>> _onFired;
};

} // namespace Game::Weapons::Testing
