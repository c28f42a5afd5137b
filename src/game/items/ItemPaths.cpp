#include "items/ItemPaths.h"

#include "services/AssetPath.h"

namespace ItemPaths {

const char* ResourcePath(ResourceType type) {
    switch (type) {
    case ResourceType::BOX:
        return AssetPath::BoxItemPath;
    case ResourceType::MEAT:
        return AssetPath::MeatItemPath;
    case ResourceType::GRASS:
        return AssetPath::GrassItemPath;
    }
    return nullptr;
}

const char* EggPath(EggProperty::DinoType type, bool isSoloGiver) {
    using DinoType = EggProperty::DinoType;
    switch (type) {
    case DinoType::PINK:
        return isSoloGiver ? AssetPath::SoloPinkEggPath : AssetPath::PinkEggPath;
    case DinoType::YELLOW:
        return isSoloGiver ? AssetPath::SoloYellowEggPath : AssetPath::YellowEggPath;
    case DinoType::BLUE:
        return isSoloGiver ? AssetPath::SoloBlueEggPath : AssetPath::BlueEggPath;
    case DinoType::DARK_BLUE:
        return isSoloGiver ? AssetPath::SoloDarkBlueEggPath : AssetPath::DarkBlueEggPath;
    case DinoType::RED:
        return isSoloGiver ? AssetPath::SoloRedEggPath : AssetPath::RedEggPath;
    case DinoType::GREEN:
        return isSoloGiver ? AssetPath::SoloGreenEggPath : AssetPath::GreenEggPath;
    }
    return nullptr;
}

} // namespace ItemPaths
