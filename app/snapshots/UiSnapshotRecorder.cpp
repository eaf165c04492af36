/*
 * Writes a PNG and a text tree for each UI screen that opens, driven by a hook late in the frame.
 * OnFrame first looks for the UIFrame and subscribes to it through Watch; from then on the Opened
 * event only queues screens, and the next OnFrame draws them through Write. TakeWholeUi goes to
 * Write directly, without the queue. Both paths share _failed, which Write sets on the first error
 * and which ends all further pictures.
 */
#include "app/snapshots/UiSnapshotRecorder.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "app/snapshots/PngFile.h"
#include "app/snapshots/UiSnapshotDrawer.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiTreeDump.h"
#include "game/core/ui/OnScreenEvent.h"
#include "game/core/ui/types/ScreenState.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIScreenBase.h"
#include "kit/core/Log.h"

namespace app {

std::string UiSnapshotRecorder::FileName(int64_t frame, const std::string& screen) {
    std::string safe;
    for (const char c : screen) {
        // The cast matters: std::isalnum is undefined for negative values, which a plain char can
        // hold. Names are judged byte by byte, so a character of several UTF-8 bytes may become
        // several underscores.
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    char number[32];
    std::snprintf(number, sizeof number, "f%06lld-", static_cast<long long>(frame));
    return number + (safe.empty() ? std::string("screen") : safe) + ".png";
}

std::string UiSnapshotRecorder::ScreenName(const Lumarth::UIFramework::UIScreenBase& screen) {
    std::string name = screen.gameObject()->name();
    constexpr std::string_view Clone = "(Clone)";
    // A copy of a copy carries the suffix twice, so "Panel(Clone)(Clone)" also becomes "Panel".
    // Elsewhere in the name it stays.
    while (name.size() >= Clone.size() && name.compare(name.size() - Clone.size(), Clone.size(), Clone) == 0) {
        name.erase(name.size() - Clone.size());
    }
    return name;
}

UiSnapshotRecorder::UiSnapshotRecorder(engine::Engine& engine, std::string folder)
    : _engine(engine), _folder(std::move(folder)) {
    // After the frame's movement and tweens, as the battle pictures are.
    _frameHook = engine.AddHook(kit::Phase::LateUpdate, kit::PhaseOrder::Tweens + 60, [this] { OnFrame(); });
    kit::Log::Info("[UiSnapshot] A picture of each screen as it opens into " + _folder);
}

// Defined here because the header only forward-declares the UI types its Ref members name.
UiSnapshotRecorder::~UiSnapshotRecorder() = default;

void UiSnapshotRecorder::Watch(Lumarth::UIFramework::UIFrame& frame) {
    _frame = &frame;
    // The event only queues. The screen is kept as a Ref because it may be gone by the time
    // OnFrame gets to it.
    _opened = frame.AddEventForAllScreens(
        Lumarth::UIFramework::OnScreenEvent::Opened,
        [this](Lumarth::UIFramework::UIScreenBase& screen) { _pending.emplace_back(&screen); });
}

void UiSnapshotRecorder::OnFrame() {
    if (_failed) {
        return;
    }
    if (!_frame) {
        // Made with the project's services, and again after a reload.
        _opened.Dispose();
        // Tried each frame until a UIFrame turns up. Screens that opened before the subscription
        // get no picture of their own.
        if (auto* frame = engine::Object::FindObjectOfType<Lumarth::UIFramework::UIFrame>(true)) {
            Watch(*frame);
        }
        return;
    }
    // The queue is taken out before drawing, so a screen that opens meanwhile waits for the next
    // frame. A moved-from vector has no promised content, hence the clear.
    std::vector<engine::Ref<Lumarth::UIFramework::UIScreenBase>> pending = std::move(_pending);
    _pending.clear();
    for (const auto& ref : pending) {
        Lumarth::UIFramework::UIScreenBase* screen = ref.Get();
        // Closed again in the frame it opened: nothing of it is left to see.
        if (!screen || screen->GetState() != Lumarth::UIFramework::ScreenState::Opened) {
            continue;
        }
        const std::string name = ScreenName(*screen);
        // Write has already set _failed when it returns false, so the rest of the batch is
        // dropped.
        if (!Write(FileName(_engine.GetTime().frameCount, name), screen->gameObject(),
                   engine::UiTreeDump::Dump(screen->gameObject()), name + " opened")) {
            return;
        }
    }
}

void UiSnapshotRecorder::TakeWholeUi(const std::string& why) {
    if (!_failed) {
        Write(FileName(_engine.GetTime().frameCount, "UI"), nullptr, engine::UiTreeDump::Dump(), "the whole UI " + why);
    }
}

bool UiSnapshotRecorder::Write(const std::string& name, const engine::GameObject* root, const std::string& tree,
                               const std::string& what) {
    UiSnapshotDrawer drawer(_engine);
    const Raster picture = drawer.Draw(root);
    const std::filesystem::path path = std::filesystem::path(_folder) / name;
    std::string error;
    bool written = PngFile::Write(path.string(), picture, error);
    if (written) {
        std::filesystem::path textPath = path;
        // Only the last extension changes: "f000734-StandIn.BattleUi.png" becomes
        // "f000734-StandIn.BattleUi.txt".
        textPath.replace_extension(".txt");
        std::ofstream text(textPath, std::ios::binary | std::ios::trunc);
        // The stream buffers, so a full disk may show only at the flush. The picture counts as
        // written once both files are.
        written = static_cast<bool>(text << tree) && static_cast<bool>(text.flush());
        if (!written) {
            error = "cannot write " + textPath.string();
        }
    }
    if (!written) {
        _failed = true;
        kit::Log::Error("[UiSnapshot] " + error + "; no more pictures of the UI are taken");
        return false;
    }
    ++_written;
    const UiSnapshotDrawer::Counts& counts = drawer.Drawn();
    kit::Log::Info("[UiSnapshot] " + name + ": " + what + ", " + std::to_string(counts.boxes) + " boxes, " +
                   std::to_string(counts.labels) + " labels, " + std::to_string(counts.buttons) + " buttons");
    return true;
}

} // namespace app
