/*
 * Checks that a set of output files appears under its final names only on commit. Each test starts
 * with one file from an earlier report in the folder, stages new ones through StagedFiles, and
 * then looks at both the contents and the number of files left.
 */
#include "StagedFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace report {
namespace {

namespace fs = std::filesystem;

class StagedFilesTest : public testing::Test {
protected:
    void SetUp() override {
        _folder = fs::temp_directory_path() /
                  ("nestwild-staged-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        std::ofstream(_folder / "runs.csv") << "from an earlier report\n";
    }
    void TearDown() override { fs::remove_all(_folder); }

    // A file that is missing reads as an empty string.
    std::string Contents(const std::string& name) const {
        std::ifstream file(_folder / name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Counts every entry in the folder whatever its name, so a staged file left under another name
    // shows up as one too many.
    std::size_t FileCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(_folder), fs::directory_iterator()));
    }

    fs::path _folder;
};

TEST_F(StagedFilesTest, FilesGetTheirNamesOnlyWhenCommitted) {
    StagedFiles files(_folder);
    // One name replaces an existing file and the other is new, so both kinds of commit are
    // covered.
    for (const auto& [name, contents] : {std::pair{"runs.csv", "new\n"}, std::pair{"index.html", "<html>"}}) {
        engine::Result<void, std::string> written = files.Write(name, contents);
        ASSERT_TRUE(written) << written.Error();
    }
    EXPECT_EQ(Contents("runs.csv"), "from an earlier report\n");
    EXPECT_FALSE(fs::exists(_folder / "index.html"));

    engine::Result<void, std::string> committed = files.Commit();
    ASSERT_TRUE(committed) << committed.Error();
    EXPECT_EQ(Contents("runs.csv"), "new\n");
    EXPECT_EQ(Contents("index.html"), "<html>");
    // Only the two final names remain; the commit leaves no staging files behind.
    EXPECT_EQ(FileCount(), 2u);
}

TEST_F(StagedFilesTest, WhatWasNeverCommittedIsGoneAndTheOldFilesStay) {
    {
        // The inner scope ends the object's life before the checks, as its destructor is what
        // clears the staged files.
        StagedFiles files(_folder);
        engine::Result<void, std::string> written = files.Write("runs.csv", "half\n");
        ASSERT_TRUE(written) << written.Error();
        // The source does not exist, and the error has to name the file that was to be written.
        engine::Result<void, std::string> copied = files.Copy("uPlot.min.css", _folder / "no-such-file.css");
        ASSERT_FALSE(copied);
        EXPECT_NE(copied.Error().find("uPlot.min.css"), std::string::npos) << copied.Error();
    }
    EXPECT_EQ(Contents("runs.csv"), "from an earlier report\n");
    EXPECT_EQ(FileCount(), 1u);
}

} // namespace
} // namespace report
