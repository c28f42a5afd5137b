#pragma once

#include "boot/IExitableState.h"

template <class TPayload> class IPayloadedState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};
