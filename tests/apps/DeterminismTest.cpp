#include "HeadlessRun.h"
#include "Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The seeded autoplay through the build of the whole slice and a few seconds past.
constexpr int Frames = 1500;
constexpr std::uint64_t Seed = 7;

std::string GoldenHash() {
    std::ifstream file(NESTWILD_GOLDEN_HASH_FILE);
    std::string hash;
    file >> hash;
    return hash;
}

// One launch of the game on a fresh save, as `nestwild --headless --autoplay
// --seed 7 --frames 1500 --state-hash` runs it.
std::string HashOfSeededAutoplay(const std::string& saveName) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "nestwild-determinism";
    std::filesystem::create_directories(folder);
    const std::filesystem::path save = folder / saveName;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(save.string() + suffix);
    }
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.stateHash = true;
    options.frames = Frames;
    options.seed = Seed;
    options.savePath = save.string();
    std::ostringstream out;
    HeadlessRun run(options, out);
    EXPECT_EQ(run.Run(), 0) << out.str();
    return run.FinalStateHash().value_or("none");
}

} // namespace

// A change that moves this value changes what a seeded run does: update
// tests/apps/golden/autoplay-seed7.hash in the same commit and say why.
// `nestwild --headless --autoplay --seed 7 --frames 1500 --state-hash --save NEW.db`
// prints the new value.
TEST(DeterminismTest, TheSeededAutoplayEndsInTheCommittedState) {
    EXPECT_EQ(HashOfSeededAutoplay("golden.db"), GoldenHash());
}

TEST(DeterminismTest, TheSameSeedTwiceInOneProcessEndsInTheSameState) {
    const std::string first = HashOfSeededAutoplay("first.db");
    EXPECT_EQ(HashOfSeededAutoplay("second.db"), first);
}
