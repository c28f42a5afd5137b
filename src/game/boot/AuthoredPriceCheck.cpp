/*
 * Walks every component in a scene's build plan and fails on the first negative price. The
 * component's type decides which field holds prices, the field's value is flattened to a list of
 * ints, and each is compared with 0. Components without such a field are passed over.
 */
#include "boot/AuthoredPriceCheck.h"

#include "boot/PlanFields.h"
#include "machines/MachineActivator.h"
#include "machines/MachineUpgrader.h"
#include "machines/VariableUpgradePanel.h"

#include <string>
#include <typeindex>
#include <vector>

namespace nestwild::boot {

namespace {

using machines::MachineActivator;
using machines::MachineUpgrader;
using machines::VariableUpgradePanel;

// The price fields of a component; none for a component that sells nothing.
const char* PriceFieldOf(std::type_index type) {
    // Type indexes match exactly, so a class derived from one of these is not covered and would
    // need its own entry.
    if (type == typeid(MachineActivator) || type == typeid(MachineUpgrader)) {
        return "_cost";
    }
    if (type == typeid(VariableUpgradePanel)) {
        return "_costValues";
    }
    return nullptr;
}

// One price or a list of prices, whichever the field holds.
std::vector<int> PricesIn(const engine::PlanValue& value) {
    // A lone price becomes a list of one, so the caller needs a single loop for both shapes.
    if (const int* price = std::get_if<int>(&value.data)) {
        return {*price};
    }
    std::vector<int> prices;
    if (const auto* list = std::get_if<engine::PlanList>(&value.data)) {
        for (const engine::PlanValue& item : list->items) {
            // Items that are not ints are skipped, not reported: a list of 50, a text and -5
            // yields 50 and -5.
            if (const int* price = std::get_if<int>(&item.data)) {
                prices.push_back(*price);
            }
        }
    }
    return prices;
}

} // namespace

engine::Result<void, engine::LoadError> AuthoredPriceCheck::CheckScene(const engine::BuildPlan& plan) {
    for (const engine::ObjectPlan& object : plan.objects) {
        for (const engine::ComponentPlan& component : object.components) {
            const char* field = PriceFieldOf(component.type->type);
            const engine::PlanValue* value = field != nullptr ? PlanFieldOf(component, field) : nullptr;
            if (value == nullptr) {
                // Reached both when the type sells nothing and when the lookup finds no value;
                // neither is an error.
                continue;
            }
            for (const int price : PricesIn(*value)) {
                // Zero passes, so a free item is allowed; a list of 0, 50, -5 fails on -5, and
                // later prices are not looked at.
                if (price < 0) {
                    return engine::Failure(engine::LoadError{plan.file, "",
                                                             object.source + " (" + component.type->name +
                                                                 "): " + field + " holds " + std::to_string(price) +
                                                                 ", and a price is never below 0"});
                }
            }
        }
    }
    return {};
}

} // namespace nestwild::boot
