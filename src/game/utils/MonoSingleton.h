#pragma once

#include "utils/MonoSingletonSlots.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <string>
#include <string_view>

namespace nestwild::utils {

// One scene-wide instance of a component class T (which derives from
// MonoSingleton<T>), reached from anywhere through T::Instance(). The first
// instance created takes the slot for the rest of the process; a later one is
// reported and left alone, so whoever read the first keeps talking to it.
template <class T> class MonoSingleton : public engine::Component {
public:
    // The registered instance, or null (with an informational line) when none was
    // registered or the registered one has been destroyed.
    static T* Instance() {
        T* instance = _instance.Get();
        if (instance == nullptr) {
            engine::Log::Info("There's no " + FullTypeName());
        }
        return instance;
    }

    // Test-only: forget the registered instance (a fresh start between tests).
    static void ResetInstance() { _instance = nullptr; }

protected:
    // Derived classes that extend this must call it first.
    void OnCreate() override {
        if (Instance() != nullptr) {
            // Not destroyed: the duplicate may carry other components the scene needs.
            engine::Log::Error("There's more than one " + FullTypeName());
            return;
        }
        _instance = engine::Ref<T>(static_cast<T*>(this));
        MonoSingletonSlots::SignUp(&MonoSingleton::ResetInstance);
    }

private:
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

    inline static engine::Ref<T> _instance;
};

} // namespace nestwild::utils
