#pragma once

#include "services/IService.h"

namespace engine {
class SceneObject;
}

class IGameFactory : public IService {
public:
    // The HUD overlay; null when its template cannot be built.
    virtual engine::SceneObject* CreateHud() = 0;
};
