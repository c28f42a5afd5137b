/*
 * Lists the hero's component types with the registry, each under a string name that must differ
 * from the others registered here.
 */
#include "GameLogic/Hero/HeroModule.h"

#include "GameLogic/Characters/Scripts/ItemMoverAnimationController.h"
#include "GameLogic/Hero/HunterAnimController.h"
#include "GameLogic/Hero/Internal/CharacterStatsChanger.h"
#include "GameLogic/Hero/Internal/Player.h"
#include "GameLogic/Hero/Player.h"
#include "GameLogic/Hero/PlayerAnimatorController.h"
#include "GameLogic/Hero/PlayerMove.h"

#include "engine/data/ComponentRegistry.h"

void RegisterHeroComponents(engine::ComponentRegistry& registry) {
    registry.Register<PlayerMove>("PlayerMove");
    registry.Register<Player>("Player");
    // Two players share the short name; the input-service one goes by its full name.
    registry.Register<Internal::GameLogic::Hero::Player>("Internal.GameLogic.Hero.Player");
    // Lives in the same nested namespace as the player above, but no other type here shares its
    // short name, so that is enough.
    registry.Register<Internal::GameLogic::Hero::CharacterStatsChanger>("CharacterStatsChanger");
    registry.Register<PlayerAnimatorController>("PlayerAnimatorController");
    registry.Register<HunterAnimController>("HunterAnimController");
    // Declared among the character scripts, yet registered here; RegisterCharactersComponents
    // leaves it out.
    registry.Register<Internal::GameLogic::Characters::Scripts::ItemMoverAnimationController>(
        "ItemMoverAnimationController");
}

// Nothing here keeps process-wide state.
void ResetHeroStatics() {}
