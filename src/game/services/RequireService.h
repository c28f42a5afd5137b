#pragma once

#include "services/AllServices.h"

#include <stdexcept>
#include <string>

namespace nestwild::services {

// A component's service, fetched from the registry. Components are built only
// after start-up has registered every service, so an empty slot is a wiring
// mistake: it ends the calling hook with one error line naming the service,
// instead of running on with no service at all.
template <class TService> TService& RequireService() {
    TService* service = AllServices::Container().Single<TService>();
    if (service == nullptr) {
        throw std::logic_error("no " + ServiceName<TService>() + " is registered");
    }
    return *service;
}

} // namespace nestwild::services
