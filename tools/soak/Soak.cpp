// soak: plays the game headless for many game hours on the fixed 60 fps step, the way a patient
// player would (unlocks, upgrades, collecting, leaving and coming back, a clock moved by hand),
// and prints the resident memory every game hour, so growth shows as a rising column.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameHost.h"
#include "engine/log/Log.h"
#include "engine/platform/DeviceClock.h"
#include "framework/state/GameStateMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/factory/FactoryMgr.h"

namespace {

namespace fs = std::filesystem;
using namespace catline;

constexpr int kFramesPerMinute = 3600;

// Resident memory in kB, from /proc.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

// One minute of a simple player: collect, then unlock and upgrade what the cash allows.
void Play() {
    for (const auto& line : FactoryMgr::Instance().FactoryDic()) {
        if (line->FactoryID != FactoryMgr::Instance().CurFactoryID()) continue;
        line->CollectCoin();
        for (const auto& floor : line->FloorDic()) {
            if (!floor->IsUnlock()) {
                floor->TryUnlock();
                break;
            }
            for (int i = 0; i < 5 && floor->TryUpgrade(); ++i) {
            }
        }
    }
}

// Bytes the allocator has handed out and not taken back, in kB: unlike the resident size it does
// not move when the system pages memory out under pressure.
long HeapKb() { return static_cast<long>(mallinfo2().uordblks / 1024); }

}  // namespace

int main(int argc, char** argv) {
    double hours = 24;
    GameConfig config;
    for (int i = 1; i < argc; i += 2) {
        // An option without its value falls through to the usage line.
        const std::string option = i + 1 < argc ? argv[i] : "";
        if (option == "--hours") {
            hours = std::atof(argv[i + 1]);
        } else if (option == "--assets") {
            config.assetsDir = argv[i + 1];
        } else if (option == "--save-dir") {
            config.saveDir = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: soak [--hours H] [--assets DIR] [--save-dir DIR]\n");
            return 2;
        }
    }
    if (!(hours > 0 && hours <= 24 * 365)) {
        std::fprintf(stderr, "soak: --hours must be above 0 and at most a year\n");
        return 2;
    }
    const fs::path scratch =
        fs::temp_directory_path() / ("catline-soak-" + std::to_string(getpid()));
    if (config.saveDir.empty()) config.saveDir = scratch.string();
    config.seed = 1;
    config.clock = 1767225600.0;
    engine::Log::SetStderrLevel(engine::LogLevel::Error);

    long startKb = 0;
    long peakKb = 0;
    long startHeapKb = 0;
    long endHeapKb = 0;
    {
        GameHost host(config);
        host.Boot();
        host.UpdateUntil(600, [] { return GameStateMgr::Instance().curState == GameState::Main; });
        CurrencyMgr::Instance().AddCoin(1000);
        startKb = ResidentKb();
        startHeapKb = HeapKb();
        std::printf("hour   resident_kB   heap_kB   cash\n%4d   %11ld   %7ld   %.0f\n", 0, startKb,
                    startHeapKb, CurrencyMgr::Instance().Gold());
        const int minutes = static_cast<int>(hours * 60);
        for (int minute = 1; minute <= minutes; ++minute) {
            for (int frame = 0; frame < kFramesPerMinute; ++frame) {
                engine::DeviceClock::Advance(1.0 / 60.0);
                host.Step();
            }
            Play();
            if (minute % 120 == 0) {
                // Away for ten minutes, offline earnings on return.
                host.LoseFocus();
                engine::DeviceClock::Advance(600);
                host.RegainFocus();
            }
            if (minute % 360 == 180) {
                // The player moves the device clock a day on, then an hour back.
                engine::DeviceClock::Advance(86400);
                host.Step();
                engine::DeviceClock::Advance(-3600);
            }
            if (minute % 60 == 0) {
                const long kb = ResidentKb();
                peakKb = std::max(peakKb, kb);
                std::printf("%4d   %11ld   %7ld   %.0f\n", minute / 60, kb, HeapKb(),
                            CurrencyMgr::Instance().Gold());
                std::fflush(stdout);
            }
        }
        endHeapKb = HeapKb();
        host.Quit();
    }
    const long endKb = ResidentKb();
    std::printf(
        "resident memory: start %ld kB, end %ld kB (peak %ld kB); heap in use: start %ld kB, end "
        "of play %ld kB; %.1f game hours\n",
        startKb, endKb, peakKb, startHeapKb, endHeapKb, hours);
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}
