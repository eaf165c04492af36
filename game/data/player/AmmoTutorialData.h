#pragma once

#include <map>
#include <string>

#include "game/data/player/DataContainer.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Core::Tutorial::Ammo {

// What the player has been taught of one special ammunition. Flags are only
// ever set.
struct AmmoTutorialState {
    // The menu introduction ran.
    bool Introduced = false;
    // The mission lesson ran.
    bool TutorialShown = false;
    // The weapon panel's description hint was shown.
    bool HintShown = false;

    bool operator==(const AmmoTutorialState&) const = default;
    static void Describe(kit::TypeBuilder<AmmoTutorialState>& type);
};

// The ammunition lessons by ammunition identifier, saved under
// "tutorial_states"; an identifier never seen reads as nothing taught. Dirty
// after a change until a save reaches the server.
class AmmoTutorialData final : public Data::DataContainer {
public:
    AmmoTutorialState GetTutorialState(const std::string& ammoId) const;
    void SetTutorialState(const std::string& ammoId, AmmoTutorialState state);
    bool IsHintShown(const std::string& ammoId) const { return GetTutorialState(ammoId).HintShown; }
    // Sets the hint flag and keeps the other two.
    void SetHintShown(const std::string& ammoId);

    // Older saves kept only the hint, in the ammunition container: a type
    // hinted there counts as introduced, taught and hinted, unless it already
    // has a state here.
    void OnLoaded() override;
    void OnAfterSave(bool cloudWriteSuccess) override;
    // The same, from that old map (the ammunition container's hint states).
    void MigrateOldHints(const kit::Dictionary<std::string, bool>& hintShownStates);

    static void Describe(kit::TypeBuilder<AmmoTutorialData>& type);

private:
    std::map<std::string, AmmoTutorialState> _states;
};

} // namespace Game::Core::Tutorial::Ammo
