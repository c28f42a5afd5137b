/*
 * Ties an object's lifetime to a registry slot, taken at construction and given back at
 * destruction.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectRegistry.h"

namespace engine {

namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : _slot(ObjectRegistry::Acquire(this)), _id(nextObjectId++) {
    _generation = ObjectRegistry::GenerationOf(_slot);
}

Object::~Object() {
    ObjectRegistry::Release(_slot);
}

} // namespace engine
