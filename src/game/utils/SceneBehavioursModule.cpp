/*
 * Registers the small scene behaviours with the component registry, each under a fixed string,
 * without creating any of them.
 */
#include "utils/SceneBehavioursModule.h"

#include "utils/DestroyInTime.h"
#include "utils/DestroyWithChance.h"
#include "utils/Door.h"
#include "utils/DoorOpener.h"
#include "utils/Follower.h"
#include "utils/ModelActivator.h"
#include "utils/SpinNLift.h"
#include "utils/ToCameraRotator.h"
#include "utils/UiSpaceFollower.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::utils {

void RegisterSceneBehavioursComponents(engine::ComponentRegistry& registry) {
    // The compiler checks the type but not the text beside it, so renaming a class leaves its
    // string as it was.
    registry.Register<Follower>("Follower");
    registry.Register<UiSpaceFollower>("UiSpaceFollower");
    registry.Register<ToCameraRotator>("ToCameraRotator");
    registry.Register<DestroyInTime>("DestroyInTime");
    registry.Register<DestroyWithChance>("DestroyWithChance");
    registry.Register<SpinNLift>("SpinNLift");
    // These two work as a pair: the opener drives a Door through its reference.
    registry.Register<Door>("Door");
    registry.Register<DoorOpener>("DoorOpener");
    registry.Register<ModelActivator>("ModelActivator");
}

} // namespace nestwild::utils
