/*
 * Gathers the template paths as compile-time strings, so code that instantiates a template names a
 * constant instead of repeating the path. A path is relative to the templates folder and carries
 * no extension: "UI/Hud" stands for assets/templates/UI/Hud.json. Moving or renaming a template
 * therefore means changing its constant too, since the compiler cannot check that the file exists.
 */
#pragma once

namespace nestwild::services {

// Resource paths of the object templates the game instantiates by code
// (assets/templates/<path>.json).
struct AssetPath {
    static constexpr const char* HudPath = "UI/Hud";
    static constexpr const char* ResourceItemPath = "Items/ResourceItem";
    static constexpr const char* MoneyItemPath = "Items/MoneyItem";
    static constexpr const char* BoxItemPath = "Items/BoxItem";
    static constexpr const char* MeatItemPath = "Items/MeatItem";
    static constexpr const char* GrassItemPath = "Items/GrassItem";
    // Each egg colour here has a solo counterpart below, so a new colour normally needs both.
    static constexpr const char* PinkEggPath = "Eggs/PinkEgg";
    static constexpr const char* BlueEggPath = "Eggs/BlueEgg";
    static constexpr const char* YellowEggPath = "Eggs/YellowEgg";
    static constexpr const char* DarkBlueEggPath = "Eggs/DarkBlueEgg";
    static constexpr const char* GreenEggPath = "Eggs/GreenEgg";
    static constexpr const char* RedEggPath = "Eggs/RedEgg";
    // Eggs that stand alone as their own giver.
    static constexpr const char* SoloPinkEggPath = "Eggs/PinkEggSoloGiver";
    static constexpr const char* SoloBlueEggPath = "Eggs/BlueEggSoloGiver";
    static constexpr const char* SoloYellowEggPath = "Eggs/YellowEggSoloGiver";
    static constexpr const char* SoloDarkBlueEggPath = "Eggs/DarkBlueEggSoloGiver";
    static constexpr const char* SoloGreenEggPath = "Eggs/GreenEggSoloGiver";
    static constexpr const char* SoloRedEggPath = "Eggs/RedEggSoloGiver";
};

} // namespace nestwild::services
