/*
 * Adds an entry taking one payload, which the machine moves in.
 */
#pragma once

#include "boot/IExitableState.h"

namespace nestwild::boot {

template <class TPayload> class IPayloadedState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

} // namespace nestwild::boot
