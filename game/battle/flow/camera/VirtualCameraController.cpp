/*
 * Keeps a CameraSceneContext per loaded scene and switches cameras through it. Scene events build
 * a context from a scene's cameras and brain, turn it on or off and drop it. Calls that bring a
 * camera go to the context of that camera's scene; calls by name or for the active camera go to
 * the active scene's. A switch has two halves: ChangeActiveCamera sets up brain and cameras at
 * once, and the CompleteTransition task finishes after the blend. They share _activeTransition and
 * the brain's blend table, which a cut takes away for a while.
 */
#include "game/battle/flow/camera/VirtualCameraController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/battle/flow/camera/CameraTransitionsWrapper.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/ActiveCameraChangedSignal.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game {

using CameraSceneContext = VirtualCameraController::CameraSceneContext;

// ---- CameraSceneContext ----------------------------------------------------

CameraSceneContext::CameraSceneContext(engine::CameraBrain* brain, const std::vector<VirtualCamera*>& cameras,
                                       kit::SignalBus& signalBus)
    : _cameraBrain(brain), _signalBus(signalBus), _tasks(std::make_unique<kit::TaskGroup>()) {
    // A cut sets the brain's default time to 0, so the scene's own value is kept here for the next
    // blend.
    _defaultBlendTime = brain ? brain->defaultBlend.time : 0.0f;
    for (VirtualCamera* camera : cameras) {
        _virtualCameras.emplace_back(camera);
        const std::string name = camera->CameraName();
        // The names are the keys of this table and of the blend table, so
        // the scene data keeps them unique; a second camera of one name can
        // still be switched to, and joins the table then.
        if (!_camDictionary.emplace(name, engine::Ref<VirtualCamera>(camera)).second) {
            kit::Log::Error("Two cameras of scene '" + camera->gameObject()->scene().name() + "' are named '" + name +
                            "'; the first keeps the name");
        }
    }
    // The brain may not have picked a camera yet, so the first active camera is found by a task
    // that waits for it.
    _tasks->Run(DiscoverActiveCamera(), "CameraSceneContext.DiscoverActiveCamera");
}

CameraSceneContext::~CameraSceneContext() = default;

kit::Task<> CameraSceneContext::DiscoverActiveCamera() {
    if (_virtualCameras.empty()) {
        co_return;
    }
    // True also once the brain is gone, or the wait would never end.
    auto brainFilms = [this] {
        const engine::CameraBrain* brain = _cameraBrain.Get();
        return !brain || brain->ActiveVirtualCamera() != nullptr;
    };
    co_await kit::WaitUntil(brainFilms);
    const engine::CameraBrain* brain = _cameraBrain.Get();
    if (!brain) {
        co_return;
    }
    const engine::RigCamera* live = brain->ActiveVirtualCamera();
    for (const engine::Ref<VirtualCamera>& camera : _virtualCameras) {
        if (camera && camera->VCam() == live) {
            _activeCamera = camera.Get();
            break;
        }
    }
    // A camera the scene made after it loaded (the menu's vehicle models
    // bring theirs) joins the table when the brain films it first.
    if (!_activeCamera && live != nullptr) {
        if (auto* made = live->gameObject()->GetComponent<VirtualCamera>(); made != nullptr && made->VCam() == live) {
            _virtualCameras.emplace_back(made);
            _camDictionary.try_emplace(made->CameraName(), engine::Ref<VirtualCamera>(made));
            _activeCamera = made;
        }
    }
}

void CameraSceneContext::SetActive(bool active) {
    _isActive = active;
    // Left running, the pending transition could end later and switch this scene's brain on again.
    if (!active) {
        CancelActiveTransition();
    }
    if (engine::CameraBrain* brain = _cameraBrain.Get()) {
        brain->SetEnabled(active);
    }
    VirtualCamera* activeCamera = _activeCamera.Get();
    // While no active camera is known the cameras keep their enabled state, which leaves the
    // brain's first choice to the scene.
    if (!activeCamera) {
        return;
    }
    for (const engine::Ref<VirtualCamera>& camera : _virtualCameras) {
        if (camera) {
            camera->SetCameraActive(active && camera.Get() == activeCamera);
        }
    }
}

// Gives the table back at most once per cut: completion, cancelling and the next switch all call
// this, and the flag lets the first one do it. The flag is set only for a cut.
void CameraSceneContext::GiveBlendTableBack() {
    if (!_activeTransition || !_activeTransition->holdsBlendTable) {
        return;
    }
    _activeTransition->holdsBlendTable = false;
    if (engine::CameraBrain* brain = _cameraBrain.Get()) {
        brain->customBlends = _blenderSettings;
    }
}

void CameraSceneContext::CancelActiveTransition() {
    if (!_activeTransition) {
        return;
    }
    // A cut that never completes would otherwise keep the scene's blend
    // table away from its brain for good.
    GiveBlendTableBack();
    // The table goes back first because its flag lives in the transition that is reset here.
    _activeTransition->cancellation.Cancel();
    _activeTransition.reset();
}

// Picks a row in two steps. Rows whose to is the camera's name shut out those for AnyCameraID;
// among the rows left, a from equal to the active camera's name wins over AnyCameraID. With rows A
// to B, any to B and any to any, a switch A to B takes the first, C to B the second and C to D the
// third.
std::optional<engine::CameraBlendDefinition> CameraSceneContext::FindCustomBlend(const VirtualCamera& camera) const {
    const engine::CameraBrain* brain = _cameraBrain.Get();
    if (!brain || !brain->customBlends) {
        return std::nullopt;
    }
    const std::vector<engine::CameraCustomBlend>& rows = brain->customBlends->customBlends;
    const std::string name = camera.CameraName();
    std::vector<const engine::CameraCustomBlend*> candidates;
    for (const engine::CameraCustomBlend& row : rows) {
        if (row.to == name) {
            candidates.push_back(&row);
        }
    }
    // One named row is enough to skip this: with just A to B and any to any, a switch C to B finds
    // no row and gets the default time.
    if (candidates.empty()) {
        for (const engine::CameraCustomBlend& row : rows) {
            if (row.to == AnyCameraID) {
                candidates.push_back(&row);
            }
        }
    }
    // The from side is the camera being left, so this must run before _activeCamera is changed.
    if (const VirtualCamera* active = _activeCamera.Get()) {
        const std::string activeName = active->CameraName();
        for (const engine::CameraCustomBlend* row : candidates) {
            if (row->from == activeName) {
                return row->blend;
            }
        }
    }
    for (const engine::CameraCustomBlend* row : candidates) {
        if (row->from == AnyCameraID) {
            return row->blend;
        }
    }
    return std::nullopt;
}

// Does the switch itself before returning and leaves the wait and the tidying up to a task. The
// order matters: the blend time is worked out from the camera being left, then the cameras are
// swapped, then the signal goes out, and the new transition is recorded last.
void CameraSceneContext::ChangeActiveCamera(VirtualCamera* camera, bool shouldBlend, CompletionCallback onComplete) {
    if (!camera) {
        return;
    }
    const std::string name = camera->CameraName();
    auto report = [&onComplete, &name](TransitionResult result) {
        if (onComplete) {
            onComplete(name, result);
        }
    };
    // Already active: reported at once, and a transition still pending towards this camera goes on
    // undisturbed.
    if (camera == _activeCamera.Get()) {
        report(TransitionResult::Complete);
        return;
    }
    _camDictionary.try_emplace(name, engine::Ref<VirtualCamera>(camera));
    if (!camera->IsUsable()) {
        kit::Log::Error("Camera " + name + " is not usable!");
        report(TransitionResult::Incomplete);
        return;
    }
    engine::CameraBrain* brain = _cameraBrain.Get();
    if (!brain) {
        kit::Log::Error("Camera " + name + " cannot be switched to: the brain of scene '" +
                        camera->gameObject()->scene().name() + "' is gone");
        report(TransitionResult::Incomplete);
        return;
    }

    // A cut still pending gives its table back before this switch reads it
    // or sets it aside in turn.
    GiveBlendTableBack();
    float blendTime = 0.0f;
    if (shouldBlend) {
        // An earlier cut may have left 0 here; completion returns the table but not this time.
        brain->defaultBlend.time = _defaultBlendTime;
        if (const auto custom = FindCustomBlend(*camera)) {
            // With a default time of 2, a row of style Cut gives 0 whatever its time, another row
            // of 0.5 gives 0.5, and no row gives 2.
            blendTime = custom->style == engine::CameraBlendStyle::Cut ? 0.0f : custom->time;
        } else {
            blendTime = _defaultBlendTime;
        }
    } else {
        // For a cut both sources of a blend go: the table is set aside for GiveBlendTableBack and
        // the default time becomes 0.
        _blenderSettings = brain->customBlends;
        brain->customBlends = nullptr;
        brain->defaultBlend.time = 0.0f;
    }

    // Read before the brain is switched on, as completion uses it to decide whether the brain
    // stays on.
    const bool brainWasEnabled = brain->enabled();
    brain->SetEnabled(true);
    VirtualCamera* previous = _activeCamera.Get();
    if (previous) {
        previous->SetCameraActive(false);
    }
    camera->SetCameraActive(true);

    if (_activeTransition) {
        // The earlier task must not finish, or it would reset the transition recorded below as if
        // it were its own.
        _activeTransition->cancellation.Cancel();
        _activeTransition.reset();
        report(TransitionResult::Overriden);
    }

    _activeCamera = camera;
    _signalBus.Fire(ActiveCameraChangedSignal{camera, previous});
    if (_activeCamera.Get() != camera) {
        // A handler of the signal switched again: that switch stands.
        report(TransitionResult::Overriden);
        return;
    }

    // Recorded only after the handlers have run, since one of them may have started a transition
    // of its own.
    PendingTransition pending;
    pending.holdsBlendTable = !shouldBlend;
    kit::CancellationToken token = pending.cancellation.Token();
    // In place before the task starts, because the task resets it when it ends.
    _activeTransition = std::move(pending);
    // onComplete is moved away here, so report, which refers to it, must not be called after this.
    _tasks->Run(CompleteTransition(blendTime, token, name, engine::Ref<VirtualCamera>(camera), !shouldBlend,
                                   brainWasEnabled, std::move(onComplete)),
                "CameraSceneContext.CompleteTransition " + name);
}

// The parameters are values, since the task goes on after the caller's locals are gone. The camera
// is a Ref that is checked again at the end.
kit::Task<> CameraSceneContext::CompleteTransition(float blendTime, kit::CancellationToken token, std::string name,
                                                   engine::Ref<VirtualCamera> camera, bool isCut,
                                                   bool brainWasEnabled, CompletionCallback onComplete) {
    bool cancelled = false;
    // A blend waits for its length; a cut waits for the end of the frame, which gives the brain
    // time to switch while the table is away.
    if (blendTime > 0.0f) {
        cancelled = co_await kit::Delay(blendTime, kit::DelayType::Scaled, token).SuppressCancellationThrow();
    } else {
        cancelled = co_await kit::NextFrame(kit::Phase::EndOfFrame, token).SuppressCancellationThrow();
    }
    // Whoever cancelled has already dealt with the table, and _activeTransition may belong to a
    // newer switch by now.
    if (cancelled) {
        co_return;
    }
    if (isCut) {
        // Must come before the reset below, as without a transition it does nothing.
        GiveBlendTableBack();
    }
    _activeTransition.reset();
    if (engine::CameraBrain* brain = _cameraBrain.Get()) {
        const engine::RigCamera* vCam = camera ? camera->VCam() : nullptr;
        // A brain that was off stays on only for a camera with something to follow or look at; for
        // one with neither it goes off again after the switch.
        const bool hasTargets = vCam && (vCam->follow || vCam->lookAt);
        brain->SetEnabled(brainWasEnabled || hasTargets);
    }
    // Called last, when the switch is fully settled, so the callback can itself start another.
    if (onComplete) {
        onComplete(name, TransitionResult::Complete);
    }
}

bool CameraSceneContext::RegisterCamera(VirtualCamera* camera) {
    if (!camera) {
        return false;
    }
    if (!_camDictionary.try_emplace(camera->CameraName(), engine::Ref<VirtualCamera>(camera)).second) {
        return false;
    }
    _virtualCameras.emplace_back(camera);
    // A new camera waits disabled until a switch picks it, so it cannot take over the picture by
    // being registered.
    camera->SetCameraActive(false);
    return true;
}

void CameraSceneContext::UnRegisterCamera(VirtualCamera* camera) {
    // The entry is found by the camera's present name, so a camera renamed after registering is
    // not found under its old one.
    if (!camera || _camDictionary.erase(camera->CameraName()) == 0) {
        return;
    }
    if (_activeCamera.Get() == camera) {
        _activeCamera = nullptr;
    }
    std::erase_if(_virtualCameras, [camera](const engine::Ref<VirtualCamera>& c) { return c.Get() == camera; });
}

bool CameraSceneContext::GetCamera(const std::string& name, VirtualCamera*& camera) const {
    const auto found = _camDictionary.find(name);
    camera = found != _camDictionary.end() ? found->second.Get() : nullptr;
    return camera != nullptr;
}

// ---- VirtualCameraController -----------------------------------------------

VirtualCameraController::VirtualCameraController(kit::DiContainer& container)
    : VirtualCameraController(container.Resolve<kit::SignalBus>()) {}

VirtualCameraController::VirtualCameraController(kit::SignalBus& signalBus)
    : _signalBus(signalBus), _cameraTransitionsWrapper(CameraTransitionsWrapper::GetInstance()) {
    _cameraSceneContexts.reserve(4);
    // Not fatal: brains then get a null table, and FindCustomBlend falls through to the default
    // time.
    if (!_cameraTransitionsWrapper) {
        kit::Log::Error("No camera blend table is shipped: scenes switch their cameras with their brains' "
                        "default blends only");
    }
    // A scene gets its context from the load event, so the controller has to subscribe before the
    // scenes it serves are loaded.
    engine::SceneSystem& scenes = engine::Engine::Require().Scenes();
    _sceneEvents.Add(
        scenes.sceneLoaded().Subscribe([this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene); }));
    _sceneEvents.Add(scenes.sceneUnloaded().Subscribe([this](engine::Scene scene) { OnSceneUnloaded(scene); }));
    _sceneEvents.Add(scenes.activeSceneChanged().Subscribe(
        [this](engine::Scene previous, engine::Scene next) { OnActiveSceneChanged(previous, next); }));
}

VirtualCameraController::~VirtualCameraController() = default;

// Takes one brain for the whole scene, the first met in root order, and makes one when there is
// none, so a context made here starts with a brain.
void VirtualCameraController::OnSceneLoaded(const engine::Scene& scene) {
    engine::CameraBrain* brain = nullptr;
    std::vector<VirtualCamera*> cameras;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        for (VirtualCamera* camera : root->GetComponentsInChildren<VirtualCamera>(true)) {
            cameras.push_back(camera);
        }
        if (engine::CameraBrain* found = root->GetComponentInChildren<engine::CameraBrain>(true)) {
            if (!brain) {
                brain = found;
            } else {
                kit::Log::Error("Scene '" + scene.name() + "' holds duplicate camera brains: '" +
                                found->gameObject()->name() + "' is ignored, '" + brain->gameObject()->name() +
                                "' films the scene");
            }
        }
    }
    if (!brain) {
        engine::GameObject* holder = engine::GameObject::Create(scene.name() + " CameraBrain");
        engine::Engine::Require().Scenes().MoveGameObjectToScene(holder, scene);
        brain = holder->AddComponent<engine::CameraBrain>();
    }
    brain->customBlends = _cameraTransitionsWrapper ? _cameraTransitionsWrapper->BlenderSettings : nullptr;
    auto context = std::make_unique<CameraSceneContext>(brain, cameras, _signalBus);
    // If the scene became active before its context existed, OnActiveSceneChanged found nothing to
    // turn on, so it is done here.
    if (engine::Engine::Require().Scenes().GetActiveScene() == scene) {
        context->SetActive(true);
    }
    _cameraSceneContexts[scene] = std::move(context);
}

void VirtualCameraController::OnSceneUnloaded(const engine::Scene& scene) { _cameraSceneContexts.erase(scene); }

void VirtualCameraController::OnActiveSceneChanged(const engine::Scene& previous, const engine::Scene& next) {
    // The old scene goes off before the new one comes on, so their two brains do not film at once.
    // A previous scene already unloaded has nothing left to switch.
    if (previous.isLoaded()) {
        if (const auto found = _cameraSceneContexts.find(previous); found != _cameraSceneContexts.end()) {
            found->second->SetActive(false);
        }
    }
    if (const auto found = _cameraSceneContexts.find(next); found != _cameraSceneContexts.end()) {
        found->second->SetActive(true);
    }
}

const CameraSceneContext* VirtualCameraController::FindSceneContext(const engine::Scene& scene) const {
    const auto found = _cameraSceneContexts.find(scene);
    return found != _cameraSceneContexts.end() ? found->second.get() : nullptr;
}

// Null without an engine and for an active scene that has no context; the queries and forwarders
// below turn that into null, false or nothing done.
CameraSceneContext* VirtualCameraController::ActiveContext() const {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return nullptr;
    }
    const auto found = _cameraSceneContexts.find(engine->Scenes().GetActiveScene());
    return found != _cameraSceneContexts.end() ? found->second.get() : nullptr;
}

// Goes by the scene the camera is in now, active or not, so cameras of a background scene can be
// registered and switched.
CameraSceneContext* VirtualCameraController::ContextOf(const VirtualCamera& camera) const {
    const auto found = _cameraSceneContexts.find(camera.gameObject()->scene());
    return found != _cameraSceneContexts.end() ? found->second.get() : nullptr;
}

engine::CameraBrain* VirtualCameraController::CameraBrain() const {
    const CameraSceneContext* context = ActiveContext();
    return context ? context->CameraBrain() : nullptr;
}

VirtualCamera* VirtualCameraController::ActiveCamera() const {
    const CameraSceneContext* context = ActiveContext();
    return context ? context->ActiveCamera() : nullptr;
}

bool VirtualCameraController::IsBlending() const {
    const engine::CameraBrain* brain = CameraBrain();
    return brain && brain->IsBlending();
}

bool VirtualCameraController::TryGetActiveCamera(VirtualCamera*& camera) const {
    camera = ActiveCamera();
    return camera != nullptr;
}

bool VirtualCameraController::GetCamera(const std::string& name, VirtualCamera*& camera) const {
    const CameraSceneContext* context = ActiveContext();
    // Cleared first, as without a context the lookup that would write it is skipped.
    camera = nullptr;
    return context && context->GetCamera(name, camera);
}

bool VirtualCameraController::RegisterCamera(VirtualCamera* camera) {
    CameraSceneContext* context = camera ? ContextOf(*camera) : nullptr;
    return context && context->RegisterCamera(camera);
}

void VirtualCameraController::UnRegisterCamera(VirtualCamera* camera) {
    if (CameraSceneContext* context = camera ? ContextOf(*camera) : nullptr) {
        context->UnRegisterCamera(camera);
    }
}

void VirtualCameraController::ChangeActiveCamera(VirtualCamera* camera, bool shouldBlend,
                                                 CompletionCallback onComplete) {
    // With a null camera or no context nothing happens and onComplete is not called.
    if (CameraSceneContext* context = camera ? ContextOf(*camera) : nullptr) {
        context->ChangeActiveCamera(camera, shouldBlend, std::move(onComplete));
    }
}

void VirtualCameraController::ChangeActiveCamera(const std::string& cameraName, bool shouldBlend,
                                                 CompletionCallback onComplete) {
    CameraSceneContext* context = ActiveContext();
    if (!context) {
        kit::Log::Error("No camera can be switched to by name (" + cameraName +
                        "): the active scene has no camera context");
        return;
    }
    VirtualCamera* camera = nullptr;
    // The name is looked up in the active scene only; an unknown one ends here with neither a
    // switch nor a callback.
    if (context->GetCamera(cameraName, camera)) {
        context->ChangeActiveCamera(camera, shouldBlend, std::move(onComplete));
    }
}

// Runs the operation on the active scene's active camera, and skips it when there is none; the
// forwarders without a name are built on it.
template <class F>
void VirtualCameraController::OnActiveCamera(F&& operation) {
    if (VirtualCamera* camera = ActiveCamera()) {
        operation(*camera);
    }
}

template <class F>
void VirtualCameraController::OnCamera(const std::string& cameraName, F&& operation) {
    VirtualCamera* camera = nullptr;
    if (GetCamera(cameraName, camera)) {
        operation(*camera);
    }
}

// Lasting, as false is passed for isTemporary. The arguments (NaN, -2, 0) keep x, set y to 2 and z
// to 0.
void VirtualCameraController::SetPositionDamping(float x, float y, float z) {
    OnActiveCamera([&](VirtualCamera& c) { c.SetPositionDamping({x, y, z}, false); });
}
void VirtualCameraController::SetPositionDamping(const std::string& cameraName, float x, float y, float z) {
    OnCamera(cameraName, [&](VirtualCamera& c) { c.SetPositionDamping({x, y, z}, false); });
}
void VirtualCameraController::ResetPositionDamping() {
    OnActiveCamera([](VirtualCamera& c) { c.ResetPositionDamping(); });
}
void VirtualCameraController::ResetPositionDamping(const std::string& cameraName) {
    OnCamera(cameraName, [](VirtualCamera& c) { c.ResetPositionDamping(); });
}
void VirtualCameraController::SetLookDamping(float horizontal, float vertical) {
    OnActiveCamera([&](VirtualCamera& c) { c.SetLookDamping(horizontal, vertical, false); });
}
void VirtualCameraController::SetLookDamping(const std::string& cameraName, float horizontal, float vertical) {
    OnCamera(cameraName, [&](VirtualCamera& c) { c.SetLookDamping(horizontal, vertical, false); });
}
void VirtualCameraController::ResetLookDamping() {
    OnActiveCamera([](VirtualCamera& c) { c.ResetLookDamping(); });
}
void VirtualCameraController::ResetLookDamping(const std::string& cameraName) {
    OnCamera(cameraName, [](VirtualCamera& c) { c.ResetLookDamping(); });
}
void VirtualCameraController::UpdateLookAtPosition(engine::Vector3 position, bool shouldBlend) {
    OnActiveCamera([&](VirtualCamera& c) { c.UpdateLookAtPosition(position, shouldBlend); });
}
void VirtualCameraController::UpdateLookAtPosition(const std::string& cameraName, engine::Vector3 position,
                                                   bool shouldBlend) {
    OnCamera(cameraName, [&](VirtualCamera& c) { c.UpdateLookAtPosition(position, shouldBlend); });
}
// A null target is passed on and clears the look-at, unlike in LookTowards, where null changes
// nothing.
void VirtualCameraController::SetLookAtTarget(engine::Transform* target, bool shouldBlend) {
    OnActiveCamera([&](VirtualCamera& c) { c.SetLookAtTarget(target, shouldBlend); });
}
void VirtualCameraController::SetLookAtTarget(const std::string& cameraName, engine::Transform* target,
                                              bool shouldBlend) {
    OnCamera(cameraName, [&](VirtualCamera& c) { c.SetLookAtTarget(target, shouldBlend); });
}
void VirtualCameraController::LookTowards(engine::Transform* target) {
    if (target) {
        OnActiveCamera([&](VirtualCamera& c) { c.LookTowards(target); });
    }
}
void VirtualCameraController::LookTowards(const std::string& cameraName, engine::Transform* target) {
    if (target) {
        OnCamera(cameraName, [&](VirtualCamera& c) { c.LookTowards(target); });
    }
}
void VirtualCameraController::LookTowardsPosition(engine::Vector3 position) {
    OnActiveCamera([&](VirtualCamera& c) { c.LookTowardsPosition(position); });
}
void VirtualCameraController::LookTowardsPosition(const std::string& cameraName, engine::Vector3 position) {
    OnCamera(cameraName, [&](VirtualCamera& c) { c.LookTowardsPosition(position); });
}
void VirtualCameraController::ResetLookAt(bool shouldBlend) {
    OnActiveCamera([&](VirtualCamera& c) { c.ResetLookAt(shouldBlend); });
}
void VirtualCameraController::ResetLookAt(const std::string& cameraName, bool shouldBlend) {
    OnCamera(cameraName, [&](VirtualCamera& c) { c.ResetLookAt(shouldBlend); });
}
void VirtualCameraController::SetFollowOffset(engine::Vector3 offset, bool shouldBlend) {
    OnActiveCamera([&](VirtualCamera& c) { c.SetFollowOffset(offset, shouldBlend); });
}
void VirtualCameraController::SetFollowOffset(const std::string& cameraName, engine::Vector3 offset,
                                              bool shouldBlend) {
    OnCamera(cameraName, [&](VirtualCamera& c) { c.SetFollowOffset(offset, shouldBlend); });
}
void VirtualCameraController::ResetFollowOffset(bool shouldBlend) {
    OnActiveCamera([&](VirtualCamera& c) { c.ResetFollowOffset(shouldBlend); });
}
void VirtualCameraController::ResetFollowOffset(const std::string& cameraName, bool shouldBlend) {
    OnCamera(cameraName, [&](VirtualCamera& c) { c.ResetFollowOffset(shouldBlend); });
}
void VirtualCameraController::SetFollowTarget(engine::Transform* target, bool shouldBlend) {
    OnActiveCamera([&](VirtualCamera& c) { c.SetFollowTarget(target, shouldBlend); });
}
void VirtualCameraController::SetFollowTarget(const std::string& cameraName, engine::Transform* target,
                                              bool shouldBlend) {
    OnCamera(cameraName, [&](VirtualCamera& c) { c.SetFollowTarget(target, shouldBlend); });
}
// The default is the scene's follow target, or the rig camera's own when the scene set none.
void VirtualCameraController::ResetFollowTarget(bool shouldBlend) {
    OnActiveCamera([&](VirtualCamera& c) { c.ResetFollowTarget(shouldBlend); });
}
void VirtualCameraController::ResetFollowTarget(const std::string& cameraName, bool shouldBlend) {
    OnCamera(cameraName, [&](VirtualCamera& c) { c.ResetFollowTarget(shouldBlend); });
}

} // namespace Game
