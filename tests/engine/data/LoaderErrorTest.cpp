/*
 * Feeds broken scene texts to the scene loader and checks that each comes back as a one-line
 * error, without an exception and without objects left in the scene. BrokenFiles holds the table
 * of texts, Scene builds those that need other objects to refer to, and a single test walks
 * through them all. The engine, registry, template catalogue and loader come from DataFixture, so
 * template cases also rely on files among the test assets. A last test checks the opposite: odd
 * characters inside a string must load.
 */
#include "DataFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace datatest {
namespace {

struct BrokenFile {
    std::string what;
    std::string text;
    // The whole line, or the piece of it that matters.
    std::string expected;
};

// Wraps components of one object named "A" (id "a") beside a few helpers to point at.
std::string Scene(const std::string& components) {
    // The argument is pasted between the brackets of A's component list, so it may hold several
    // components parted by commas, and the first of them is at /objects/0/components/0. Rows can
    // point at #a itself, at #sell for its EggSeller or at #tabs for its SwitchTabs; renaming an
    // id here turns those rows into dangling references.
    return R"({"objects": [
        {"name": "A", "id": "a", "components": [)" +
           components + R"(]},
        {"name": "Shop", "id": "sell", "components": [{"type": "EggSeller"}]},
        {"name": "Tabs", "id": "tabs", "components": [{"type": "SwitchTabs"}]}
    ]})";
}

std::vector<BrokenFile> BrokenFiles() {
    return {
        {"unknown component type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "scenes/Broken.json: /objects/0/components/0/type: unknown component type 'Nope'"},
        {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "ItemsCollection", "_nope": 1}]}]})",
         "scenes/Broken.json: /objects/0/components/0/_nope: ItemsCollection has no field '_nope'"},
        {"unknown key of an object", R"({"objects": [{"name": "A", "colour": 1}]})",
         "scenes/Broken.json: /objects/0/colour: unknown key 'colour'"},
        // The key's newline, written as an escape, must not split the error line.
        {"newline inside an unknown key", R"({"objects": [{"name": "A", "col\nour": 1}]})",
         R"(scenes/Broken.json: /objects/0/col\nour: unknown key 'col\nour')"},
        {"unknown method", R"({"objects": [{"name": "S", "id": "sell", "components": [{"type": "EggSeller"},
        {"type": "CallButton", "_onClick": [{"target": "#sell/EggSeller", "method": "Sell"}]}]}]})",
         "scenes/Broken.json: /objects/0/components/1/_onClick/0/method: EggSeller has no method 'Sell'"},
        {"wrong type: string for an integer",
         R"({"objects": [{"name": "A", "components": [{"type": "ItemsCollection", "_capacity": "ten"}]}]})",
         "scenes/Broken.json: /objects/0/components/0/_capacity: expected an integer, got a string"},
        {"wrong type: fraction for an integer",
         R"({"objects": [{"name": "A", "components": [{"type": "ItemsCollection", "_capacity": 1.5}]}]})",
         "/objects/0/components/0/_capacity: expected an integer, got a number"},
        {"wrong type: short vector", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
         "/objects/0/position: expected an array of 3 numbers, got an array"},
        {"wrong type: record list element", Scene(R"({"type": "ItemGiver", "_slots": [{"count": true}]})"),
         "/objects/0/components/0/_slots/0/count: expected an integer, got a boolean"},
        {"dangling reference",
         R"({"objects": [{"name": "A", "components": [{"type": "ItemGiver", "_owner": "#nobody"}]}]})",
         "/objects/0/components/0/_owner: reference '#nobody' names no object: there is no id 'nobody'"},
        {"reference to a component of the wrong type",
         Scene(R"({"type": "ItemGiver", "_itemsCollection": "#sell/EggSeller"})"),
         "reference '#sell/EggSeller' is a EggSeller, but the field takes a ItemsCollection"},
        {"reference to an object without such a component",
         Scene(R"({"type": "ItemGiver", "_itemsCollection": "#sell"})"),
         "reference '#sell': that object has no component that is a ItemsCollection"},
        {"reference to a missing indexed component",
         Scene(R"({"type": "ItemsCollection"}, {"type": "ItemGiver", "_any": "#a/ItemsCollection[1]"})"),
         "reference '#a/ItemsCollection[1]' names no component: that object has no ItemsCollection[1]"},
        {"transform for an object field", Scene(R"({"type": "ItemGiver", "_owner": "#a/Transform"})"),
         "reference '#a/Transform' is a transform, but the field takes a SceneObject"},
        {"malformed reference", Scene(R"({"type": "ItemGiver", "_owner": "sell"})"),
         "/objects/0/components/0/_owner: expected a reference"},
        {"duplicate id",
         R"({"objects": [{"name": "A", "id": "a"}, {"name": "B", "children": [{"name": "C", "id": "a"}]}]})",
         "scenes/Broken.json: /objects/1/children/0/id: duplicate id 'a' (already used at /objects/0/id)"},
        {"template path with ..", R"({"objects": [{"template": "../Secrets"}]})",
         "scenes/Broken.json: /objects/0/template: template path '../Secrets' must name a file inside the templates "
         "folder"},
        {"absolute template path", R"({"objects": [{"template": "/etc/passwd"}]})",
         "/objects/0/template: template path '/etc/passwd' must name a file inside the templates folder"},
        {"template field outside the folder", Scene(R"({"type": "ItemGiver", "_item": "@Items/../../x"})"),
         "/objects/0/components/0/_item: template path 'Items/../../x' must name a file inside the templates folder"},
        {"missing template", R"({"objects": [{"template": "Items/Nope"}]})",
         "/objects/0/template: no template 'Items/Nope' (templates/Items/Nope.json does not exist)"},
        {"missing template in a field", Scene(R"({"type": "ItemGiver", "_item": "@Items/Nope"})"),
         "/objects/0/components/0/_item: no template 'Items/Nope'"},
        {"broken template", R"({"objects": [{"template": "Items/Broken"}]})",
         "templates/Items/Broken.json: /components/0/type: unknown component type 'Nope'"},
        {"template that instantiates itself", R"({"objects": [{"template": "Loop/A"}]})",
         "templates/Loop/A.json: /children/0/template: template 'Loop/A' instantiates itself"},
        {"override of a component the instance lacks",
         R"({"objects": [{"template": "Items/Crate", "components": [{"type": "EggSeller"}]}]})",
         "/objects/0/components/0/type: the instance has no component 'EggSeller'"},
        {"override of an unknown field",
         R"({"objects": [{"template": "Items/Crate", "components": [{"type": "ItemGiver[1]", "_nope": 0}]}]})",
         "/objects/0/components/0/_nope: ItemGiver has no field '_nope'"},
        {"children on an instance", R"({"objects": [{"template": "Items/Crate", "children": []}]})",
         "/objects/0/children: unknown key 'children' (a template instance has"},
        {"malformed JSON", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}",
         "scenes/Broken.json:3:18: syntax error while parsing object key - unexpected '}'"},
        {"truncated JSON", "{\"objects\": [", "scenes/Broken.json:1:14: syntax error"},
        // Deep enough to overflow the stack of a recursive reader, and far past it.
        {"nesting 10,000 levels deep", std::string(10000, '[') + std::string(10000, ']'),
         "scenes/Broken.json:1:257: nested deeper than 256 levels"},
        {"nesting 100,000 levels deep",
         "{\"objects\": [\n" + std::string(100000, '[') + std::string(100000, ']') + "]}",
         "scenes/Broken.json:2:255: nested deeper than 256 levels"},
        {"number too large for a float", R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})",
         "scenes/Broken.json: /objects/0/position/1: expected a number that fits a float, got a number"},
        {"number too large for a double", "{\"objects\": [\n  {\"name\": \"A\", \"position\": [0, 1e400, 0]}\n]}",
         "scenes/Broken.json:2:33: the number 1e400 is too large"},
        {"unknown enum name", Scene(R"({"type": "ItemGiver", "_type": "FISH"})"),
         "/objects/0/components/0/_type: unknown datatest::ResourceType name 'FISH' (expected one of BOX, MEAT, "
         "GRASS)"},
        {"unknown layer", R"({"objects": [{"name": "A", "layer": "Water"}]})",
         "/objects/0/layer: unknown layer 'Water'"},
        {"unknown tag", R"({"objects": [{"name": "A", "tag": "Boss"}]})", "/objects/0/tag: unknown tag 'Boss'"},
        {"call argument of the wrong type",
         Scene(
             R"({"type": "CallButton", "_onClick": [{"target": "#tabs/SwitchTabs", "method": "OpenTab", "arg": "two"}]})"),
         "/objects/0/components/0/_onClick/0/arg: expected an integer, got a string"},
        {"call without its argument",
         Scene(R"({"type": "CallButton", "_onClick": [{"target": "#tabs/SwitchTabs", "method": "OpenTab"}]})"),
         "/objects/0/components/0/_onClick/0: method 'OpenTab' takes an argument"},
        {"call with an argument too many",
         Scene(R"({"type": "CallButton", "_onHold": {"target": "#sell", "method": "SellEgg", "arg": 1}})"),
         "/objects/0/components/0/_onHold/arg: method 'SellEgg' takes no argument"},
        {"call on an object with no such method",
         Scene(R"({"type": "CallButton", "_onHold": {"target": "#sell", "method": "OpenTab", "arg": 1}})"),
         "/objects/0/components/0/_onHold/method: no component of '#sell' has a method 'OpenTab'"},
        {"curve with a key out of order", Scene(R"({"type": "ItemGiver", "_curve": [[1, 0, 0, 0], [0, 1, 0, 0]]})"),
         "/objects/0/components/0/_curve/1/time: key times must increase"},
        {"curve preset that does not exist", Scene(R"({"type": "ItemGiver", "_curve": "bounce"})"),
         "/objects/0/components/0/_curve: unknown curve preset \"bounce\""},
        {"object without a name", R"({"objects": [{"id": "a"}]})",
         "scenes/Broken.json: /objects/0: an object needs a \"name\""},
        {"scene without objects", R"({"roots": []})", "scenes/Broken.json: /roots: unknown key 'roots'"},
        {"scene that is not an object", R"([1, 2])", "scenes/Broken.json: expected an object"},
    };
}

// Needs the test components that DataFixture registers, or rows would fail on their types before
// reaching the error they are about. The asset templates Items/Broken, Items/Crate and Loop/A
// belong to the table too, and Crate must keep a second ItemGiver for the row that overrides
// ItemGiver[1].
class LoaderErrorTest : public DataFixture {};

TEST_F(LoaderErrorTest, EveryBrokenFileIsAnErrorNamingFilePlaceAndExpectation) {
    for (const BrokenFile& broken : BrokenFiles()) {
        // Adds the row's label to each failure below, since all rows fail at the same source
        // lines.
        SCOPED_TRACE(broken.what);
        // A fresh scene for each row keeps the root count below about this row alone. The engine::
        // is needed, as plain Scene is the text helper above.
        engine::Scene scene(GetEngine(), "Broken");
        std::string error;
        // An exception would count as a failure here: bad content has to come back as a value. If
        // a text loads after all, ASSERT_FALSE returns from the whole test and the rows behind it
        // are not run. The block is a single macro argument, so a comma in it has to stand inside
        // parentheses.
        EXPECT_NO_THROW({
            auto built = scenes->BuildTextHeld("scenes/Broken.json", broken.text, scene);
            ASSERT_FALSE(built) << broken.text;
            error = built.Error().Text();
        });
        // Looks for a piece, not the whole text: the row for a missing indexed component gives
        // only the message, while others start at the file name. A row proves only the words it
        // lists, so include the path where the place matters.
        EXPECT_NE(error.find(broken.expected), std::string::npos)
            << "got:      " << error << "\nexpected: " << broken.expected;
        // Matters most for the key with an escaped newline, which JSON decodes to a real one: the
        // error has to escape it again.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        // Nothing may stay behind even when earlier objects were fine, as in the duplicate id row,
        // where the error lies in a child of the second object.
        EXPECT_EQ(scene.RootCount(), 0);
    }
}

// Brackets, quotes and digits inside strings are text, not structure.
TEST_F(LoaderErrorTest, BracketsAndNumbersInsideStringsAreNotCounted) {
    // 300 brackets exceed the limit of 256 levels and 1e400 exceeds a double, so either would fail
    // if counted. The C++ escapes leave a backslash and a quote in the JSON, which do not end the
    // string; taking that quote for the end would expose the number behind it.
    const std::string name = std::string(300, '[') + "\\\" 1e400";
    const std::string text = R"({"objects": [{"name": ")" + name + R"("}]})";
    engine::Scene scene(GetEngine(), "Deep");
    EXPECT_TRUE(scenes->BuildTextHeld("scenes/Deep.json", text, scene));
    EXPECT_EQ(scene.RootCount(), 1);
}

} // namespace
} // namespace datatest
