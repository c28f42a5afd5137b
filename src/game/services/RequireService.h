#pragma once

#include "services/AllServices.h"

#include "engine/core/TypeName.h"

#include <stdexcept>
#include <string>

namespace nestwild::services {

// The interface's own name, as the error line says it: the module it lives in is
// how the code is arranged, not part of the name.
template <class TService> std::string ServiceName() {
    const std::string name = engine::TypeNameOf<TService>();
    const std::string::size_type namespaceEnd = name.rfind("::");
    return namespaceEnd == std::string::npos ? name : name.substr(namespaceEnd + 2);
}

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
