/*
 * Ties each scene behaviour class to the name it is registered under in the component registry.
 * The names are plain strings without namespaces, so moving a class to another namespace leaves
 * its registered name unchanged.
 */
#include "Utils/SceneBehavioursModule.h"

#include "Utils/Followers/Follower.h"
#include "Utils/Followers/ToCameraRotator.h"
#include "Utils/Followers/UiSpaceFollower.h"
#include "Utils/SceneBehaviours/DestroyInTime.h"
#include "Utils/SceneBehaviours/DestroyWithChance.h"
#include "Utils/SceneBehaviours/Door.h"
#include "Utils/SceneBehaviours/DoorOpener.h"
#include "Utils/SceneBehaviours/ModelActivator.h"
#include "Utils/SceneBehaviours/SpinNLift.h"

#include "engine/data/ComponentRegistry.h"

void RegisterSceneBehavioursComponents(engine::ComponentRegistry& registry) {
    registry.Register<Internal::Utils::Follower>("Follower");
    registry.Register<Internal::Utils::UiSpaceFollower>("UiSpaceFollower");
    registry.Register<Internal::Utils::ToCameraRotator>("ToCameraRotator");
    registry.Register<Internal::Utils::DestroyInTime>("DestroyInTime");
    registry.Register<Internal::Utils::DestroyWithChance>("DestroyWithChance");
    // This class and ModelActivator live in the global namespace, unlike the others.
    registry.Register<SpinNLift>("SpinNLift");
    // Door names both a namespace and the class inside it, so the path ends in Door twice over.
    registry.Register<Internal::GameLogic::Room::Door::Scripts::Door>("Door");
    registry.Register<Internal::GameLogic::Room::Door::Scripts::DoorOpener>("DoorOpener");
    registry.Register<ModelActivator>("ModelActivator");
}

// Nothing here keeps process-wide state.
void ResetSceneBehavioursStatics() {}
