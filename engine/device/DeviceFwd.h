#pragma once

// Forward declarations of engine/device, for headers that only name its types.

namespace engine {

class Application;
class ApplicationService;
struct ApplicationSettings;
class AudioListener;
struct AudioListenerChange;
class AudioListenerService;
class BatchJobs;
class Clipboard;
class ClipboardService;
template <typename... Args>
class DeviceEvent;
class Files;
struct HapticCall;
class Haptics;
class HapticsService;
class IJobParallelFor;
class Input;
class InputDevice;
class JobHandle;
class PlayerPrefs;
class PreferenceStore;
class ResourceStore;
class Resources;
class Screen;
struct ScreenRect;
class ScreenService;
struct SleepTimeout;
class SystemInfo;
struct TextAsset;
struct Touch;

} // namespace engine
