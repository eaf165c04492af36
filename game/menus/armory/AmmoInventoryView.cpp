/*
 * Fills a container with cards for premium ammunition and keeps them current. Init checks
 * configuration and services, then InitializeItems filters the blueprints, orders them by unlock
 * requirement and hands them to Build, which reuses cards already in the container before cloning
 * the template; fillers take the places left over. The first complete Init also subscribes: an
 * inventory change updates one card's count, an ammunition unlock sets up one card again, and a
 * vehicle unlock rebuilds the list. Counts, highlights and fillers work from _items, so Build has
 * to run before them.
 */
#include "game/menus/armory/AmmoInventoryView.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ui/TopPanelConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfigData.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::AmmoConfigData;
using Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized;
using Pellan::PellanKeltaIntegration::Load::AmmoConfiguration;
using Pellan::PellanKeltaIntegration::Load::TopPanelConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

// A requirement of a kind outside the four (a damaged file) keeps its place.
int Compare(const UnlockConfiguration& a, const UnlockConfiguration& b) {
    return a.IsKnownKind() && b.IsKnownKind() ? a.CompareTo(b) : 0;
}

// Gives null both when there is no manager and when it has not finished initialising, so callers
// need only one check before reading settings.
ConfigManager* StartedConfig() {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() ? config : nullptr;
}

} // namespace

void AmmoInventoryView::Inject(kit::DiContainer& container) {
    Use(container.TryResolve<kit::SignalBus>(), container.TryResolve<Data::DataManager>(),
        container.TryResolve<Weapons::AmmoHandler>());
}

// Takes pointers the view does not own and which may be null. linked is set even then, so Init
// does not turn to the scene's container again; it tests the pointers it needs itself.
void AmmoInventoryView::Use(kit::SignalBus* bus, Data::DataManager* dataManager,
                            const Weapons::AmmoHandler* ammoHandler) {
    Links& links = *_links;
    links.bus = bus;
    links.dataManager = dataManager;
    links.ammoHandler = ammoHandler;
    links.inventory = dataManager ? dataManager->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    links.linked = true;
}

void AmmoInventoryView::Awake() {
    if (!_manualInit) {
        Init();
    }
}

void AmmoInventoryView::Init() {
    // A view not marked for a screen stays only if the top panel asks for the compact inventory.
    // Otherwise, or while the configuration is not ready, the whole object is destroyed, not just
    // hidden.
    if (!_isScreenCompatible) {
        ConfigManager* config = StartedConfig();
        if (!config || !config->Get<TopPanelConfiguration>().CompactAmmoInventory) {
            engine::Object::Destroy(gameObject());
            return;
        }
    }
    Links& links = *_links;
    if (!links.linked) {
        if (kit::DiContainer* latest = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest)) {
            Inject(*latest);
        }
    }
    ConfigManager* config = StartedConfig();
    links.ammoConfig = config ? &config->Get<AmmoConfiguration>() : nullptr;
    // Inactive premium torpedoes are a normal setting and hide the object without a log entry; a
    // missing configuration is logged as an error first.
    if (!links.ammoConfig || !links.ammoConfig->PremiumTorpedoesActive) {
        if (!links.ammoConfig) {
            kit::Log::Error("AmmoInventoryView: no ammunition configuration; the inventory stays hidden");
        }
        gameObject()->SetActive(false);
        return;
    }
    // Looked up again on every Init, so an inventory that appeared after Use linked the services
    // is still found.
    if (links.dataManager) {
        links.inventory = links.dataManager->Find<Data::PlayerAmmoInventoryData>();
    }
    if (!links.inventory || !links.ammoHandler) {
        kit::Log::Error("AmmoInventoryView: no ammunition inventory or blueprints; the inventory stays hidden");
        gameObject()->SetActive(false);
        return;
    }
    // The list is rebuilt on every complete Init, while the subscriptions below are made once; a
    // second set would run each handler twice for one event.
    InitializeItems();
    if (links.subscribed) {
        return;
    }
    links.subscribed = true;
    links.subscriptions.Add(links.inventory->TorpedoInventoryUpdated.AsObservable().Subscribe(
        [this](const Data::InventoryChangedData& data) { OnInventoryUpdated(data); }));
    if (links.bus) {
        if (links.bus->IsSignalDeclared<Meta::AmmoUnlockedSignal>()) {
            links.subscriptions.Add(links.bus->Subscribe<Meta::AmmoUnlockedSignal>(
                [this](const Meta::AmmoUnlockedSignal& signal) { OnAmmoUnlocked(signal); }));
        }
        if (links.bus->IsSignalDeclared<Core::VehicleUnlockedSignal>()) {
            links.subscriptions.Add(links.bus->Subscribe<Core::VehicleUnlockedSignal>([this] { InitializeItems(); }));
        }
    }
}

void AmmoInventoryView::InitializeItems() {
    Links& links = *_links;
    AmmoConfiguration* config = Config();
    if (!config || !links.inventory || !links.ammoHandler) {
        return;
    }
    AmmoConfigDeserialized& ammoConfig = config->GetDeserialized();
    struct Entry {
        const AmmoConfigData* data;
        UnlockConfiguration unlock;
    };
    std::vector<Entry> shown;
    for (const std::shared_ptr<Weapons::AmmoBlueprint>& blueprint : links.ammoHandler->Blueprints()) {
        if (!blueprint) {
            continue;
        }
        const std::string& id = blueprint->Identifier();
        // The configuration flag chooses which of the inventory's two tests an id must pass; an id
        // that fails it gets no card, not even a locked one.
        const bool available = config->IgnoreAmmoAvailabilityToShow ? links.inventory->IsEnabled(id)
                                                                     : links.inventory->IsUsable(id);
        if (!available) {
            continue;
        }
        const AmmoConfigData* data = ammoConfig.GetConfigFor(id);
        if (!data || !data->IsPremium || !ammoConfig.IsEnabled(data->AmmoType)) {
            continue;
        }
        shown.push_back({data, UnlockOf(*data)});
    }
    // Requirements of different kinds often cannot be compared (a rank and a
    // level compare equal), so this is no strict order for std::sort: an
    // insertion moves a card only past those that ask for more, and equal
    // ones keep the blueprints' order.
    for (size_t i = 1; i < shown.size(); ++i) {
        // For ranks 5, 3, 3 the first 3 moves past the 5, giving 3, 5, 3; the second 3 then moves
        // past the 5 and stops at the equal 3, giving 3, 3, 5. Stopping at zero is what keeps
        // equal cards in blueprint order.
        for (size_t j = i; j > 0 && Compare(shown[j - 1].unlock, shown[j].unlock) > 0; --j) {
            std::swap(shown[j - 1], shown[j]);
        }
    }
    std::vector<const AmmoConfigData*> ordered;
    ordered.reserve(shown.size());
    for (const Entry& entry : shown) {
        ordered.push_back(entry.data);
    }
    Build(ordered);
    InitializeFillers();
}

void AmmoInventoryView::Build(const std::vector<AmmoConfigData>& ammo) {
    std::vector<const AmmoConfigData*> pointers;
    pointers.reserve(ammo.size());
    for (const AmmoConfigData& entry : ammo) {
        pointers.push_back(&entry);
    }
    Build(pointers);
}

void AmmoInventoryView::Build(const std::vector<const AmmoConfigData*>& ammo) {
    _existingItems.clear();
    _items.clear();
    if (engine::Transform* container = Container()) {
        for (int i = 0; i < container->childCount(); ++i) {
            engine::GameObject* child = container->GetChild(i)->gameObject();
            auto* card = child->GetComponent<AmmoInventoryItemViewBase>();
            // The template may sit under the container; it is never a card.
            if (!card || card == _prefab.Get()) {
                continue;
            }
            // Found cards are switched off first and InstantiateItem switches on those it takes.
            // When five cards exist and three are needed, two stay hidden and wait for a later
            // Build.
            child->SetActive(false);
            _existingItems.emplace_back(card);
        }
    }
    const Weapons::AmmoHandler* handler = _links->ammoHandler;
    for (const AmmoConfigData* entry : ammo) {
        Weapons::AmmoBlueprint* blueprint = handler ? handler->GetBlueprint(entry->AmmoType) : nullptr;
        if (!blueprint) {
            kit::Log::Error("AmmoInventoryView: no blueprint for " + entry->AmmoType + "; it is left out");
            continue;
        }
        InstantiateItem(*entry, *blueprint);
    }
}

AmmoInventoryItemViewBase* AmmoInventoryView::InstantiateItem(const AmmoConfigData& ammoData,
                                                              const Weapons::AmmoBlueprint& ammo) {
    const AmmoInventoryViewState state = GetViewState(ammoData);
    if (!Lists(state)) {
        return nullptr;
    }
    AmmoInventoryItemViewBase* card = GetExistingOrCreateItem();
    if (!card) {
        return nullptr;
    }
    card->gameObject()->SetActive(true);
    // SetCountFor searches _items by ammunition id, so the card has to be listed and initialised
    // before its count is set. Initialize also comes first because a locked card ignores counts.
    _items.emplace_back(card);
    card->Initialize(ammo, state, UnlockOf(ammoData));
    SetCountFor(ammoData.AmmoType);
    return card;
}

AmmoInventoryItemViewBase* AmmoInventoryView::GetExistingOrCreateItem() {
    while (!_existingItems.empty()) {
        AmmoInventoryItemViewBase* card = _existingItems.front().Get();
        _existingItems.erase(_existingItems.begin());
        if (card) {
            return card;
        }
    }
    if (!_prefab) {
        kit::Log::Error("AmmoInventoryView: no card template; the list stays short");
        return nullptr;
    }
    return engine::Object::Instantiate(_prefab.Get(), Container());
}

// The configuration is asked first: an ammunition switched off there, or asked about with no
// configuration, is coming soon even if the player has unlocked it. A missing inventory counts as
// locked.
AmmoInventoryViewState AmmoInventoryView::GetViewState(const AmmoConfigData& ammoData) const {
    AmmoConfiguration* config = Config();
    if (!config || !config->IsEnabled(ammoData.AmmoType)) {
        return AmmoInventoryViewState::ComingSoon;
    }
    const Data::PlayerAmmoInventoryData* inventory = _links->inventory;
    return inventory && inventory->IsUnlocked(ammoData.AmmoType) ? AmmoInventoryViewState::Enabled
                                                                 : AmmoInventoryViewState::UnlockRequired;
}

void AmmoInventoryView::InitializeFillers() {
    if (!_fillerPrefab) {
        return;
    }
    // The number of fillers is worked out afresh each time, so the old ones go first; otherwise a
    // rebuild would add to them.
    for (const engine::Ref<engine::GameObject>& filler : _fillers) {
        if (engine::GameObject* object = filler.Get()) {
            engine::Object::Destroy(object);
        }
    }
    _fillers.clear();
    // With 6 places and 4 cards this makes 2 fillers; with 7 cards it is -1 and the loop makes
    // none. Without the signed casts the subtraction would be unsigned and wrap to a huge number.
    const int64_t missing = static_cast<int64_t>(_fillToAmount) - static_cast<int64_t>(_items.size());
    for (int64_t i = 0; i < missing; ++i) {
        engine::GameObject* filler = engine::Object::Instantiate(_fillerPrefab.Get(), Container());
        filler->SetActive(true);
        _fillers.emplace_back(filler);
    }
}

// Reads the count from the inventory rather than from the event, and stops at the first matching
// card. An id with no card is ignored.
void AmmoInventoryView::SetCountFor(const std::string& ammoId) {
    const Data::PlayerAmmoInventoryData* inventory = _links->inventory;
    if (!inventory) {
        return;
    }
    for (const engine::Ref<AmmoInventoryItemViewBase>& item : _items) {
        if (AmmoInventoryItemViewBase* card = item.Get(); card && card->AmmoId() == ammoId) {
            card->SetCount(inventory->GetInventoryFor(ammoId));
            return;
        }
    }
}

void AmmoInventoryView::OnInventoryUpdated(const Data::InventoryChangedData& data) {
    SetCountFor(data.Type);
}

void AmmoInventoryView::OnAmmoUnlocked(const Meta::AmmoUnlockedSignal& signal) {
    AmmoConfiguration* config = Config();
    const Weapons::AmmoHandler* handler = _links->ammoHandler;
    if (!config || !handler) {
        return;
    }
    const AmmoConfigData* data = config->GetDeserialized().GetConfigFor(signal.AmmoId);
    Weapons::AmmoBlueprint* blueprint = handler->GetBlueprint(signal.AmmoId);
    if (!data || !blueprint) {
        return;
    }
    // The card is set up again where it stands; the order is not worked out anew until the next
    // InitializeItems. The count follows Initialize, as a card still in its locked state would
    // ignore it.
    for (const engine::Ref<AmmoInventoryItemViewBase>& item : _items) {
        if (AmmoInventoryItemViewBase* card = item.Get(); card && card->AmmoId() == signal.AmmoId) {
            card->Initialize(*blueprint, GetViewState(*data), UnlockOf(*data));
            card->SetCount(0);
            return;
        }
    }
}

void AmmoInventoryView::HighlightUnlock(const std::string& ammoId) {
    for (const engine::Ref<AmmoInventoryItemViewBase>& item : _items) {
        if (AmmoInventoryItemViewBase* card = item.Get(); card && card->AmmoId() == ammoId) {
            card->HighlightUnlock();
        }
    }
}

std::vector<std::string> AmmoInventoryView::ShownAmmo() const {
    std::vector<std::string> shown;
    for (const engine::Ref<AmmoInventoryItemViewBase>& item : _items) {
        if (const AmmoInventoryItemViewBase* card = item.Get()) {
            shown.push_back(card->AmmoId());
        }
    }
    return shown;
}

// The handlers capture this view, so they must not stay subscribed once it is gone.
void AmmoInventoryView::OnDestroy() {
    _links->subscriptions.Clear();
}

// An unset container means the view's own transform, so cards and fillers become its direct
// children.
engine::Transform* AmmoInventoryView::Container() {
    engine::Transform* container = _itemsContainer.Get();
    return container ? container : transform();
}

// Uses what Init stored, or asks the manager when nothing is stored, so GetViewState does not
// depend on Init having run.
AmmoConfiguration* AmmoInventoryView::Config() const {
    if (_links->ammoConfig) {
        return _links->ammoConfig;
    }
    ConfigManager* config = StartedConfig();
    return config ? &config->Get<AmmoConfiguration>() : nullptr;
}

// Reading the requirement may throw. The entry then gets a default one, which keeps one bad entry
// from stopping the whole list.
UnlockConfiguration AmmoInventoryView::UnlockOf(const AmmoConfigData& ammoData) const {
    try {
        return ammoData.UnlockConfiguration();
    } catch (const std::exception& error) {
        kit::Log::Error("AmmoInventoryView: the unlock of " + ammoData.AmmoType + " is not known: " + error.what());
        return {};
    }
}

} // namespace Game::Menus
