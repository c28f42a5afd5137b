/*
 * Lets a test fill in a component's fields by name and fails the test if the name or the type does
 * not fit. Set and Refer wrap the value in a callback, and Write sends a visitor through the
 * component's Reflect to run that callback on the matching slot.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ReferenceSlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::testing {

// Sets a component's authored fields by name through its Reflect, the way a
// scene file does, so tests author exactly what designers author:
//     FieldAuthor(pose).Set("parameter", std::string("IsOpen")).Set("blendSeconds", 0.5f);
class FieldAuthor {
public:
    explicit FieldAuthor(Component& component) : _component(&component) {}

    template <class T> FieldAuthor& Set(std::string_view name, T value) {
        Write(name, [value](FieldSlot& slot) {
            // T is deduced from the argument and has to be the field's own type, so text needs a
            // std::string and not a bare literal.
            T* field = slot.As<T>();
            if (field != nullptr) {
                *field = value;
            }
            return field != nullptr;
        });
        return *this;
    }

    FieldAuthor& Refer(std::string_view name, Object& target) {
        Write(name, [&target](FieldSlot& slot) {
            // The kind is checked first because static_cast checks nothing itself.
            return slot.Kind() == FieldKind::REFERENCE && static_cast<ReferenceSlot&>(slot).Set(&target);
        });
        return *this;
    }

private:
    class Writer : public FieldVisitor {
    public:
        Writer(std::string_view name, std::function<bool(FieldSlot&)> write) : _name(name), _write(std::move(write)) {}
        bool found = false;
        bool written = false;

    protected:
        void VisitField(std::string_view name, FieldSlot& slot) override {
            if (name == _name) {
                // Two flags tell a misspelled name from a wrong type. A missing name fails both
                // expectations in Write, as the callback never runs.
                found = true;
                written = _write(slot);
            }
        }

    private:
        std::string_view _name;
        std::function<bool(FieldSlot&)> _write;
    };

    void Write(std::string_view name, std::function<bool(FieldSlot&)> write) {
        Writer writer(name, std::move(write));
        _component->Reflect(writer);
        EXPECT_TRUE(writer.found) << "no field \"" << name << "\"";
        EXPECT_TRUE(writer.written) << "field \"" << name << "\" takes another type";
    }

    Component* _component;
};

} // namespace engine::testing
