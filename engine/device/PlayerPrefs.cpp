/*
 * Forwards every preference call to the PreferenceStore of the current main loop and keeps no
 * state of its own. Kinds, defaults and loading on first use are therefore the store's rules, and
 * a setter changes memory only until something saves.
 */
#include "engine/device/PlayerPrefs.h"

#include "engine/device/PreferenceStore.h"

namespace engine {
namespace {
// Looked up again on each call, so the answer follows whichever engine is current; a kept
// reference could outlive its loop.
PreferenceStore& Store() { return kit::MainLoop::Require().Service<PreferenceStore>(); }
} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

} // namespace engine
