#pragma once

#include "game/meta/progression/types/ChapterData.h"

namespace Game::Meta {

// The chapter just completed.
struct ChapterEndedSignal {
    Meta::ChapterData ChapterData;
};

// The chapter now current, after the last one was completed.
struct NewChapterLoadedSignal {
    Meta::ChapterData ChapterData;
};

} // namespace Game::Meta
