#pragma once

#include "services/IService.h"

namespace engine {
class SceneObject;
}

namespace nestwild::boot {

class IGameFactory : public services::IService {
public:
    // The HUD overlay; null when its template cannot be built.
    virtual engine::SceneObject* CreateHud() = 0;
};

} // namespace nestwild::boot
