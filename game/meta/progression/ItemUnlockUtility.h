#pragma once

namespace Pellan::PellanKeltaIntegration::Load {
class UnlockConfiguration;
}
namespace Game::Data {
class ProgressData;
}

namespace Game::Meta {

// The one place that decides whether a requirement of the progression is met.
class ItemUnlockUtility {
public:
    // Against the given progress: a requirement that asks for nothing (rank,
    // level or chapter 0) is met; a rank needs the current rank, a level the
    // player's level, a chapter a position at or after it. League
    // requirements stay unmet until the leagues exist. Any other kind throws
    // std::invalid_argument "Unlock type {0} is not implemented!".
    static bool CanBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement,
                              const Data::ProgressData& progress);
};

} // namespace Game::Meta
