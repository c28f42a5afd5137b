/*
 * Keeps a list of reset functions without duplicates and calls them in the order they signed up.
 */
#include "utils/MonoSingletonSlots.h"

#include <algorithm>
#include <vector>

namespace nestwild::utils {

namespace {
std::vector<MonoSingletonSlots::Reset>& Resets() {
    // Built on first use, so signing up works even while other statics are being initialised.
    static std::vector<MonoSingletonSlots::Reset> resets;
    return resets;
}
} // namespace

void MonoSingletonSlots::SignUp(Reset reset) {
    std::vector<Reset>& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) {
        resets.push_back(reset);
    }
}

void MonoSingletonSlots::ResetAll() {
    for (Reset reset : Resets()) {
        reset();
    }
}

} // namespace nestwild::utils
