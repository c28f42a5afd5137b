#include "engine/data/AuthoredCalls.h"

namespace engine {

int AuthoredCalls::Invoke() const {
    // A copy: a call may rebind or clear this very list (a button rewired by its own click).
    const std::vector<AuthoredCall> calls = _calls;
    int made = 0;
    for (const AuthoredCall& call : calls) {
        made += call.Invoke() ? 1 : 0;
    }
    return made;
}

} // namespace engine
