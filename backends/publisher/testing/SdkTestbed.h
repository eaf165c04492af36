/*
 * Gives tests an engine whose data and asset folders lie in a temporary directory, and builds
 * local SDKs on it. Write the files an SDK should find before making it, then step time by hand
 * with Tick or Frames. The SDK is handed this object's engine, so the testbed should outlive it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "kit/testing/TempDir.h"

namespace backends::testing {

// A loop with its own assets and data folders, for building local SDKs.
class SdkTestbed {
public:
    static constexpr float Dt = 1.0f / 60.0f;

    // Creates only the assets folder; WriteData makes the data folder when a test first needs it.
    SdkTestbed() {
        engine::ApplicationSettings settings;
        settings.persistentDataPath = _dir / "data";
        settings.assetsPath = _dir / "assets";
        std::filesystem::create_directories(settings.assetsPath);
        _engine.Service<engine::ApplicationService>().Configure(settings);
    }

    // Answers a frame after they are asked, so that a test reads in frames.
    static PublisherSdkSettings Quick() {
        // Members not set below keep their defaults, such as a successful start-up and a banner
        // shown after 1 frame.
        PublisherSdkSettings s;
        s.startupFrames = 3;
        s.rewardedUnitFrames = 1;
        s.rewardedLoadFrames = 1;
        s.rewardedShowFrames = 5;
        s.storeInitFrames = 1;
        s.purchaseFrames = 2;
        s.restoreFrames = 1;
        s.crossPromoFrames = 1;
        s.privacyCloseFrames = 2;
        return s;
    }

    std::unique_ptr<LocalPublisherSdk> MakeSdk(PublisherSdkSettings settings = Quick()) {
        return std::make_unique<LocalPublisherSdk>(_engine, std::move(settings));
    }
    // Builds one and steps to the end of its start-up.
    std::unique_ptr<LocalPublisherSdk> StartedSdk(PublisherSdkSettings settings = Quick()) {
        auto sdk = MakeSdk(std::move(settings));
        sdk->Initialize();
        // The cap stops a start-up that never finishes from hanging the test. With startupFrames
        // well above 1000 the SDK comes back unfinished.
        for (int i = 0; i < 1000 && !sdk->HasFinishedStartup(); ++i) {
            Tick();
        }
        return sdk;
    }

    void WriteAsset(const std::string& relative, const std::string& text) {
        Write(_dir.Path() / "assets" / relative, text);
    }
    void WriteData(const std::string& relative, const std::string& text) {
        Write(_dir.Path() / "data" / relative, text);
    }
    std::string DataPath(const std::string& relative) const { return (_dir.Path() / "data" / relative).string(); }
    // A file that cannot be opened reads as "", the same as an empty one.
    std::string ReadData(const std::string& relative) const {
        std::ifstream in(DataPath(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    engine::Engine& Engine() { return _engine; }
    void Tick() { _engine.Tick(Dt); }
    void Frames(int n) { _engine.Run(n, Dt); }
    int64_t Frame() const { return _engine.GetTime().frameCount; }

private:
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text can be read back
        // at once. An existing file is replaced.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Declared before _engine and so destroyed after it: the folder is still there while the
    // engine shuts down.
    kit::testing::TempDir _dir;
    engine::Engine _engine;
};

} // namespace backends::testing
