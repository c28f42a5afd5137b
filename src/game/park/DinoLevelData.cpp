/*
 * Passes the four fields of a growth record to a visitor under fixed names, for reading or writing
 * alike.
 */
#include "park/DinoLevelData.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::park {

void DinoLevelData::Reflect(engine::FieldVisitor& visitor) {
    visitor.Field("currentLevel", currentLevel);
    visitor.Field("maxFoodLevel", maxFoodLevel);
    visitor.Field("currentFoodLevel", currentFoodLevel);
    visitor.Field("isAdult", isAdult);
}

} // namespace nestwild::park
