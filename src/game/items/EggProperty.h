#pragma once

#include "items/ItemProperty.h"

#include "engine/data/EnumNames.h"

#include <array>
#include <string_view>

namespace nestwild::items {

// An egg. The kind of dinosaur is named by the colour of its egg; the kind indexes
// the egg templates and the egg counters.
class EggProperty : public ItemProperty {
public:
    enum class DinoType { PINK = 0, YELLOW = 1, BLUE = 2, DARK_BLUE = 3, RED = 4, GREEN = 5 };

    EggProperty() = default;
    explicit EggProperty(DinoType type) : _type(type) {}

    DinoType Type() const { return _type; }
    bool Compare(const ItemProperty& property) const override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    DinoType _type = DinoType::PINK;
};

} // namespace nestwild::items

template <> struct engine::EnumNames<nestwild::items::EggProperty::DinoType> {
    static constexpr std::array<std::string_view, 6> names{"PINK", "YELLOW", "BLUE", "DARK_BLUE", "RED", "GREEN"};
};
