#pragma once

namespace Game::Meta {

// A new trophy road box was earned.
struct TrophyRewardChangedSignal {};

// The number of claimable boxes the menu shows has changed.
struct TrophyRewardsSumUpdatedSignal {};

} // namespace Game::Meta
