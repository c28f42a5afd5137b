#pragma once

#include "services/IService.h"

#include <memory>
#include <type_traits>

namespace nestwild::services {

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

    // Replaces whatever the slot of TService held. Nothing is ever unregistered.
    template <class TService> void RegisterSingle(std::unique_ptr<TService> implementation) {
        static_assert(std::is_base_of_v<IService, TService>, "services extend IService");
        RememberSlot(&EmptySlot<TService>);
        Implementation<TService>::ServiceInstance = std::move(implementation);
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

    static std::unique_ptr<AllServices> _instance;
};

} // namespace nestwild::services
