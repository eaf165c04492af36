#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/menus/armory/AmmoInventoryItemViewBase.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace Game::Data {
class DataManager;
class PlayerAmmoInventoryData;
struct InventoryChangedData;
} // namespace Game::Data
namespace Game::Weapons {
class AmmoHandler;
}
namespace Game::Meta {
struct AmmoUnlockedSignal;
}
namespace Pellan::PellanKeltaIntegration::Load {
class AmmoConfigData;
class AmmoConfiguration;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Menus {

// The player's premium ammunition as cards: one per premium type the player
// may use, in the order of what unlocks them, then filler cards up to a set
// number of places. Cards under the container are reused on every rebuild;
// counts follow the inventory, an unlock switches its card on, and a vehicle
// unlock rebuilds the list (what is usable depends on the vehicles).
class AmmoInventoryView : public engine::MonoBehaviour, public kit::IInjectable {
public:
    // Where the cards and fillers go; the view's own object when unset.
    engine::Ref<engine::Transform> _itemsContainer;
    // Copied for every card beyond those already under the container.
    engine::Ref<AmmoInventoryItemViewBase> _prefab;
    // Shown also while the compact inventory is off.
    bool _isScreenCompatible = true;
    engine::Ref<engine::GameObject> _fillerPrefab;
    int32_t _fillToAmount = 0;
    // Init waits for an explicit call instead of running when the view wakes.
    bool _manualInit = false;
    std::vector<engine::Ref<AmmoInventoryItemViewBase>> _items;
    std::vector<engine::Ref<AmmoInventoryItemViewBase>> _existingItems;
    std::vector<engine::Ref<engine::GameObject>> _fillers;

    void Inject(kit::DiContainer& container) override;
    // The services themselves, for a view no container made.
    void Use(kit::SignalBus* bus, Data::DataManager* dataManager, const Weapons::AmmoHandler* ammoHandler);

    void Init();
    void InitializeItems();
    void InitializeFillers();
    // Cards for exactly these ammunition types, in this order (those without
    // a blueprint left out), the container's other cards hidden.
    void Build(const std::vector<Pellan::PellanKeltaIntegration::Load::AmmoConfigData>& ammo);
    void Build(const std::vector<const Pellan::PellanKeltaIntegration::Load::AmmoConfigData*>& ammo);
    // Makes (or reuses) the next card, shows it and initialises it; null when
    // this list leaves the ammunition out or no card can be made.
    virtual AmmoInventoryItemViewBase* InstantiateItem(
        const Pellan::PellanKeltaIntegration::Load::AmmoConfigData& ammoData, const Weapons::AmmoBlueprint& ammo);
    AmmoInventoryItemViewBase* GetExistingOrCreateItem();
    AmmoInventoryViewState GetViewState(const Pellan::PellanKeltaIntegration::Load::AmmoConfigData& ammoData) const;
    void SetCountFor(const std::string& ammoId);
    void OnInventoryUpdated(const Data::InventoryChangedData& data);
    void OnAmmoUnlocked(const Meta::AmmoUnlockedSignal& signal);
    void HighlightUnlock(const std::string& ammoId);

    // The ammunition types shown, in order.
    std::vector<std::string> ShownAmmo() const;
    size_t FillerCount() const { return _fillers.size(); }
    // The inventory's, the unlocks' and the vehicle unlocks' subscriptions.
    size_t SubscriptionCount() const { return _links->subscriptions.Count(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Whether the list has a card for an ammunition in this state.
    virtual bool Lists(AmmoInventoryViewState state) const {
        static_cast<void>(state);
        return true;
    }

private:
    engine::Transform* Container();
    Pellan::PellanKeltaIntegration::Load::AmmoConfiguration* Config() const;
    Pellan::PellanKeltaIntegration::Load::UnlockConfiguration UnlockOf(
        const Pellan::PellanKeltaIntegration::Load::AmmoConfigData& ammoData) const;

    struct Links {
        kit::SignalBus* bus = nullptr;
        Data::DataManager* dataManager = nullptr;
        const Weapons::AmmoHandler* ammoHandler = nullptr;
        Data::PlayerAmmoInventoryData* inventory = nullptr;
        Pellan::PellanKeltaIntegration::Load::AmmoConfiguration* ammoConfig = nullptr;
        bool linked = false;
        bool subscribed = false;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<Links> _links;
};

} // namespace Game::Menus
