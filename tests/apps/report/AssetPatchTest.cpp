/*
 * Checks JSON patches in two stages: AssetPatch applying operations to a document in memory, and
 * AssetTree reading a folder of asset files into one document and writing a patched copy beside
 * it. The first tests need no disk; they patch copies of one small constant and compare the whole
 * result or the error text. The fixture tests build a small asset folder and follow the order
 * read, apply, write copy, then look at the files that came out. Failures come back as an
 * engine::Result, so a test checks it before it uses the value or the error.
 */
#include "AssetPatch.h"

#include "AssetTree.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace report {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Apply changes the document it is given, so each test patches a copy and this one stays constant.
// In these nested braces nlohmann::json makes an object when every element is a pair that starts
// with a string, and an array otherwise: {"a", "b"} becomes a list, while {{"_cost", 30}} becomes
// an object.
const json Prices = {{"templates", {{"Zone.json", {{"_cost", 30}, {"tags", {"a", "b"}}}}}}};

struct PatchCase {
    const char* name;
    // A list of operations, even when there is only one.
    json patch;
    // The whole document after the patch, not just the changed value, so that a side effect
    // elsewhere in it fails the case too.
    json expected;
};

// GoogleTest finds this through the argument's namespace and uses it to print the parameter, so a
// failure shows the short case name in place of a dump of the struct.
void PrintTo(const PatchCase& patchCase, std::ostream* out) {
    *out << patchCase.name;
}

class AssetPatchCases : public testing::TestWithParam<PatchCase> {};

// The order shows in test_then_replace: its test must see the cost of 30 before the replace writes
// 31, and the other way round it would fail.
TEST_P(AssetPatchCases, AppliesEveryOperationInOrder) {
    json document = Prices;
    engine::Result<void, std::string> applied = AssetPatch::Apply(GetParam().patch, document);
    ASSERT_TRUE(applied) << applied.Error();
    EXPECT_EQ(document, GetParam().expected);
}

// An add with an array index inserts before that element and shifts the rest: index 1 of a, b
// gives a, new, b. The lambda at the end turns the case name into part of the test name, so the
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, AssetPatchCases,
    testing::Values(PatchCase{"replace",
                              json::parse(R"([{"op": "replace", "path": "/templates/Zone.json/_cost", "value": 12}])"),
                              {{"templates", {{"Zone.json", {{"_cost", 12}, {"tags", {"a", "b"}}}}}}}},
                    PatchCase{"add",
                              json::parse(R"([{"op": "add", "path": "/templates/Zone.json/tags/1", "value": "new"}])"),
                              {{"templates", {{"Zone.json", {{"_cost", 30}, {"tags", {"a", "new", "b"}}}}}}}},
                    PatchCase{"remove",
                              json::parse(R"([{"op": "remove", "path": "/templates/Zone.json/tags"}])"),
                              {{"templates", {{"Zone.json", {{"_cost", 30}}}}}}},
                    // A test that holds lets the operations after it apply.
                    PatchCase{"test_then_replace",
                              json::parse(R"([
            {"op": "test", "path": "/templates/Zone.json/_cost", "value": 30},
            {"op": "replace", "path": "/templates/Zone.json/_cost", "value": 31}])"),
                              {{"templates", {{"Zone.json", {{"_cost", 31}, {"tags", {"a", "b"}}}}}}}}),
    [](const testing::TestParamInfo<PatchCase>& info) { return std::string(info.param.name); });

// Operations are counted from 1 in the message. In the first case the replace of _cost succeeds
// and the one of _price has no target, so the error names operation 2.
TEST(AssetPatchTest, AFailedOperationIsNamedWithItsPlaceAndPath) {
    struct Case {
        const char* patch;
        // The start of the message, not all of it; more text may follow.
        const char* expected;
    } cases[] = {
        {R"([{"op": "replace", "path": "/templates/Zone.json/_cost", "value": 1},
             {"op": "replace", "path": "/templates/Zone.json/_price", "value": 2}])",
         "operation 2 (replace /templates/Zone.json/_price): path does not exist"},
        {R"([{"op": "remove", "path": "/templates/Missing.json"}])",
         "operation 1 (remove /templates/Missing.json): path does not exist"},
        {R"([{"op": "test", "path": "/templates/Zone.json/_cost", "value": 99}])",
         "operation 1 (test /templates/Zone.json/_cost): the value there is not the one the test expects"},
    };
    for (const Case& c : cases) {
        json document = Prices;
        engine::Result<void, std::string> applied = AssetPatch::Apply(json::parse(c.patch), document);
        ASSERT_FALSE(applied) << c.patch;
        const std::string& error = applied.Error();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

// Gives each test a folder with a project file, one scene and two templates, one of them for the
// patch to remove. The folder carries the test's name, so tests that run side by side in separate
// processes do not share files.
class AssetTreeTest : public testing::Test {
protected:
    void SetUp() override {
        _root = fs::temp_directory_path() /
                ("nestwild-asset-tree-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left behind; a folder that does
        // not exist is no error here.
        fs::remove_all(_root);
        Write(_root / "assets/project.json", R"({"name": "park"})");
        Write(_root / "assets/scenes/GameScene.json", R"({"objects": [{"name": "Entrance"}]})");
        Write(_root / "assets/templates/Items/MoneyItem.json", R"({"components": [{"Cost": 5}]})");
        Write(_root / "assets/templates/Items/Old.json", "{}");
    }
    void TearDown() override { fs::remove_all(_root); }

    // The parent folders are made first because opening a stream does not create them. The stream
    // is a temporary, so the text is flushed and the file closed by the end of the statement,
    // before a test reads it back.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // A missing or malformed file makes the parse throw, which fails the test that asked for it.
    static json Read(const fs::path& path) { return json::parse(std::ifstream(path)); }

    fs::path _root;
};

// Each folder is a level of its own in the tree, so /templates/Items/MoneyItem.json walks through
// Items to the file name, and the rest of the path goes on into the file's contents.
TEST_F(AssetTreeTest, APatchedCopyHasTheChangedScenesAndTemplatesAndTheRestAsItWas) {
    engine::Result<json, std::string> tree = AssetTree::Read(_root / "assets");
    ASSERT_TRUE(tree) << tree.Error();
    const json patch = json::parse(R"([
        {"op": "replace", "path": "/templates/Items/MoneyItem.json/components/0/Cost", "value": 7},
        {"op": "replace", "path": "/scenes/GameScene.json/objects/0/name", "value": "Gate"},
        {"op": "remove", "path": "/templates/Items/Old.json"}])");
    engine::Result<void, std::string> applied = AssetPatch::Apply(patch, *tree);
    ASSERT_TRUE(applied) << applied.Error();
    engine::Result<void, std::string> written = AssetTree::WriteCopy(*tree, _root / "assets", _root / "patched");
    ASSERT_TRUE(written) << written.Error();

    EXPECT_EQ(Read(_root / "patched/templates/Items/MoneyItem.json")["components"][0]["Cost"], 7);
    EXPECT_EQ(Read(_root / "patched/scenes/GameScene.json")["objects"][0]["name"], "Gate");
    // Removing the file's key from the tree has to keep the file out of the copy, even though it
    // still exists in the source folder.
    EXPECT_FALSE(fs::exists(_root / "patched/templates/Items/Old.json"));
    // The patch does not mention project.json, so it has to arrive in the copy with its authored
    // contents.
    EXPECT_EQ(Read(_root / "patched/project.json")["name"], "park");
    // The authored files are never touched.
    EXPECT_EQ(Read(_root / "assets/templates/Items/MoneyItem.json")["components"][0]["Cost"], 5);
}

TEST_F(AssetTreeTest, AnAddedFileNameCannotLeadOutOfTheCopy) {
    engine::Result<json, std::string> tree = AssetTree::Read(_root / "assets");
    ASSERT_TRUE(tree) << tree.Error();
    const json patch = json::parse(R"([{"op": "add", "path": "/templates/..~1..~1escaped.json", "value": {}}])");
    engine::Result<void, std::string> applied = AssetPatch::Apply(patch, *tree);
    // The patch itself is valid and applies; it is WriteCopy that must refuse the name.
    ASSERT_TRUE(applied) << applied.Error();
    engine::Result<void, std::string> written = AssetTree::WriteCopy(*tree, _root / "assets", _root / "patched");
    ASSERT_FALSE(written);
    EXPECT_NE(written.Error().find("not a file name"), std::string::npos) << written.Error();
    EXPECT_FALSE(fs::exists(_root / "escaped.json"));
}

TEST_F(AssetTreeTest, APatchFileThatIsNotAListOfOperationsIsRefusedNamingTheFile) {
    // The first text is not JSON at all; the second is valid JSON but a bare operation instead of
    // a list of them.
    for (const char* text : {"{ not json", R"({"op": "remove", "path": "/x"})"}) {
        Write(_root / "patch.json", text);
        engine::Result<json, std::string> patch = AssetPatch::Read(_root / "patch.json");
        ASSERT_FALSE(patch) << text;
        EXPECT_NE(patch.Error().find("patch.json: "), std::string::npos) << patch.Error();
    }
}

TEST_F(AssetTreeTest, AFileThatIsNotJsonIsNamedWhenTheTreeIsRead) {
    // Added to the files of SetUp, so the message has to pick out the one broken file among
    // several good ones.
    Write(_root / "assets/templates/Broken.json", "{ nope");
    engine::Result<json, std::string> tree = AssetTree::Read(_root / "assets");
    ASSERT_FALSE(tree);
    EXPECT_NE(tree.Error().find("Broken.json: not JSON"), std::string::npos) << tree.Error();
}

} // namespace
} // namespace report
