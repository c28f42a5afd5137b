#pragma once

#include "engine/data/FieldSlot.h"
#include "engine/data/SlotFor.h"

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {

// A std::vector field. Its elements are reached one at a time through a single
// element slot that is pointed at each element in turn.
class ListSlot : public FieldSlot {
public:
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    // A slot on element `index`, valid until the next call of Element or Scratch.
    virtual FieldSlot& Element(std::size_t index) = 0;
    // A slot on a default element outside the list: what an element would take,
    // for a reader that checks data before it writes anything.
    virtual FieldSlot& Scratch() = 0;

protected:
    ListSlot() : FieldSlot(FieldKind::LIST) {}
    ~ListSlot() = default;
};

template <class T> class ListSlotOf final : public ListSlot {
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no element references: use a record");

public:
    ListSlotOf() = default;
    explicit ListSlotOf(std::vector<T>& list) : _list(&list) {}
    void Retarget(std::vector<T>& list) { _list = &list; }

    std::size_t Size() const override { return _list->size(); }
    void Resize(std::size_t size) override { _list->resize(size); }
    FieldSlot& Element(std::size_t index) override {
        _element.Retarget((*_list)[index]);
        return _element;
    }
    FieldSlot& Scratch() override {
        _scratch.emplace();
        _element.Retarget(*_scratch);
        return _element;
    }

private:
    std::vector<T>* _list = nullptr;
    SlotFor<T> _element;
    std::optional<T> _scratch;
};

} // namespace engine
