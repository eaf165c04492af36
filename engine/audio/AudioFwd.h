#pragma once

// Forward declarations of engine/audio, for headers that only name its types.

namespace engine {

class AudioClip;
class AudioJournal;
class AudioSource;

} // namespace engine
