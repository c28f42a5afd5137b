#pragma once

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};
