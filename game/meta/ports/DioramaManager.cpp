/*
 * Runs the port view from showing to hiding. OnShow clears any earlier view, loads the port data,
 * subscribes to the build and browse signals and lets SetLevel create the diorama and its price.
 * Each build signal reaches ProgressBuilding, which fills the current building, records its
 * completion in PortsManager and commits hammers in hammerSpentInProgress; UseCurrency is called
 * only when StopProgressBuilding runs. prevBuildingPrice carries the unpaid remainder between
 * steps, and blockProgression holds building back during a slide or after a port is finished. The
 * port screen is optional, so calls to it sit behind null checks.
 */
#include "game/meta/ports/DioramaManager.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/TransientData.h"
#include "game/meta/ports/Diorama.h"
#include "game/meta/ports/DioramaBuilding.h"
#include "game/meta/ports/MetaUI.h"
#include "game/meta/ports/PortsManager.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta {

using Signals = Core::MetaSignals;
using Pellan::PellanKeltaIntegration::PKAnalytics;
using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Marks the services as supplied, which makes Awake keep them instead of resolving its own. For
// that it has to run before the object wakes.
void DioramaManager::Use(const Services& services) {
    _state->services = services;
    _state->injected = true;
}

// Whatever the container cannot resolve stays null. The methods cope with a missing bus, screen
// manager, transient data or configuration, but without Ports OnShow refuses to show anything.
void DioramaManager::Inject(kit::DiContainer& container) {
    Services services;
    services.Ports = container.TryResolve<PortsManager>();
    services.Bus = container.TryResolve<kit::SignalBus>();
    services.UI = container.TryResolve<Core::UIManager>();
    if (Data::DataManager* data = container.TryResolve<Data::DataManager>()) {
        services.Transient = data->Find<Data::TransientData>();
    }
    // The configuration is taken only once it has finished loading; until then MetaGame stays null
    // and UpdateBonus shows a multiplier of 0.
    if (ConfigManager* config = ConfigManager::Instance(); config && config->InitFinished()) {
        services.MetaGame = &config->Get<MetaGameConfiguration>();
    }
    Use(services);
}

DioramaManager* DioramaManager::CreateInScene() {
    engine::GameObject* root = engine::GameObject::Create("DioramaManager");
    // Wired before it wakes, so it wakes with its camera.
    root->SetActive(false);
    auto* manager = root->AddComponent<DioramaManager>();
    engine::GameObject* cameraObject = engine::GameObject::Create("MetaCamV2", root->transform());
    // Behind the buildings' grid and a little above it, looking along +Z.
    cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 3.0f, -20.0f));
    manager->_metaCamV2 = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* burst = engine::GameObject::Create("_particleSystem", root->transform());
    manager->_particleSystem = burst->AddComponent<engine::ParticleSystem>();
    engine::Material* material = engine::Material::Create(nullptr);
    material->SetName("PortBuilding");
    manager->_buildingMaterial = material;
    root->SetActive(true);
    return manager;
}

void DioramaManager::Awake() {
    if (kit::DiContainer* meta = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Meta)) {
        if (!_state->injected) {
            Inject(*meta);
        }
        // The meta scene's controller and whoever else needs the diorama
        // find it in the container.
        meta->Rebind<DioramaManager>().FromInstance(*this);
        meta->Rebind<Core::IDioramaDisplay>().FromInstance(*this);
        // Remembered so that OnDestroy can tell whether the scene context still holds the same
        // container.
        _state->registeredIn = meta;
    }
    if (engine::Camera* camera = _metaCamV2.Get()) {
        camera->SetEnabled(true);
    }
}

void DioramaManager::OnDestroy() {
    // The signal handlers and the slide's completion callback capture this, so they are dropped
    // before the manager goes.
    Hide();
    // A container still held by the scene context keeps no binding to a
    // manager that is gone; a newer manager's binding stays.
    kit::DiContainer* meta = _state->registeredIn;
    // The remembered pointer is compared with the context's present container before it is used,
    // so a container that has since been replaced is not touched.
    if (meta && meta == Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Meta) &&
        meta->TryResolve<DioramaManager>(kit::Lookup::Local) == this) {
        meta->Unbind<DioramaManager>();
        meta->Unbind<Core::IDioramaDisplay>();
    }
    _state->registeredIn = nullptr;
}

Diorama* DioramaManager::CurrentDiorama() const {
    return _state->currentDiorama.Get();
}

MetaUI* DioramaManager::Screen() const {
    return _state->metaUI.Get();
}

void DioramaManager::OnShow() {
    State& state = *_state;
    PortsManager* ports = state.services.Ports;
    if (!ports) {
        kit::Log::Error("DioramaManager: no ports in the meta scene; the port scene stays empty");
        return;
    }
    // Hide resets shown and the committed hammers, so it runs before the flags below are set. It
    // also makes a repeated OnShow start over instead of subscribing twice.
    Hide();
    state.shown = true;
    state.bonusEnabled = true;
    state.blockProgression = false;
    state.metaUI = engine::Ref<MetaUI>();
    if (Core::UIManager* ui = state.services.UI) {
        Core::IMetaScreen* screen = nullptr;
        try {
            if (ui->TryGetScreen<Core::IMetaScreen>(screen)) {
                // The cast leaves metaUI empty when the screen found is some other kind of
                // IMetaScreen.
                state.metaUI = dynamic_cast<MetaUI*>(screen);
            }
        } catch (const std::exception&) {
            // A frame without a port screen: the diorama shows alone.
        }
    }
    // Loaded first, because the prices, the level and the analytics event below all read the port
    // data.
    ports->LoadData();
    if (kit::SignalBus* bus = state.services.Bus) {
        state.subscriptions.Add(
            bus->Subscribe<Signals::BuildSignal>([this](const Signals::BuildSignal&) { ProgressBuilding(); }));
        state.subscriptions.Add(bus->Subscribe<Signals::StopBuildSignal>(
            [this](const Signals::StopBuildSignal&) { StopProgressBuilding(); }));
        state.subscriptions.Add(bus->Subscribe<Signals::SwitchDioramaSignal>(
            [this](const Signals::SwitchDioramaSignal& signal) { SwitchDiorama(signal.Next); }));
        state.subscriptions.Add(
            bus->Subscribe<Signals::MetaUIStateSignal>([this](const Signals::MetaUIStateSignal& signal) {
                // The port screen's opening rebuilds the view on the port under
                // construction.
                if (signal.IsOpen) {
                    Hide();
                    OnShow();
                }
            }));
    }
    ports->SetPrices();
    SetLevel();
    // Read before it is cleared further down, so each showing reports "Other" only if the flag was
    // set again since the last one.
    const bool fromMeta = state.services.Transient && state.services.Transient->IsMeta;
    PKAnalytics::TrackPortViewedEvent(fromMeta ? "Other" : "Main Menu", ports->CurrentDioramaIndex(),
                                      ports->CurrentMissionLevel());
    ports->SetPort(ports->CurrentDioramaIndex());
    if (state.services.Transient) {
        state.services.Transient->IsMeta = false;
    }
}

// Builds the whole view for the port under construction. Ports must be set; OnShow has checked it
// by the time it calls this.
void DioramaManager::SetLevel() {
    PortsManager& ports = *_state->services.Ports;
    ports.SetCurrentAsActiveDiorama();
    if (MetaUI* screen = Screen()) {
        screen->SetBonusView(true);
    }
    UpdateBonus();
    if (MetaUI* screen = Screen()) {
        screen->SetDioramaName(ports.GetPortName(ports.CurrentDioramaIndex()));
    }
    // The diorama has to exist before the next two calls, which look up its buildings through
    // CurrentDiorama.
    InitDiorama(ports.CurrentDioramaIndex());
    InitBuildings(false);
    InitPrice(false);
    if (MetaUI* screen = Screen()) {
        screen->SetUpArrowStates(ports.ActiveDioramaIndex(), ports.CurrentDioramaIndex());
    }
}

void DioramaManager::OnHide() {
    Hide();
}

// Takes the view down and can be called at any time, even when nothing is shown. OnShow, OnHide
// and OnDestroy all go through it.
void DioramaManager::Hide() {
    State& state = *_state;
    state.subscriptions.Clear();
    // Stopped before the dioramas are destroyed, since the slide animates their transforms.
    state.switchSeq.Kill();
    for (engine::Ref<Diorama>* diorama : {&state.currentDiorama, &state.oldDiorama}) {
        if (Diorama* shown = diorama->Get()) {
            engine::Object::Destroy(shown->gameObject());
        }
        *diorama = engine::Ref<Diorama>();
    }
    state.shown = false;
    state.hammerSpentInProgress = 0;
}

// Replaces the currentDiorama reference without destroying what it held. Callers deal with the old
// one first: OnShow through Hide, SwitchDiorama by moving it to oldDiorama.
void DioramaManager::InitDiorama(int32_t index) {
    State& state = *_state;
    const DioramaTemplate& diorama = state.services.Ports->GetDioramaTemplateForIndex(index);
    Diorama* created = Diorama::Create(diorama, transform(), _buildingMaterial.Get());
    created->transform()->SetLocalPosition(engine::Vector3(0.0f));
    created->gameObject()->SetActive(true);
    state.currentDiorama = created;
    UpdateBonus();
}

// Sets the buildings up for one of three cases: the port under construction, a port not reached
// yet, or a finished one. It also decides whether the build button shows.
void DioramaManager::InitBuildings(bool switching) {
    State& state = *_state;
    PortsManager& ports = *state.services.Ports;
    Diorama* diorama = CurrentDiorama();
    MetaUI* screen = Screen();
    if (screen) {
        screen->SetBuildButton(false);
    }
    if (diorama) {
        if (ports.IsActiveIsCurrent()) {
            // Only the port under construction has stored progress, so it resumes at the saved
            // building and completion.
            diorama->Initialize(ports.CurrentBuildingIndex(), ports.ActiveBuildingCompletionVal());
            if (screen) {
                screen->SetBuildButton(true);
            }
        } else if (ports.CurrentDioramaIndex() > ports.ActiveDioramaIndex()) {
            diorama->Initialize(0, 0.0f);
        } else {
            // A port behind the active one is shown as built: with five buildings this passes
            // index 4 at completion 1.
            diorama->Initialize(diorama->BuildingCount() - 1, 1.0f);
        }
    }
    // With no further port to build, the warning replaces the price and the build button,
    // overriding the button state set above.
    if (ports.IsMaxedDiorama()) {
        if (screen) {
            screen->SetEndOfContentWarning(true, switching);
            screen->SetUpArrowStates(ports.ActiveDioramaIndex(), ports.CurrentDioramaIndex());
            screen->HidePriceIndicator();
        }
        ports.SaveData();
        if (screen) {
            screen->SetBuildButton(false);
        }
    } else if (screen) {
        screen->SetEndOfContentWarning(false, false);
    }
    SetBonusProgress();
}

// Rounds up, so a hammer counts as paid only once the fill has covered all of it: a price of 100
// at completion 0.255 leaves 74.5, which becomes 75.
int32_t DioramaManager::RemainingPrice() const {
    const PortsManager& ports = *_state->services.Ports;
    const float price = ports.GetBuildingPrice();
    return static_cast<int32_t>(std::ceil(price - price * ports.ActiveBuildingCompletionVal()));
}

bool DioramaManager::ScreenPosition(engine::Vector3 world, engine::Vector3& screen) {
    engine::Camera* camera = _metaCamV2.Get();
    if (!camera) {
        // LateUpdate can ask for a position every frame, so the missing camera is logged once.
        if (!_state->loggedNoCamera) {
            _state->loggedNoCamera = true;
            kit::Log::Error("DioramaManager: no camera looks at the diorama; the price and the coins have no place");
        }
        return false;
    }
    screen = camera->WorldToScreenPoint(world);
    return true;
}

// Resets prevBuildingPrice from the stored completion and, with a screen, places the price over
// the building. The bounce flag is passed on to the indicator.
void DioramaManager::InitPrice(bool bounce) {
    State& state = *_state;
    PortsManager& ports = *state.services.Ports;
    MetaUI* screen = Screen();
    if (ports.IsMaxedDiorama()) {
        if (screen) {
            screen->HidePriceIndicator();
        }
        return;
    }
    // Done before the screen check, because PaidUpTo and SpendCurrency depend on this value even
    // when no screen is there.
    state.prevBuildingPrice = RemainingPrice();
    if (!screen) {
        return;
    }
    screen->SetPriceIndicatorText(state.prevBuildingPrice);
    Diorama* diorama = CurrentDiorama();
    DioramaBuilding* building = diorama ? diorama->GetBuildingAt(ports.CurrentBuildingIndex()) : nullptr;
    engine::Vector3 position(0.0f);
    if (building && ScreenPosition(building->GetBounds().center, position)) {
        screen->ShowPriceIndicator(position, bounce);
    }
}

void DioramaManager::LateUpdate() {
    State& state = *_state;
    if (!state.shown || !Screen() || !state.services.Ports || !state.services.Ports->IsActiveIsCurrent() ||
        state.blockProgression) {
        return;
    }
    // The price follows the building, and what is left of its price, while
    // it is built; a slide hides it until the new port stands.
    InitPrice(false);
}

// How far the current building may fill, as a share of its full price, given the hammers not yet
// committed. Answers 1 when the balance covers the rest or the building costs nothing.
float DioramaManager::PaidUpTo() const {
    const State& state = *_state;
    const PortsManager& ports = *state.services.Ports;
    const float price = ports.GetBuildingPrice();
    // The balance is not reduced until the hold ends, so hammers already committed in this hold
    // are subtracted here.
    const int64_t available = ports.GetCurrency() - state.hammerSpentInProgress;
    if (price <= 0.0f || available >= state.prevBuildingPrice) {
        return 1.0f;
    }
    // What the whole balance would leave unpaid stays unbuilt, and a building
    // short of its price never reaches completion.
    const float unpaid = static_cast<float>(state.prevBuildingPrice - available);
    // With a price of 100, 60 still owed and 30 available, 30 stay unpaid and the fill may reach
    // 0.7. The cap of 0.9989 matters for large prices: 1 unpaid out of 100000 would give 0.99999,
    // which already counts as complete.
    return std::min((price - unpaid) / price, CompleteAt - 0.0001f);
}

// One step of a held build. Does nothing unless the viewed port is the one under construction, no
// slide or finished port blocks it, and uncommitted hammers remain.
void DioramaManager::ProgressBuilding() {
    State& state = *_state;
    PortsManager* portsPtr = state.services.Ports;
    if (!state.shown || !portsPtr) {
        return;
    }
    PortsManager& ports = *portsPtr;
    if (state.blockProgression || !ports.IsActiveIsCurrent() || ports.IsMaxedDiorama() ||
        state.hammerSpentInProgress >= ports.GetCurrency()) {
        return;
    }
    Diorama* diorama = CurrentDiorama();
    DioramaBuilding* building = diorama ? diorama->GetBuildingAt(ports.CurrentBuildingIndex()) : nullptr;
    if (!building) {
        return;
    }
    if (building->BuildingCompletionPercentage < CompleteAt) {
        const float paidUpTo = PaidUpTo();
        const float completion = building->IncrementBuildingFill(paidUpTo);
        // Stored before SpendCurrency runs, because RemainingPrice works out the cost from this
        // completion.
        ports.SetActiveBuildingCompletion(completion);
        SendCoins(*building);
        // The flag is true once a short balance has taken the fill to its limit, with 0.0001 of
        // slack for float rounding. SpendCurrency then commits everything that is left.
        SpendCurrency(paidUpTo < 1.0f && completion >= paidUpTo - 0.0001f);
    } else {
        // The building was already complete on entry, so nothing is filled or charged and the coin
        // rhythm starts again.
        state.tick = 0;
    }
    // Tested after the step, so the step that completes a building also finishes it in the same
    // call.
    if (building->BuildingCompletionPercentage >= CompleteAt) {
        const bool last = ports.CurrentBuildingIndex() >= diorama->BuildingCount() - 1;
        if (!last) {
            if (engine::ParticleSystem* particles = _particleSystem.Get()) {
                particles->transform()->SetLocalPosition(building->transform()->localPosition());
                particles->Play();
            }
            // The index moves on first, since the lookup below uses it to find the building whose
            // ground is unlocked.
            ports.SetCurrentBuildingIndex(ports.CurrentBuildingIndex() + 1);
            if (DioramaBuilding* next = diorama->GetBuildingAt(ports.CurrentBuildingIndex())) {
                next->UnlockTerrainMask();
            }
            ports.SetActiveBuildingCompletion(0.0f);
            ports.FinishCurrentBuilding();
        } else {
            // Further build signals are ignored until a completed slide or a new OnShow clears
            // this.
            state.blockProgression = true;
            const int32_t oldActive = ports.ActiveDioramaIndex();
            ports.SetActiveDioramaIndex(oldActive + 1);
            if (MetaUI* screen = Screen()) {
                // The new active index is oldActive + 1 and the screen gets one more than that, so
                // finishing the port at index 0 passes 2.
                screen->PlayLevelCompleteUIEffects(oldActive + 2);
                screen->HidePriceIndicator();
            }
            ports.SetCurrentBuildingIndex(0);
            ports.SetActiveBuildingCompletion(0.0f);
            ports.FinishCurrentDiorama();
            ports.SetPrices();
            if (MetaUI* screen = Screen()) {
                screen->SetDioramaName(ports.GetPortName(ports.CurrentDioramaIndex()));
            }
            // Leaves before InitPrice, which could bring back the indicator just hidden.
            return;
        }
    }
    if (ports.IsActiveIsCurrent()) {
        // Takes the price afresh, so after a finished building prevBuildingPrice belongs to the
        // next one.
        InitPrice(true);
    }
}

// Fires the progress signal on a step count: tick goes 0, 1, 2, fires on the third step and falls
// back to 1, so from then on it fires on every second step.
void DioramaManager::SendCoins(DioramaBuilding& building) {
    State& state = *_state;
    if (state.tick == 2) {
        engine::Vector3 position(0.0f);
        // The coins aim at the current top of the fill, not at the middle of the building.
        const engine::Vector3 fill =
            building.transform()->position() + engine::Vector3(0.0f, building.FillHeight, 0.0f);
        if (ScreenPosition(fill, position) && state.services.Bus) {
            state.services.Bus->TryFire(Signals::MetaBuildingProgressedSignal(position));
        }
        state.tick = 1;
        return;
    }
    ++state.tick;
}

// Commits the hammers that the latest step has used, without taking them from the balance yet.
// PaidUpTo has already limited the fill, so the cost should follow the fill and not exceed the
// balance.
void DioramaManager::SpendCurrency(bool capped) {
    State& state = *_state;
    PortsManager& ports = *state.services.Ports;
    const int64_t available = ports.GetCurrency() - state.hammerSpentInProgress;
    if (available < 1) {
        return;
    }
    // A building stopped at what the balance pays for commits the balance.
    const int32_t remaining = capped ? state.prevBuildingPrice - static_cast<int32_t>(available) : RemainingPrice();
    // If 75 was owed and the completion of a 100-hammer building is now 0.285, 72 remain and the
    // cost is 3. When capped, the difference equals the available amount. The bounds keep the cost
    // between zero and what is available.
    const auto cost =
        static_cast<int32_t>(std::min<int64_t>(available, std::max(0, state.prevBuildingPrice - remaining)));
    state.hammerSpentInProgress += cost;
    state.prevBuildingPrice -= cost;
    if (MetaUI* screen = Screen()) {
        screen->SetPriceIndicatorText(state.prevBuildingPrice);
        // Shows the balance as if the committed hammers were already gone, since GetCurrency still
        // includes them.
        screen->UpdateCurrency(ports.GetCurrency() - state.hammerSpentInProgress);
    }
    SetBonusProgress();
}

// Spends the whole hold in one call. With nothing committed it returns early, so an extra stop
// signal or a port switch outside a hold has no effect.
void DioramaManager::StopProgressBuilding() {
    State& state = *_state;
    PortsManager* ports = state.services.Ports;
    if (!ports || state.hammerSpentInProgress < 1) {
        return;
    }
    const int32_t spent = state.hammerSpentInProgress;
    // Cleared before the spending call, so the same hammers cannot be charged by a second stop.
    state.hammerSpentInProgress = 0;
    if (ports->UseCurrency(spent)) {
        ports->SaveData();
    }
}

// Moves the view one port forward or back and rebuilds it. Going back from index 0 does nothing;
// going forward from the last port allowed rebuilds that port in place without a slide. Ports must
// be set, which OnShow ensures before it subscribes.
void DioramaManager::SwitchDiorama(bool next) {
    State& state = *_state;
    PortsManager& ports = *state.services.Ports;
    bool slide = true;
    if (next) {
        if (ports.CurrentDioramaIndex() < ports.MaxDioramaIndexWithConstruction()) {
            ports.ChangeCurrent(1);
        } else {
            slide = false;
        }
    } else {
        if (ports.CurrentDioramaIndex() == 0) {
            return;
        }
        ports.ChangeCurrent(-1);
    }
    // A switch mid-hold ends the hold first, so its hammers are spent on the
    // building they filled.
    StopProgressBuilding();
    Diorama* old = CurrentDiorama();
    // A switch during a slide finds the earlier outgoing diorama still here. It is destroyed
    // before its reference is overwritten.
    if (state.oldDiorama.Get()) {
        engine::Object::Destroy(state.oldDiorama->gameObject());
    }
    state.oldDiorama = old;
    if (old) {
        old->gameObject()->SetActive(false);
        if (!slide) {
            engine::Object::Destroy(old->gameObject());
            state.oldDiorama = engine::Ref<Diorama>();
        }
    }
    ports.SaveData();
    InitDiorama(ports.CurrentDioramaIndex());
    InitBuildings(true);
    MetaUI* screen = Screen();
    if (screen) {
        screen->SetDioramaName(ports.GetPortName(ports.CurrentDioramaIndex()));
        if (!ports.IsActiveIsCurrent()) {
            screen->SetBonusProgressBar(1.0f);
        }
        screen->SetUpArrowStates(ports.ActiveDioramaIndex(), ports.CurrentDioramaIndex());
    }
    if (!slide) {
        // Without a slide there is no completion callback to show the price, so it is shown here.
        if (ports.IsActiveIsCurrent()) {
            InitPrice(true);
        }
        return;
    }
    // Stops build steps and LateUpdate's price until the completion callback clears it.
    state.blockProgression = true;
    if (screen) {
        screen->HidePriceIndicator();
    }
    // A slide still running from an earlier switch must not go on beside the new one.
    state.switchSeq.Kill();
    Diorama* created = CurrentDiorama();
    engine::Transform* incoming = created->transform();
    // Forward brings the new port in from (5, 0, 0) with the default offset, and back from (-5, 0,
    // 0). The old port heads for the opposite side.
    const engine::Vector3 start = next ? _dioramaSwitchPosition : -_dioramaSwitchPosition;
    incoming->SetLocalPosition(start);
    incoming->SetLocalScale(engine::Vector3(0.0f));
    state.switchSeq = kit::Tweens::Sequence();
    // Move and scale run together. Going back, the move takes 0.5 seconds while the scale still
    // takes 0.25.
    state.switchSeq
        .Append(engine::TransformTweens::DOLocalMove(incoming, engine::Vector3(0.0f),
                                                     next ? SlideSeconds : SlideBackSeconds)
                    .SetEase(kit::Ease::OutExpo))
        .Join(engine::TransformTweens::DOScale(incoming, 1.0f, SlideSeconds));
    if (old) {
        engine::Transform* outgoing = old->transform();
        state.switchSeq
            .Join(engine::TransformTweens::DOLocalMove(outgoing, -start, SlideSeconds)
                      .SetEase(kit::Ease::OutExpo)
                      .SetDelay(OldSlideDelay))
            .Join(engine::TransformTweens::DOScale(outgoing, 0.0f, SlideSeconds));
    }
    state.switchSeq.OnComplete([this] {
        State& done = *_state;
        if (Diorama* shown = CurrentDiorama()) {
            // Sets the final scale exactly before the old diorama is released and building is
            // allowed again.
            shown->transform()->SetLocalScale(engine::Vector3(1.0f));
            shown->gameObject()->SetActive(true);
        }
        if (Diorama* gone = done.oldDiorama.Get()) {
            engine::Object::Destroy(gone->gameObject());
        }
        done.oldDiorama = engine::Ref<Diorama>();
        done.blockProgression = false;
        if (done.services.Ports->IsActiveIsCurrent()) {
            InitPrice(true);
        }
    });
}

// Shows the gold multiplier of the viewed port as a percentage: 0.25 becomes 25. The configuration
// is asked with the index plus one, while the screen gets the plain index.
void DioramaManager::UpdateBonus() {
    State& state = *_state;
    MetaUI* screen = Screen();
    if (!state.bonusEnabled || !screen) {
        return;
    }
    const int32_t viewed = state.services.Ports->CurrentDioramaIndex();
    const float multiplier =
        state.services.MetaGame ? state.services.MetaGame->GetPortGoldMultiplier(viewed + 1) : 0.0f;
    screen->SetMultiplierNumber(multiplier * 100.0f, viewed);
}

void DioramaManager::SetBonusProgress() {
    State& state = *_state;
    MetaUI* screen = Screen();
    Diorama* diorama = CurrentDiorama();
    // An empty diorama is left out because its building count is the divisor below.
    if (!screen || !diorama || diorama->BuildingCount() == 0) {
        return;
    }
    const PortsManager& ports = *state.services.Ports;
    if (!ports.IsActiveIsCurrent()) {
        // A port that is not under construction shows a full bar.
        screen->SetBonusProgressBar(1.0f);
        return;
    }
    // Finished buildings plus the share of the current one: index 2 at completion 0.5 in a port of
    // five gives 2.5 / 5 = 0.5.
    screen->SetBonusProgressBar(
        (static_cast<float>(ports.CurrentBuildingIndex()) + ports.ActiveBuildingCompletionVal()) /
        static_cast<float>(diorama->BuildingCount()));
}

} // namespace Game::Meta
