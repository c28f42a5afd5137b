#include "services/AllServices.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace nestwild::services {

namespace {

// The slots written so far, in the order they were first written.
std::vector<void (*)()>& WrittenSlots() {
    static std::vector<void (*)()> slots;
    return slots;
}

} // namespace

std::unique_ptr<AllServices> AllServices::_instance;

AllServices& AllServices::Container() {
    if (!_instance) {
        _instance = std::make_unique<AllServices>();
    }
    return *_instance;
}

void AllServices::RememberSlot(void (*emptySlot)()) {
    std::vector<void (*)()>& slots = WrittenSlots();
    if (std::find(slots.begin(), slots.end(), emptySlot) == slots.end()) {
        slots.push_back(emptySlot);
    }
}

void AllServices::ReportSecondRegistration(const std::string& serviceName) {
    engine::Log::Error("Service " + serviceName + " is already registered; the second registration was refused");
}

void AllServices::ResetForTests() {
    // Later services were built from earlier ones, so they go first.
    std::vector<void (*)()>& slots = WrittenSlots();
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        (*it)();
    }
}

} // namespace nestwild::services
