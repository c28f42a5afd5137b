/*
 * Adds an entry without arguments, as the machine's plain Enter requires.
 */
#pragma once

#include "boot/IExitableState.h"

namespace nestwild::boot {

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

} // namespace nestwild::boot
