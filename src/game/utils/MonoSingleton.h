#pragma once

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <string>
#include <string_view>

namespace nestwild::utils {

// One instance per game of a component class T (which derives from
// MonoSingleton<T>), reached through T::Instance(engine). The first instance
// created on an engine takes that engine's slot for as long as the engine runs; a
// later one is reported and left alone, so whoever read the first keeps talking
// to it. Each engine has its own slot, so two games never see each other's.
template <class T> class MonoSingleton : public engine::Component {
public:
    // The instance registered on `engine`, or null (with an informational line)
    // when none was registered or the registered one has been destroyed.
    static T* Instance(engine::Engine& engine) {
        T* instance = SlotOf(engine).instance.Get();
        if (instance == nullptr) {
            engine::Log::Info("There's no " + FullTypeName());
        }
        return instance;
    }

protected:
    // Derived classes that extend this must call it first.
    void OnCreate() override {
        if (Instance(GetEngine()) != nullptr) {
            // Not destroyed: the duplicate may carry other components the scene needs.
            engine::Log::Error("There's more than one " + FullTypeName());
            return;
        }
        SlotOf(GetEngine()).instance = engine::Ref<T>(static_cast<T*>(this));
    }

private:
    // The engine's slot for T, a type of its own per T.
    struct Slot {
        engine::Ref<T> instance;
    };
    static Slot& SlotOf(engine::Engine& engine) { return engine.Attachments().template Get<Slot>(); }

    // The name as log lines print it: namespaces joined with dots. The game's
    // own module namespace is how the code is organised, not part of the name.
    static std::string FullTypeName() {
        std::string name = engine::TypeNameOf<T>();
        if (name.starts_with(GameNamespace)) {
            name.erase(0, name.find("::", GameNamespace.size()) + 2);
        }
        for (std::string::size_type at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
            name.replace(at, 2, ".");
        }
        return name;
    }

    // Only T itself derives from MonoSingleton<T>.
    MonoSingleton() = default;
    friend T;

    static constexpr std::string_view GameNamespace = "nestwild::";
};

} // namespace nestwild::utils
