#pragma once

namespace engine {
class FieldVisitor;
}

namespace nestwild::park {

// How far one dinosaur has grown; also what the paddock stores for it, field
// for field in this order.
struct DinoLevelData {
    DinoLevelData() = default;
    DinoLevelData(int currentLevel, int maxFoodLevel, int currentFoodLevel, bool isAdult)
        : currentLevel(currentLevel), maxFoodLevel(maxFoodLevel), currentFoodLevel(currentFoodLevel), isAdult(isAdult) {
    }

    void Reflect(engine::FieldVisitor& visitor);

    friend bool operator==(const DinoLevelData&, const DinoLevelData&) = default;

    int currentLevel = 0;
    // Feedings needed to reach the next level.
    int maxFoodLevel = 0;
    // Feedings since the last level-up.
    int currentFoodLevel = 0;
    bool isAdult = false;
};

} // namespace nestwild::park
