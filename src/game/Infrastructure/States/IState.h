/*
 * A state that is entered without a payload.
 */
#pragma once

#include "Infrastructure/States/IExitableState.h"

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};
