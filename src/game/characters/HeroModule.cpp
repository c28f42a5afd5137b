/*
 * Ties each of the hero's component types to the string it is registered under. The strings are
 * independent of the C++ names, as InputAxesPlayer shows, so renaming a class here does not rename
 * its component, and changing a string does even though the class stays the same.
 */
#include "characters/HeroModule.h"

#include "characters/CharacterStatsChanger.h"
#include "characters/HunterAnimController.h"
#include "characters/InputAxesPlayer.h"
#include "characters/ItemMoverAnimationController.h"
#include "characters/Player.h"
#include "characters/PlayerAnimatorController.h"
#include "characters/PlayerMove.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::characters {

void RegisterHeroComponents(engine::ComponentRegistry& registry) {
    registry.Register<PlayerMove>("PlayerMove");
    registry.Register<Player>("Player");
    // Two players share the short name; the input-service one goes by its full name.
    registry.Register<InputAxesPlayer>("Internal.GameLogic.Hero.Player");
    registry.Register<CharacterStatsChanger>("CharacterStatsChanger");
    registry.Register<PlayerAnimatorController>("PlayerAnimatorController");
    registry.Register<HunterAnimController>("HunterAnimController");
    registry.Register<ItemMoverAnimationController>("ItemMoverAnimationController");
}

} // namespace nestwild::characters
