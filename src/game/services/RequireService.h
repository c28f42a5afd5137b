#pragma once

#include "services/AllServices.h"

#include "engine/core/Component.h"

#include <stdexcept>
#include <string>

namespace nestwild::services {

// A service of the game running on `engine`. Components are built only after
// start-up has registered every service, so an empty slot is a wiring mistake: it
// ends the calling hook with one error line naming the service, instead of
// running on with no service at all.
template <class TService> TService& RequireService(engine::Engine& engine) {
    TService* service = AllServices::Of(engine).Single<TService>();
    if (service == nullptr) {
        throw std::logic_error("no " + ServiceName<TService>() + " is registered");
    }
    return *service;
}

// A component's service: the one of the game its object belongs to.
template <class TService> TService& RequireService(const engine::Component& component) {
    return RequireService<TService>(component.GetEngine());
}

} // namespace nestwild::services
