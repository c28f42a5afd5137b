#pragma once

#include "engine/data/AuthoredCall.h"

#include <cstddef>
#include <vector>

namespace engine {

// The calls a widget makes when it fires (a button's click list), in authored order.
class AuthoredCalls {
public:
    void Add(AuthoredCall call) { _calls.push_back(std::move(call)); }
    void Clear() { _calls.clear(); }
    std::size_t Count() const { return _calls.size(); }
    const std::vector<AuthoredCall>& Calls() const { return _calls; }

    // Every call in order, also after one of them failed; the number made.
    int Invoke() const;

private:
    std::vector<AuthoredCall> _calls;
};

} // namespace engine
