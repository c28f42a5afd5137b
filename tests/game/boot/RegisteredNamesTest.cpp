#include "boot/SliceScene.h"
#include "items/MoneyProperty.h"
#include "machines/ActivatableZone.h"
#include "machines/Machine.h"
#include "machines/MachineActivator.h"
#include "machines/StartMoney.h"

#include "engine/base/MemoryPreferencesStore.h"
#include "engine/core/Objects.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/RecordSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using nestwild::machines::Machine;
using nestwild::machines::StartMoney;

namespace slice::testing {
namespace {

// The names scenes and saves are written in, as RegisteredNames.txt beside this
// file lists them. A C++ rename must leave this list alone; a change to the
// list is a change to every scene and save, and is made on purpose or not at all.
std::vector<std::string> PinnedLines(const std::string& section) {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "RegisteredNames.txt");
    std::vector<std::string> lines;
    bool inSection = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("# ")) {
            inSection = line == "# " + section;
        } else if (inSection && !line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// "Type: field field | Method": authored fields as Reflect names them (a
// record's fields after its own name and a dot), then the callable methods.
class NameRecorder final : public engine::FieldVisitor {
public:
    explicit NameRecorder(std::string prefix = "") : _prefix(std::move(prefix)) {}

    void VisitField(std::string_view name, engine::FieldSlot& slot) override {
        fields.push_back(_prefix + std::string(name));
        if (slot.Kind() == engine::FieldKind::RECORD) {
            NameRecorder inner(fields.back() + ".");
            static_cast<engine::RecordSlot&>(slot).Reflect(inner);
            fields.insert(fields.end(), inner.fields.begin(), inner.fields.end());
        }
    }
    void VisitMethod(std::string_view name, const engine::MethodSlot& /*method*/) override {
        methods.emplace_back(name);
    }

    std::vector<std::string> fields;
    std::vector<std::string> methods;

private:
    std::string _prefix;
};

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += " " + word;
    }
    return text;
}

using RegisteredNamesTest = SliceScene;

TEST_F(RegisteredNamesTest, EveryRegisteredTypeAndItsAuthoredNamesAreAsPinned) {
    std::vector<std::string> lines;
    for (const engine::ComponentRegistry::Entry& entry : Runtime().Registry().Entries()) {
        NameRecorder recorder;
        entry.create()->Reflect(recorder);
        std::string line = entry.name + ":" + Joined(recorder.fields);
        if (!recorder.methods.empty()) {
            line += " |" + Joined(recorder.methods);
        }
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, PinnedLines("registered types"));
}

// The keys a first purchase leaves in the save, with each machine's own name
// standing as <machine>: every pattern a machine, its zone and the start money write.
TEST_F(RegisteredNamesTest, TheKeysAFirstPurchaseStoresAreAsPinned) {
    Boot();
    const StartMoney* pile = engine::FindFirst<StartMoney>(GetEngine());
    ASSERT_NE(pile, nullptr);
    ASSERT_TRUE(WalkTo(pile->GetTransform().Position(), 0.8f));
    Machine& entrance = MachineNamed("Entrance");
    ASSERT_TRUE(RunUntil([&] { return entrance.IsOpen(); }, 3.0f));
    ASSERT_TRUE(WalkTo(ZoneOf(entrance).GetTransform().Position(), 0.3f));
    ASSERT_TRUE(RunUntil([&] { return entrance.IsCreated(); }, 3.0f));
    RunSeconds(1.0f);

    auto* store = dynamic_cast<engine::MemoryPreferencesStore*>(&Preferences());
    ASSERT_NE(store, nullptr);
    std::set<std::string> patterns;
    for (std::string key : store->Keys()) {
        for (const Machine* machine : engine::FindAll<Machine>(GetEngine())) {
            const std::string& name = machine->Owner().Name();
            if (const auto at = key.find(name); at != std::string::npos) {
                key.replace(at, name.size(), "<machine>");
                break;
            }
        }
        patterns.insert(key);
    }
    EXPECT_EQ(std::vector<std::string>(patterns.begin(), patterns.end()), PinnedLines("stored keys"));
}

} // namespace
} // namespace slice::testing
