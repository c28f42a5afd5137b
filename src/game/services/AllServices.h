#pragma once

#include "services/IService.h"

#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <type_traits>

namespace nestwild::services {

// The interface's own name, as error lines say it: the module it lives in is how
// the code is arranged, not part of the name.
template <class TService> std::string ServiceName() {
    const std::string name = engine::TypeNameOf<TService>();
    const std::string::size_type namespaceEnd = name.rfind("::");
    return namespaceEnd == std::string::npos ? name : name.substr(namespaceEnd + 2);
}

// The service registry: one process-wide slot per service interface. There is
// no central table, so a service registered through any container is visible
// through every other path to the registry, and slots never affect each other.
class AllServices {
public:
    // One slot per interface; it owns what was registered last under it.
    template <class TService> struct Implementation {
        static inline std::unique_ptr<TService> ServiceInstance;
    };

    // The one container, created on first use.
    static AllServices& Container();

    // Fills the slot of TService once. Components keep plain pointers to the
    // services they fetched, so a second registration would leave them holding a
    // freed one: it is refused with one error line, the first one stays and the
    // answer is false. Nothing is ever unregistered (a test's reset aside).
    template <class TService> bool RegisterSingle(std::unique_ptr<TService> implementation) {
        static_assert(std::is_base_of_v<IService, TService>, "services extend IService");
        if (Implementation<TService>::ServiceInstance != nullptr) {
            ReportSecondRegistration(ServiceName<TService>());
            return false;
        }
        RememberSlot(&EmptySlot<TService>);
        Implementation<TService>::ServiceInstance = std::move(implementation);
        return true;
    }

    // Null when nothing was registered under TService; never creates anything.
    template <class TService> TService* Single() const {
        static_assert(std::is_base_of_v<IService, TService>, "services extend IService");
        return Implementation<TService>::ServiceInstance.get();
    }

    // Empties every slot written so far, newest first (a test's fresh start, as a
    // relaunch of the process would).
    static void ResetForTests();

private:
    template <class TService> static void EmptySlot() { Implementation<TService>::ServiceInstance.reset(); }
    static void RememberSlot(void (*emptySlot)());
    static void ReportSecondRegistration(const std::string& serviceName);

    static std::unique_ptr<AllServices> _instance;
};

} // namespace nestwild::services
