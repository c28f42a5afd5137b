#pragma once

#include "services/IService.h"

#include "engine/core/TypeKey.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Engine;
} // namespace engine

namespace nestwild::services {

// The interface's own name, as error lines say it: the module it lives in is how
// the code is arranged, not part of the name.
template <class TService> std::string ServiceName() {
    const std::string name = engine::TypeNameOf<TService>();
    const std::string::size_type namespaceEnd = name.rfind("::");
    return namespaceEnd == std::string::npos ? name : name.substr(namespaceEnd + 2);
}

// The service registry of one game: one slot per service interface. Each engine
// carries its own (two games in one process never share a service), created the
// first time anything asks for it and freed with the engine, after its objects.
class AllServices {
public:
    AllServices() = default;
    ~AllServices();
    AllServices(const AllServices&) = delete;
    AllServices& operator=(const AllServices&) = delete;

    // The registry of the game running on `engine`.
    static AllServices& Of(engine::Engine& engine);

    // Fills the slot of TService once. Components keep plain pointers to the
    // services they fetched, so a second registration would leave them holding a
    // freed one: it is refused with one error line, the first one stays and the
    // answer is false. Nothing is unregistered while the engine lives.
    template <class TService> bool RegisterSingle(std::unique_ptr<TService> implementation) {
        static_assert(std::is_base_of_v<IService, TService>, "services extend IService");
        if (Single<TService>() != nullptr) {
            ReportSecondRegistration(ServiceName<TService>());
            return false;
        }
        TService* typed = implementation.get();
        _slots.push_back({engine::TypeKeyOf<TService>(), typed, std::unique_ptr<IService>(implementation.release())});
        return true;
    }

    // Null when nothing was registered under TService; never creates anything.
    template <class TService> TService* Single() const {
        static_assert(std::is_base_of_v<IService, TService>, "services extend IService");
        for (const Slot& slot : _slots) {
            if (slot.key == engine::TypeKeyOf<TService>()) {
                return static_cast<TService*>(slot.typed);
            }
        }
        return nullptr;
    }

private:
    struct Slot {
        engine::TypeKey key;
        // The service as its interface, kept beside the owner so that reading it
        // back needs no cast across the hierarchy.
        void* typed;
        std::unique_ptr<IService> owner;
    };

    static void ReportSecondRegistration(const std::string& serviceName);

    std::vector<Slot> _slots;
};

} // namespace nestwild::services
