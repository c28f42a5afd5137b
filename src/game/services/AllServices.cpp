#include "services/AllServices.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace nestwild::services {

AllServices::~AllServices() {
    // Later services were built from earlier ones, so they go first.
    while (!_slots.empty()) {
        std::unique_ptr<IService> newest = std::move(_slots.back().owner);
        _slots.pop_back();
        newest.reset();
    }
}

AllServices& AllServices::Of(engine::Engine& engine) {
    return engine.Attachments().Get<AllServices>();
}

void AllServices::ReportSecondRegistration(const std::string& serviceName) {
    engine::Log::Error("Service " + serviceName + " is already registered; the second registration was refused");
}

} // namespace nestwild::services
