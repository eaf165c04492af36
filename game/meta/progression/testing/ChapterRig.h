/*
 * Sets up a game whose chapter position can be driven mission by mission, and writes down the
 * chapter signals that result. Chapter builds the JSON that Start ships as configuration; Start
 * then runs the rig, sets the stored level and position, subscribes the recorder and starts the
 * handler last. After that, End plays a mission's outcome through the bus, and a test reads
 * Position and fired to see what the handler made of it. Start has to run before End, since it
 * declares the signal End fires.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/mission/testing/MissionRig.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/meta/progression/ChapterHandler.h"
#include "game/meta/progression/ChapterUtilities.h"
#include "game/meta/progression/types/ChapterSignals.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::testing {

// A chapter of `missions` one-chunk missions playing designs first, first + 1, ...
inline std::string Chapter(const std::string& id, int first, int missions) {
    std::string list;
    for (int i = 0; i < missions; ++i) {
        // The comma goes in front of each mission but the first, so Chapter("C", 300, 2) lists
        // designs 300 and 301, and zero missions give an empty array.
        list += std::string(i ? "," : "") + R"({"type": "Naval", "chunks": [{"level_identifier": {"design_id": )" +
                std::to_string(first + i) + R"(, "level_type": 1}, "initial_main_ammo_count": 5}]})";
    }
    return R"({"id": ")" + id + R"(", "missions": [)" + list + "]}";
}

inline std::shared_ptr<MissionResultData> Result(bool won, Core::MissionProgressType type) {
    auto result = std::make_shared<MissionResultData>();
    result->MissionSuccess = won;
    result->MissionConfig = std::make_shared<MissionConfig>(type, 0);
    return result;
}

// The mission choice of one game with the real chapter position: chapters
// switched on by A/B values, three configured chapters of five, five and two
// missions, and the chapter signals recorded in order.
class ChapterGame {
public:
    void Start(int32_t storedLevel, ChapterSaveData stored = {}, bool active = true, bool levelsToGenerate = true,
               const std::string& chapters = Chapter("A", 100, 5) + "," + Chapter("B", 200, 5) + "," +
                                             Chapter("C", 300, 2)) {
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<Pellan::PellanKeltaIntegration::Load::ChapterConfigurationDeserialized>(
            rig.bed, R"({"Chapters": [)" + chapters + "]}");
        rig.bed.SetVariable("ChapterConfiguration", "IsActive", active ? "true" : "false");
        rig.WriteLevel("Level_1", 1, LevelType::Regular);
        rig.WriteLevel("Tutorial_2", 2, LevelType::Tutorial);
        // Chapter B is configured with designs 200 to 204, but this loop writes a level just for
        // 200.
        for (int design : {100, 101, 102, 103, 104, 200, 300, 301}) {
            rig.WriteLevel("Level_" + std::to_string(design), design, LevelType::Regular);
        }
        rig.Start();
        std::vector<LevelConfig> catalogue;
        if (levelsToGenerate) {
            catalogue.emplace_back(LevelIdentifier(1, LevelType::Regular));
        }
        // The lambda keeps its own copy of the catalogue, because the local one ends with Start
        // while the cache is reached through a static call.
        ChapterUtilities::Cache::Current().UseCatalogue(
            {[catalogue] { return catalogue; }, [](UnitType) { return std::optional<int32_t>(); }});
        rig.progress.SetLevel(storedLevel);
        rig.progress.SetChapterSaveData(stored);
        bus.DeclareSignal<MissionEndedSignal>();
        bus.DeclareSignal<ChapterEndedSignal>();
        bus.DeclareSignal<NewChapterLoadedSignal>();
        listeners.Add(bus.Subscribe<ChapterEndedSignal>(
            [this](const ChapterEndedSignal& s) { fired.push_back("ended " + s.ChapterData.ChapterID); }));
        listeners.Add(bus.Subscribe<NewChapterLoadedSignal>(
            [this](const NewChapterLoadedSignal& s) { fired.push_back("loaded " + s.ChapterData.ChapterID); }));
        // The recorder is subscribed before the handler starts, so a chapter signal fired during
        // OnInitFinishedFor is also in the list.
        handler.Use(&bus, &rig.data, &rig.Config());
        handler.OnInitFinishedFor(rig.data);
        rig.chapterMissions.Use(&rig.data, &handler);
    }
    // The mission flow's part of a mission's end: a won regular mission
    // raises the level before the signal.
    void End(bool won, Core::MissionProgressType type = Core::MissionProgressType::Regular) {
        // From level 7, a won Regular mission sets 8 before the signal goes out; a loss or another
        // type leaves 7.
        if (won && type == Core::MissionProgressType::Regular) {
            rig.progress.SetLevel(rig.progress.Level() + 1);
        }
        bus.Fire(MissionEndedSignal(Result(won, type)));
    }
    ChapterSaveData Position() const { return rig.progress.ChapterSaveData; }

    // Members are destroyed in reverse order, so the handler goes before the bus and the rig it
    // was given pointers to.
    Game::testing::MissionRig rig;
    kit::SignalBus bus;
    kit::CompositeDisposable listeners;
    ChapterHandler handler;
    std::vector<std::string> fired;
};

} // namespace Game::Meta::testing
