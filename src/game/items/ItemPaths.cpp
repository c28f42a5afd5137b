/*
 * Maps a resource type or an egg kind to the asset path of its template. Both lookups are plain
 * switches over the enum, with no state, and hand back pointers to constants in AssetPath.
 */
#include "items/ItemPaths.h"

#include "services/AssetPath.h"

namespace nestwild::items {

const char* ItemPaths::ResourcePath(ResourceType type) {
    switch (type) {
    case ResourceType::BOX:
        return services::AssetPath::BoxItemPath;
    case ResourceType::MEAT:
        return services::AssetPath::MeatItemPath;
    case ResourceType::GRASS:
        return services::AssetPath::GrassItemPath;
    }
    // Reached by a value outside the cases above. The switch has no default, so a compiler can
    // warn when a new enumerator is left out.
    return nullptr;
}

const char* ItemPaths::EggPath(EggProperty::DinoType type, bool isSoloGiver) {
    using DinoType = EggProperty::DinoType;
    // The flag picks between two templates of one colour: RED gives SoloRedEggPath when it is true
    // and RedEggPath when it is false.
    switch (type) {
    case DinoType::PINK:
        return isSoloGiver ? services::AssetPath::SoloPinkEggPath : services::AssetPath::PinkEggPath;
    case DinoType::YELLOW:
        return isSoloGiver ? services::AssetPath::SoloYellowEggPath : services::AssetPath::YellowEggPath;
    case DinoType::BLUE:
        return isSoloGiver ? services::AssetPath::SoloBlueEggPath : services::AssetPath::BlueEggPath;
    case DinoType::DARK_BLUE:
        return isSoloGiver ? services::AssetPath::SoloDarkBlueEggPath : services::AssetPath::DarkBlueEggPath;
    case DinoType::RED:
        return isSoloGiver ? services::AssetPath::SoloRedEggPath : services::AssetPath::RedEggPath;
    case DinoType::GREEN:
        return isSoloGiver ? services::AssetPath::SoloGreenEggPath : services::AssetPath::GreenEggPath;
    }
    return nullptr;
}

} // namespace nestwild::items
