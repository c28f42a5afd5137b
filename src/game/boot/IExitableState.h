/*
 * Lets the state machine store, leave and destroy any state uniformly.
 */
#pragma once

namespace nestwild::boot {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

} // namespace nestwild::boot
