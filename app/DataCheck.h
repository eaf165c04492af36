#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Reads every shipped file with the game's own readers and follows every
// identifier that the data or the code's lookup tables name to what it
// names: the ammunition of each gun, the projectiles of each ammunition,
// each vehicle's primary ammunition, the code templates the blueprints ask
// for, the upgrade rules' and precision zones' blueprints, the units of each
// level with their models, the levels of the level order, the chapters and
// the tutorial, the sections' ammunition, guns and vehicles, the audio
// groups' clips and the particle effects.
//
// Each identifier that names nothing is one line, saying which file names
// it, what it should be and why it is not found; a shipped set of files
// that the game can use in full gives none.
class DataCheck {
public:
    explicit DataCheck(std::filesystem::path assets);

    std::vector<std::string> Run();

private:
    std::filesystem::path _assets;
};

} // namespace app
