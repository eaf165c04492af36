#pragma once

// Forward declarations of the vocabulary in game/events/leagues/types, for headers that only name its types.

namespace Game::Leagues {

class ILeagueAssetsProvider;
class ILeagueLeaderboardView;
class ILeaguesManager;
class ILeaguesPlayerData;
class IProfileAvatarProvider;
class LeaguesSignals;
struct ProfileAvatarElement;
class UserProfileData;

} // namespace Game::Leagues
