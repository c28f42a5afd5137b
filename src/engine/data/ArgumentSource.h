#pragma once

namespace engine {

class FieldSlot;

// Fills the argument of an authored call as the method is bound: the loader
// hands over the slot of a value of the parameter's type and the source sets it.
class ArgumentSource {
public:
    virtual ~ArgumentSource() = default;
    // False when the authored argument does not fit the slot.
    virtual bool Fill(FieldSlot& argument) = 0;
};

} // namespace engine
