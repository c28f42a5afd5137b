/*
 * Times the making of one small object tree from a JSON template against building such a tree
 * directly in C++. The template benchmark writes the JSON to a temporary assets folder, registers
 * the three component types it names, and hands the engine a catalogue over that folder before the
 * first instance is made. Both benchmarks then make one instance an iteration and collect the
 * pointers in a vector. A full batch is destroyed with the timer paused, so the scene stays
 * bounded however many iterations run.
 */
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TemplateCatalogue.h"

#include <benchmark/benchmark.h>
#include <glm/vec3.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

class Stack : public engine::Component {
public:
    // The names passed here are the keys CrateTemplate uses, so renaming one means changing the
    // JSON as well.
    void Reflect(engine::FieldVisitor& v) override {
        v.Field("_capacity", _capacity);
        v.Field("_top", _top);
    }
    int _capacity = 4;
    Ref<Transform> _top;
};

class Giver : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& v) override {
        // The template fills this reference in two forms: "#crate/Stack" names the component,
        // while "#crate" names just the object that carries it.
        v.Field("_stack", _stack);
        v.Field("_coeff", _coeff);
        v.Field("_label", _label);
    }
    Ref<Stack> _stack;
    float _coeff = 1.0f;
    std::string _label;
};

class Marker : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& v) override {
        v.Field("_offset", _offset);
        v.Field("_visible", _visible);
    }
    glm::vec3 _offset{0.0f};
    bool _visible = true;
};

// Five objects, eight components, a few fields each and references inside the instance.
constexpr const char* CrateTemplate = R"({
    "name": "Crate", "id": "crate",
    "components": [
        {"type": "Stack", "_capacity": 8, "_top": "#top"},
        {"type": "Giver", "_stack": "#crate/Stack", "_coeff": 0.5, "_label": "crate"}
    ],
    "children": [
        {"name": "Top", "id": "top", "position": [0, 1, 0], "components": [{"type": "Marker", "_offset": [0, 1, 0]}]},
        {"name": "Left", "position": [-1, 0, 0], "components": [
            {"type": "Giver", "_stack": "#crate", "_coeff": 0.25}, {"type": "Marker", "_visible": false}]},
        {"name": "Right", "position": [1, 0, 0], "components": [
            {"type": "Marker", "_offset": [1, 0, 0]}, {"type": "Giver", "_stack": "#crate"}]},
        {"name": "Label", "rotation": [0, 90, 0], "components": [{"type": "Marker"}]}
    ]
})";

// A throwaway assets root holding the one template.
std::filesystem::path WriteAssets() {
    // The process id keeps two runs at the same time from sharing a folder, which matters because
    // the benchmark deletes it at the end.
    const auto root = std::filesystem::temp_directory_path() / ("nestwild-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "templates" / "Bench");
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before anyone reads it.
    std::ofstream(root / "templates" / "Bench" / "Crate.json") << CrateTemplate;
    return root;
}

// At the peak a batch holds 5000 objects and, besides transforms, 8000 components. A larger value
// means fewer pauses but a fuller engine during the timed part.
constexpr int Batch = 1000;

// Destroys a batch of instances and runs a frame (which drains the start queue).
void Clear(engine::Engine& engine, std::vector<SceneObject*>& instances) {
    for (SceneObject* instance : instances) {
        engine::Destroy(*instance);
    }
    // The pointers must go with their instances, or the next call would destroy them twice;
    // clear() keeps the reserved capacity.
    instances.clear();
    engine.Frame(1.0f / 60.0f);
}

// The same, outside the timed part.
void ClearUntimed(benchmark::State& state, engine::Engine& engine, std::vector<SceneObject*>& instances) {
    state.PauseTiming();
    Clear(engine, instances);
    state.ResumeTiming();
}

void BM_instantiate(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    const auto root = WriteAssets();
    engine::ComponentRegistry registry;
    registry.Register<Stack>("Stack");
    registry.Register<Giver>("Giver");
    registry.Register<Marker>("Marker");
    {
        // This block ends the engine and the catalogue before the folder is removed.
        engine::Engine engine;
        engine::TemplateCatalogue templates(registry, root);
        engine.SetTemplateSource(&templates);
        const engine::TemplateRef crate{"Bench/Crate"};
        // One instance is made before timing starts, to find a template that fails to load; after
        // SkipWithError the loop below runs no iterations. This instance isn't put in the vector,
        // so Clear leaves it in the scene for the whole run.
        if (engine::Instantiate(engine, crate) == nullptr) {
            state.SkipWithError("the bench template does not load");
        }
        std::vector<SceneObject*> instances;
        // Room for a whole batch up front, so push_back never reallocates inside the timed part.
        instances.reserve(Batch);
        for (auto _ : state) {
            instances.push_back(engine::Instantiate(engine, crate, glm::vec3(1.0f, 0.0f, 0.0f)));
            if (instances.size() == Batch) {
                ClearUntimed(state, engine, instances);
            }
        }
        // The timer stopped with the loop, so no pause is needed. With 2500 iterations the loop
        // clears two batches and the last 500 instances go here.
        Clear(engine, instances);
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_instantiate)->Unit(benchmark::kMicrosecond);

// The same objects built by hand in C++: what a template instance costs at the least.
SceneObject& BuildByHand(engine::Engine& engine) {
    // The objects come first, so that the references set further down have something to point at.
    SceneObject& crate = engine::CreateObject(engine, "Crate");
    SceneObject& top = engine::CreateObject(engine, "Top", &crate);
    SceneObject& left = engine::CreateObject(engine, "Left", &crate);
    SceneObject& right = engine::CreateObject(engine, "Right", &crate);
    engine::CreateObject(engine, "Label", &crate).Add<Marker>();
    top.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    left.GetTransform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    right.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    Stack& stack = crate.Add<Stack>();
    stack._capacity = 8;
    // References are set from pointers already at hand, where the template has "#top" and
    // "#crate/Stack" to look up.
    stack._top = &top.GetTransform();
    Giver& giver = crate.Add<Giver>();
    giver._stack = &stack;
    giver._coeff = 0.5f;
    giver._label = "crate";
    top.Add<Marker>()._offset = {0.0f, 1.0f, 0.0f};
    left.Add<Giver>()._stack = &stack;
    left.Add<Marker>()._visible = false;
    right.Add<Marker>()._offset = {1.0f, 0.0f, 0.0f};
    right.Add<Giver>()._stack = &stack;
    // The same position BM_instantiate passes for its root. The children were placed locally and
    // move along: Top, at (0, 1, 0) under the crate, ends up at (1, 1, 0).
    crate.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    return crate;
}

void BM_instantiate_by_hand(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    engine::Engine engine;
    std::vector<SceneObject*> instances;
    instances.reserve(Batch);
    for (auto _ : state) {
        instances.push_back(&BuildByHand(engine));
        if (instances.size() == Batch) {
            ClearUntimed(state, engine, instances);
        }
    }
    Clear(engine, instances);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_instantiate_by_hand)->Unit(benchmark::kMicrosecond);

} // namespace
