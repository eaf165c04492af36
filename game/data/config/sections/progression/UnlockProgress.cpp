/*
 * Answers unlock questions for configuration records by passing them to the most recently
 * installed progression. The installations form a stack shared by the whole process; each handle
 * removes its own entry. Requirements of zero and unknown kinds are settled here, and the rest go
 * to the progression or, when there is none, count as locked. Both kinds of error are held back
 * after the first so that repeated questions do not flood the log.
 */
#include "game/data/config/sections/progression/UnlockProgress.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

// The pointer does not own the progression, which has to outlive its handle. The id tells entries
// apart even when one object is installed twice.
struct Installed {
    uint64_t id = 0;
    const IUnlockProgress* progress = nullptr;
};

// A function-local static is built on first use, so an installation made during static
// initialization still finds a constructed stack.
std::vector<Installed>& Stack() {
    static std::vector<Installed> stack;
    return stack;
}

uint64_t& NextId() {
    static uint64_t next = 1;
    return next;
}

// Without progression every question is the same one: say it once, not per
// menu refresh.
bool& ReportedMissing() {
    static bool reported = false;
    return reported;
}

// The flag stays set until something is installed or a handle is dropped, so both sorts of
// question share one error.
const IUnlockProgress* CurrentOrReport(const char* question) {
    const IUnlockProgress* progress = UnlockProgress::Current();
    if (!progress && !ReportedMissing()) {
        ReportedMissing() = true;
        kit::Log::Error(std::string("No progression is installed to answer ") + question +
                        "; requirements stay locked and chapter positions read as 0");
    }
    return progress;
}

// The kinds already reported in one engine.
class ReportedKinds final : public kit::LoopService {
public:
    explicit ReportedKinds(kit::MainLoop&) {}
    std::set<uint8_t> kinds;
};

} // namespace

void UnlockProgress::ReportUnknownKind(UnlockType unlockType) {
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        // insert reports false in second when the kind was already in the set, which ends the call
        // before the log line.
        if (!loop->Service<ReportedKinds>().kinds.insert(static_cast<uint8_t>(unlockType)).second) {
            return;
        }
    }
    kit::Log::Error("Unlock type " + kit::EnumOf<UnlockType>().ToText(static_cast<uint64_t>(unlockType)) +
                    " is not implemented!");
}

kit::Disposable UnlockProgress::Install(const IUnlockProgress& progress) {
    const uint64_t id = NextId()++;
    Stack().push_back({id, &progress});
    ReportedMissing() = false;
    return kit::Disposable([id] {
        auto& stack = Stack();
        // Removes by id, not from the top, so handles may be dropped in any order: dropping the
        // older of two leaves the newer one answering.
        stack.erase(std::remove_if(stack.begin(), stack.end(), [id](const Installed& i) { return i.id == id; }),
                    stack.end());
        // A new gap may start here, and it deserves its own error.
        ReportedMissing() = false;
    });
}

const IUnlockProgress* UnlockProgress::Current() {
    return Stack().empty() ? nullptr : Stack().back().progress;
}

bool UnlockProgress::CanBeUnlocked(const UnlockConfiguration& requirement) {
    switch (requirement.UnlockType) {
    case UnlockType::Rank:
        if (requirement.UnlockRank == 0) {
            return true;
        }
        break;
    case UnlockType::Level:
        if (requirement.UnlockLevel == 0) {
            return true;
        }
        break;
    case UnlockType::Chapter:
        if (requirement.ChapterIndex == 0 && requirement.MissionIndex == 0) {
            return true;
        }
        break;
    // League has no shortcut for zero: even league 0 goes to the progression, which decides
    // whether the player has joined leagues.
    case UnlockType::League:
        break;
    default:
        // A number that names no kind can come from a configuration file;
        // locking the item is the cautious answer.
        ReportUnknownKind(requirement.UnlockType);
        return false;
    }
    const IUnlockProgress* progress = CurrentOrReport("unlock requirements");
    // A null progression gives false, so the item stays locked.
    return progress && progress->CanBeUnlocked(requirement);
}

uint32_t UnlockProgress::LevelForChapter(uint32_t chapterIndex, uint32_t missionIndex) {
    const IUnlockProgress* progress = CurrentOrReport("chapter positions");
    // The fallback 0 is an ordinary number to the caller. CompareTo then sees level 8 as higher
    // than a chapter that really stands for level 8.
    return progress ? progress->ReturnLevelForSaveData(chapterIndex, missionIndex) : 0;
}

ChapterPosition UnlockProgress::ChapterForLevel(uint32_t level) {
    const IUnlockProgress* progress = CurrentOrReport("chapter positions");
    return progress ? progress->ReturnChapterSaveDataForLevel(level) : ChapterPosition{};
}

} // namespace Pellan::PellanKeltaIntegration::Load
