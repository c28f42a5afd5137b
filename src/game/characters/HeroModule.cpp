#include "characters/HeroModule.h"

#include "characters/CharacterStatsChanger.h"
#include "characters/HunterAnimController.h"
#include "characters/InputAxesPlayer.h"
#include "characters/ItemMoverAnimationController.h"
#include "characters/Player.h"
#include "characters/PlayerAnimatorController.h"
#include "characters/PlayerMove.h"

#include "engine/data/ComponentRegistry.h"

void RegisterHeroComponents(engine::ComponentRegistry& registry) {
    registry.Register<PlayerMove>("PlayerMove");
    registry.Register<Player>("Player");
    // Two players share the short name; the input-service one goes by its full name.
    registry.Register<Internal::GameLogic::Hero::InputAxesPlayer>("Internal.GameLogic.Hero.Player");
    registry.Register<Internal::GameLogic::Hero::CharacterStatsChanger>("CharacterStatsChanger");
    registry.Register<PlayerAnimatorController>("PlayerAnimatorController");
    registry.Register<HunterAnimController>("HunterAnimController");
    registry.Register<Internal::GameLogic::Characters::Scripts::ItemMoverAnimationController>(
        "ItemMoverAnimationController");
}

// Nothing here keeps process-wide state.
void ResetHeroStatics() {}
