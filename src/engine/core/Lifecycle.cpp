/*
 * Takes components from OnCreate to OnDestroy. Activity changes lead to Wake or Sleep; a component
 * that goes live is queued for a start phase, and starting puts it on the tick lists that the
 * per-frame passes walk. Destroy marks and silences its target at once, while ProcessDestructions
 * later runs the closing hooks and frees the memory. Flags on the component record how far it has
 * come, so a hook is not run twice or out of turn. Hooks can change the scene under a running
 * pass, which is why passes hold Refs and check again.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

namespace engine {

namespace {

void CollectSubtree(SceneObject& object, std::vector<Ref<SceneObject>>& out) {
    // Parents come before their children, depth first: A with children B and D, and C under B,
    // gives A, B, C, D. FreeObject runs its closing hooks in this order.
    out.emplace_back(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectSubtree(object.Child(i), out);
    }
}

} // namespace

Lifecycle::~Lifecycle() = default;

void Lifecycle::SetObjectActive(SceneObject& object, bool active) {
    object._activeSelf = active;
    std::vector<SceneObject*> changed;
    object.RefreshActiveInTree(changed);
    if (active) {
        Wake(changed);
    } else {
        Sleep(changed);
    }
}

void Lifecycle::HierarchyChanged(SceneObject& object) {
    std::vector<SceneObject*> changed;
    object.RefreshActiveInTree(changed);
    std::vector<SceneObject*> woke;
    std::vector<SceneObject*> slept;
    for (SceneObject* o : changed) {
        (o->ActiveInTree() ? woke : slept).push_back(o);
    }
    // Sleeping comes first, so the OnDisable hooks of what left the active tree run before
    // anything newly active gets OnCreate or OnEnable.
    Sleep(slept);
    Wake(woke);
}

void Lifecycle::Release(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> changed;
    for (SceneObject* root : roots) {
        root->_held = false;
        // All the roots are refreshed before the first hook runs, and the single Wake sorts their
        // components together, so execution order holds across the whole group and not just within
        // one root.
        root->RefreshActiveInTree(changed);
    }
    Wake(changed);
}

void Lifecycle::Wake(const std::vector<SceneObject*>& objects) {
    std::vector<Component*> order;
    for (SceneObject* object : objects) {
        for (auto& component : object->_components) {
            order.push_back(component.get());
        }
    }
    // Stable, so equal orders keep object and component order: orders 0, -5, 0 run as second,
    // first, third.
    std::stable_sort(order.begin(), order.end(),
                     [](const Component* a, const Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    // Hooks may destroy or deactivate what comes later in the list: hold Refs and
    // recheck each one when it is reached.
    std::vector<Ref<Component>> refs(order.begin(), order.end());
    for (auto& ref : refs) {
        if (Component* component = ref.Get()) {
            WakeComponent(*component);
        }
    }
}

// OnCreate needs only an active object and runs even for a disabled component; OnEnable also needs
// the component enabled. Each flag is set before its hook, so a hook that leads back here does not
// run itself again.
void Lifecycle::WakeComponent(Component& component) {
    if (component._destroying || !component.Owner().ActiveInTree()) {
        return;
    }
    if (!component._created) {
        component._created = true;
        RunHook(component, "OnCreate", [&] { component.OnCreate(); });
        // OnCreate may have destroyed the component or deactivated its object, in which case
        // OnEnable must not follow.
        if (component._destroying || !component.Owner().ActiveInTree()) {
            return;
        }
    }
    // If OnCreate toggled the enabled state, ComponentEnabledChanged may already have made the
    // component live; testing _live prevents a second OnEnable.
    if (component._enabled && !component._live) {
        component._live = true;
        TicksChanged(component);
        QueueStart(component);
        RunHook(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void Lifecycle::Sleep(const std::vector<SceneObject*>& objects) {
    std::vector<Ref<Component>> refs;
    for (SceneObject* object : objects) {
        for (auto& component : object->_components) {
            refs.emplace_back(component.get());
            // Routines of every component in the list stop before the first OnDisable runs,
            // including those of disabled components. Disabling a single component through
            // ComponentEnabledChanged does not stop its routines.
            _routines.StopOwnedBy(component->Id());
        }
    }
    for (auto& ref : refs) {
        Component* component = ref.Get();
        // Only live components are owed an OnDisable. An earlier hook in this loop may have freed
        // this one or already put it to sleep.
        if (component != nullptr && component->_live) {
            component->_live = false;
            TicksChanged(*component);
            RunHook(*component, "OnDisable", [&] { component->OnDisable(); });
        }
    }
}

void Lifecycle::ComponentAdded(Component& component) {
    // Indexed even on an inactive object; its hooks then wait until the object wakes.
    _index.Add(component);
    if (component.Owner().ActiveInTree()) {
        Ref<Component> ref(component);
        WakeComponent(component);
    }
}

void Lifecycle::ComponentEnabledChanged(Component& component) {
    // Before OnCreate there is nothing to do: WakeComponent reads the enabled flag itself once the
    // object becomes active.
    if (!component._created || component._destroying || !component.Owner().ActiveInTree()) {
        return;
    }
    if (component._enabled && !component._live) {
        component._live = true;
        TicksChanged(component);
        QueueStart(component);
        RunHook(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!component._enabled && component._live) {
        component._live = false;
        TicksChanged(component);
        RunHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void Lifecycle::QueueStart(Component& component) {
    // OnStart runs once in a component's life, and _startQueued keeps it to one queue entry
    // however often it is toggled before its turn.
    if (component._started || component._startQueued) {
        return;
    }
    component._startQueued = true;
    _startQueue.emplace_back(component);
}

void Lifecycle::RunStartPhase() {
    // Objects woken by an OnStart start in the same phase: repeat until no new
    // component was queued.
    while (!_startQueue.empty()) {
        std::vector<Ref<Component>> batch;
        // Hooks below may queue more components, so the batch is taken out first; the additions
        // form the next round.
        batch.swap(_startQueue);
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            const Component* ca = a.Get();
            const Component* cb = b.Get();
            if (ca == nullptr || cb == nullptr) {
                // Empty Refs sort ahead of live ones and equal to each other, which keeps the
                // ordering consistent as std::stable_sort requires.
                return cb != nullptr && ca == nullptr;
            }
            return RunsBefore(*ca, *cb);
        });
        for (auto& ref : batch) {
            Component* component = ref.Get();
            if (component == nullptr) {
                continue;
            }
            component->_startQueued = false;
            // A component disabled before its turn is queued again by its next OnEnable.
            if (component->_started || component->_destroying || !component->_live) {
                continue;
            }
            // Marked and listed before the hook runs: an OnStart that disables its own component
            // then has list entries for TicksChanged to update.
            component->_started = true;
            AddTicking(*component);
            RunHook(*component, "OnStart", [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::AddTicking(Component& component) {
    // Joins every list, whichever hooks the type overrides; Tick takes it off a list once that
    // hook proves unused.
    for (TickList& list : _tick) {
        list.Add(component, component.IsActiveAndEnabled());
    }
}

void Lifecycle::TicksChanged(const Component& component) {
    // A component that has not started is on no list yet; AddTicking reads its state when it
    // joins.
    if (!component._started) {
        return;
    }
    for (TickList& list : _tick) {
        list.SetTicks(component, component.IsActiveAndEnabled());
    }
}

void Lifecycle::RemoveTicking(Component& component) {
    if (!component._started) {
        return;
    }
    for (TickList& list : _tick) {
        list.Remove(component);
    }
}

int Lifecycle::TickingCount() const {
    // Tick does not run over the QUITTING list, so components are not dropped from it for leaving
    // a hook unused.
    return static_cast<int>(_tick[static_cast<std::size_t>(TickHook::QUITTING)].LiveCount());
}

// A list does not grow during its pass: components start only in start phases and
// are freed only in step 10. A component whose type leaves the hook as it is
// leaves the list after its first call.
template <class Call> void Lifecycle::Tick(TickHook hook, const char* name, Call call) {
    TickList& list = ListOf(hook);
    list.Prepare();
    // Only a base-class hook sets the flag, so it is cleared once before the pass
    // and again after each component found unused, not before every call.
    bool& leftUnused = Component::HookLeftUnused();
    leftUnused = false;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const TickList::Entry entry = list.At(i);
        if (entry.Ticks()) {
            Component& component = *entry.GetComponent();
            RunHook(component, name, [&] { call(component); });
            if (leftUnused) {
                leftUnused = false;
                list.Remove(component);
            }
        }
    }
}

void Lifecycle::RunPhysicsStep() {
    Tick(TickHook::PHYSICS_STEP, "OnPhysicsStep", [](Component& component) { component.OnPhysicsStep(); });
}

void Lifecycle::RunUpdate() {
    Tick(TickHook::UPDATE, "OnUpdate", [](Component& component) { component.OnUpdate(); });
}

void Lifecycle::RunAfterUpdate() {
    Tick(TickHook::AFTER_UPDATE, "OnAfterUpdate", [](Component& component) { component.OnAfterUpdate(); });
}

// Every started component hears of it, enabled or not.
void Lifecycle::RunQuitting() {
    TickList& list = ListOf(TickHook::QUITTING);
    list.Prepare();
    // Gathered as Refs before any hook runs, since an OnQuitting may destroy components further
    // on.
    std::vector<Ref<Component>> live;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        if (Component* component = list.At(i).GetComponent()) {
            live.emplace_back(component);
        }
    }
    for (auto& ref : live) {
        if (Component* component = ref.Get(); component != nullptr && !component->_destroying) {
            RunHook(*component, "OnQuitting", [component] { component->OnQuitting(); });
        }
    }
}

// From the Destroy call on, nothing of the component runs: no hooks, no routines
// of its own or tied to it, no handlers it subscribed through Listen.
void Lifecycle::Silence(Component& component) {
    // Set first, so wake and enable requests from here on are turned away. _live stays as it was:
    // TearDown reads it later to tell whether OnDisable is still owed.
    component._destroying = true;
    TicksChanged(component);
    _routines.StopOwnedBy(component.Id());
    component._lifetime.Dispose();
}

void Lifecycle::MarkDestroying(SceneObject& object) {
    object._destroying = true;
    for (auto& component : object._components) {
        Silence(*component);
    }
    for (auto& child : object._children) {
        // Marking the whole subtree makes a later Destroy on a descendant return early, so it is
        // not queued on top of its parent.
        MarkDestroying(*child);
    }
}

void Lifecycle::Destroy(Object& object) {
    if (SceneObject* sceneObject = object.AsSceneObject()) {
        if (sceneObject->_destroying) {
            return;
        }
        MarkDestroying(*sceneObject);
    } else if (Component* component = object.AsComponent()) {
        if (component->_destroying) {
            return;
        }
        Silence(*component);
    } else {
        return; // a transform goes with its object
    }
    _destroyQueue.emplace_back(object);
}

void Lifecycle::ProcessDestructions() {
    // Runs until empty, so what an OnDisable or OnDestroy destroys is freed in the same pass.
    // Targets freed in the meantime leave empty Refs, which are passed over.
    while (!_destroyQueue.empty()) {
        Ref<Object> ref = _destroyQueue.front();
        _destroyQueue.pop_front();
        Object* object = ref.Get();
        if (object == nullptr) {
            continue;
        }
        if (SceneObject* sceneObject = object->AsSceneObject()) {
            FreeObject(*sceneObject);
        } else if (Component* component = object->AsComponent()) {
            FreeComponent(*component);
        }
    }
}

void Lifecycle::TearDown(Component& component) {
    // A component that is not live gets no OnDisable, and one whose OnCreate never ran gets no
    // OnDestroy.
    if (component._live) {
        component._live = false;
        TicksChanged(component);
        RunHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component._created) {
        RunHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
}

// Repeats the clean-up of Silence because the closing hooks may have subscribed or started
// routines again, and an object they attached may not have been silenced. The tick lists must let
// go of the component before its memory is freed.
void Lifecycle::Forget(Component& component) {
    component._lifetime.Dispose();
    _routines.StopOwnedBy(component.Id());
    RemoveTicking(component);
}

// Works in two passes: first the closing hooks of the whole subtree, with its objects still in
// memory so an OnDestroy can reach its children, then the clean-up that runs none of these hooks.
// Only after both is the object detached and freed.
void Lifecycle::FreeObject(SceneObject& object) {
    // The lists are the lifecycle's, kept for their memory: an unload frees objects
    // by the thousand. A hook that frees objects itself (a scene loaded from
    // OnDestroy) finds them taken and uses lists of its own.
    std::vector<Ref<SceneObject>> subtree = std::move(_subtreeScratch);
    std::vector<Ref<Component>> components = std::move(_componentScratch);
    subtree.clear();
    CollectSubtree(object, subtree);
    for (auto& objectRef : subtree) {
        SceneObject* member = objectRef.Get();
        if (member == nullptr) {
            continue;
        }
        components.clear();
        // Copied to Refs because a hook may add or free components and so change the vector being
        // walked.
        for (const auto& component : member->_components) {
            components.emplace_back(component.get());
        }
        for (auto& componentRef : components) {
            if (Component* component = componentRef.Get()) {
                TearDown(*component);
            }
        }
    }
    // What hangs under the object now (hooks may have changed it) goes with it.
    subtree.clear();
    CollectSubtree(object, subtree);
    for (auto& objectRef : subtree) {
        for (auto& component : objectRef->_components) {
            Forget(*component);
        }
    }
    // Emptied before being handed back, so the kept lists hold capacity but no Refs to freed
    // objects.
    subtree.clear();
    components.clear();
    _subtreeScratch = std::move(subtree);
    _componentScratch = std::move(components);
    // Ownership moves out of the parent's children or the scene's roots first, so the object is no
    // longer listed there when reset frees it with everything below it.
    std::unique_ptr<SceneObject> owned =
        object.Parent() ? object.Parent()->DetachChild(object) : object.GetScene().DetachRoot(object);
    owned.reset();
}

void Lifecycle::FreeComponent(Component& component) {
    TearDown(component);
    Forget(component);
    auto& list = component.Owner()._components;
    // Looked up by address after the hooks have run, since they may have shifted positions in the
    // list. Erasing the entry frees the component, so the reference must not be used afterwards.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace engine
