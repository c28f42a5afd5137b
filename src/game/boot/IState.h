#pragma once

#include "boot/IExitableState.h"

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};
