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

void RegisterSceneBehavioursComponents(engine::ComponentRegistry& registry) {
    registry.Register<Internal::Utils::Follower>("Follower");
    registry.Register<Internal::Utils::UiSpaceFollower>("UiSpaceFollower");
    registry.Register<Internal::Utils::ToCameraRotator>("ToCameraRotator");
    registry.Register<Internal::Utils::DestroyInTime>("DestroyInTime");
    registry.Register<Internal::Utils::DestroyWithChance>("DestroyWithChance");
    registry.Register<SpinNLift>("SpinNLift");
    registry.Register<Internal::GameLogic::Room::Door::Scripts::Door>("Door");
    registry.Register<Internal::GameLogic::Room::Door::Scripts::DoorOpener>("DoorOpener");
    registry.Register<ModelActivator>("ModelActivator");
}

// Nothing here keeps process-wide state.
void ResetSceneBehavioursStatics() {}
