#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/CameraBlend.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFwd.h"
#include "game/battle/flow/camera/TransitionResult.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TasksFwd.h"

namespace Game {

class CameraTransitionsWrapper;
class VirtualCamera;

// The cameras of every scene loaded after it was made, one camera context per
// scene: the scene's brain, its virtual cameras by name and its active
// camera, of which alone the rig camera is switched on while the scene is the
// engine's active scene. Switches the active camera blended or cut and says
// so with ActiveCameraChangedSignal. One for the whole run, in the project
// container; scenes loaded before it (the loader) have no context.
class VirtualCameraController final {
public:
    using CompletionCallback = std::function<void(const std::string& cameraName, TransitionResult result)>;

    // The cameras of one loaded scene.
    class CameraSceneContext {
    public:
        static constexpr std::string_view AnyCameraID = engine::CameraBlenderSettings::kAnyCameraLabel;

        // Starts looking for the camera the brain films first.
        CameraSceneContext(engine::CameraBrain* brain, const std::vector<VirtualCamera*>& cameras,
                           kit::SignalBus& signalBus);
        ~CameraSceneContext();
        CameraSceneContext(const CameraSceneContext&) = delete;
        CameraSceneContext& operator=(const CameraSceneContext&) = delete;

        engine::CameraBrain* CameraBrain() const { return _cameraBrain.Get(); }
        VirtualCamera* ActiveCamera() const { return _activeCamera.Get(); }
        const std::vector<engine::Ref<VirtualCamera>>& VirtualCameras() const { return _virtualCameras; }
        const std::unordered_map<std::string, engine::Ref<VirtualCamera>>& CamDictionary() const {
            return _camDictionary;
        }
        bool IsActive() const { return _isActive; }
        bool HasPendingTransition() const { return _activeTransition.has_value(); }

        // Deactivating cancels a pending switch. The brain follows the flag,
        // and once there is an active camera only its rig camera is on, and
        // only while the scene is active.
        void SetActive(bool active);
        void ChangeActiveCamera(VirtualCamera* camera, bool shouldBlend, CompletionCallback onComplete);
        // False for a name that is taken; the camera joins switched off.
        bool RegisterCamera(VirtualCamera* camera);
        void UnRegisterCamera(VirtualCamera* camera);
        bool GetCamera(const std::string& name, VirtualCamera*& camera) const;

    private:
        struct PendingTransition {
            kit::CancellationTokenSource cancellation;
            // A cut that set the brain's blend table aside and has not given
            // it back yet.
            bool holdsBlendTable = false;
        };

        // The row of the brain's table for a switch to `camera` from the
        // active one: rows to the camera's name, else rows to any camera;
        // among them the row from the active camera, else from any camera.
        std::optional<engine::CameraBlendDefinition> FindCustomBlend(const VirtualCamera& camera) const;
        void CancelActiveTransition();
        void GiveBlendTableBack();
        kit::Task<> DiscoverActiveCamera();
        kit::Task<> CompleteTransition(float blendTime, kit::CancellationToken token, std::string name,
                                       engine::Ref<VirtualCamera> camera, bool isCut, bool brainWasEnabled,
                                       CompletionCallback onComplete);

        engine::Ref<engine::CameraBrain> _cameraBrain;
        engine::Ref<VirtualCamera> _activeCamera;
        std::vector<engine::Ref<VirtualCamera>> _virtualCameras;
        std::unordered_map<std::string, engine::Ref<VirtualCamera>> _camDictionary;
        std::optional<PendingTransition> _activeTransition;
        kit::SignalBus& _signalBus;
        float _defaultBlendTime = 0.0f;
        bool _isActive = false;
        std::shared_ptr<const engine::CameraBlenderSettings> _blenderSettings;
        std::unique_ptr<kit::TaskGroup> _tasks;
    };

    // With the project container's signal bus.
    explicit VirtualCameraController(kit::DiContainer& container);
    // Listens to the running engine's scenes from here on.
    explicit VirtualCameraController(kit::SignalBus& signalBus);
    ~VirtualCameraController();
    VirtualCameraController(const VirtualCameraController&) = delete;
    VirtualCameraController& operator=(const VirtualCameraController&) = delete;

    // Of the engine's active scene: null (false) when it has no context.
    engine::CameraBrain* CameraBrain() const;
    VirtualCamera* ActiveCamera() const;
    bool IsBlending() const;
    bool TryGetActiveCamera(VirtualCamera*& camera) const;
    bool GetCamera(const std::string& name, VirtualCamera*& camera) const;

    // The context of a loaded scene; null for a scene without one.
    const CameraSceneContext* FindSceneContext(const engine::Scene& scene) const;

    // False for no camera or a camera whose scene has no context.
    bool RegisterCamera(VirtualCamera* camera);
    void UnRegisterCamera(VirtualCamera* camera);
    // In the camera's own scene; nothing (no callback) when that scene has
    // no context.
    void ChangeActiveCamera(VirtualCamera* camera, bool shouldBlend, CompletionCallback onComplete = {});
    // The camera of that name in the active scene; nothing when there is none.
    void ChangeActiveCamera(const std::string& cameraName, bool shouldBlend, CompletionCallback onComplete = {});

    // Forwarders to the active camera of the active scene, or to the camera
    // of that name there; each does nothing when there is no such camera.
    void SetPositionDamping(float x, float y, float z);
    void SetPositionDamping(const std::string& cameraName, float x, float y, float z);
    void ResetPositionDamping();
    void ResetPositionDamping(const std::string& cameraName);
    void SetLookDamping(float horizontal, float vertical);
    void SetLookDamping(const std::string& cameraName, float horizontal, float vertical);
    void ResetLookDamping();
    void ResetLookDamping(const std::string& cameraName);
    void UpdateLookAtPosition(engine::Vector3 position, bool shouldBlend);
    void UpdateLookAtPosition(const std::string& cameraName, engine::Vector3 position, bool shouldBlend);
    void SetLookAtTarget(engine::Transform* target, bool shouldBlend);
    void SetLookAtTarget(const std::string& cameraName, engine::Transform* target, bool shouldBlend);
    void LookTowards(engine::Transform* target);
    void LookTowards(const std::string& cameraName, engine::Transform* target);
    void LookTowardsPosition(engine::Vector3 position);
    void LookTowardsPosition(const std::string& cameraName, engine::Vector3 position);
    void ResetLookAt(bool shouldBlend);
    void ResetLookAt(const std::string& cameraName, bool shouldBlend);
    void SetFollowOffset(engine::Vector3 offset, bool shouldBlend);
    void SetFollowOffset(const std::string& cameraName, engine::Vector3 offset, bool shouldBlend);
    void ResetFollowOffset(bool shouldBlend);
    void ResetFollowOffset(const std::string& cameraName, bool shouldBlend);
    void SetFollowTarget(engine::Transform* target, bool shouldBlend);
    void SetFollowTarget(const std::string& cameraName, engine::Transform* target, bool shouldBlend);
    void ResetFollowTarget(bool shouldBlend);
    void ResetFollowTarget(const std::string& cameraName, bool shouldBlend);

private:
    CameraSceneContext* ActiveContext() const;
    CameraSceneContext* ContextOf(const VirtualCamera& camera) const;
    template <class F>
    void OnActiveCamera(F&& operation);
    template <class F>
    void OnCamera(const std::string& cameraName, F&& operation);

    void OnSceneLoaded(const engine::Scene& scene);
    void OnSceneUnloaded(const engine::Scene& scene);
    void OnActiveSceneChanged(const engine::Scene& previous, const engine::Scene& next);

    std::unordered_map<engine::Scene, std::unique_ptr<CameraSceneContext>> _cameraSceneContexts;
    kit::SignalBus& _signalBus;
    std::shared_ptr<CameraTransitionsWrapper> _cameraTransitionsWrapper;
    kit::CompositeDisposable _sceneEvents;
};

} // namespace Game
