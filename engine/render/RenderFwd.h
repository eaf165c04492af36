/*
 * Declares the classes and structs of engine/render without their definitions, so that headers can
 * refer to one another's types without including each other in a circle.
 */
#pragma once

// Forward declarations of engine/render, for headers that only name its types.

namespace engine {

// A declared name is enough for pointers, references and function signatures. Code that creates an
// object, reads a member or derives from the type must include the header that defines it.
class Animation;
class AnimationClip;
// Keep struct or class the same as in the definition; the language accepts a mismatch, but some
// compilers warn about it.
struct AnimationEvent;
struct AnimationState;
class Animator;
struct AnimatorCondition;
class AnimatorController;
struct AnimatorControllerLayer;
struct AnimatorControllerParameter;
struct AnimatorState;
struct AnimatorStateInfo;
struct AnimatorStateTransition;
class Camera;
struct CameraBlendDefinition;
struct CameraBlenderSettings;
class CameraBrain;
struct CameraCustomBlend;
struct CameraPose;
class CameraRig;
class CommandBuffer;
class FeedbackJournal;
class FeedbackPlayer;
class FrameTimingManager;
class GraphicsSettings;
class GraphicsState;
class IAnimationEventReceiver;
struct LensSettings;
class Light;
class Material;
class MaterialTweens;
class Mesh;
class MeshFilter;
class ParticleSystem;
class Primitives;
struct QualityLevel;
class QualitySettings;
class ReflectionProbe;
class RenderPipelineAsset;
struct RenderCommand;
struct RenderTargetIdentifier;
class RenderTexture;
struct RenderingData;
struct RenderSettings;
class Renderer;
class RigCamera;
class RigComposer;
class RigNoise;
class RigOrbitalTransposer;
class RigStage;
class RigTransposer;
class ScalableBufferManager;
class ScriptableRenderContext;
class ScriptableRenderPass;
class ScriptableRenderer;
class ScriptableRendererData;
class ScriptableRendererFeature;
class Shader;
class Texture;
class TrailRenderer;

} // namespace engine
