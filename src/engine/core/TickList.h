#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Order within every phase: execution order, then creation order.
bool RunsBefore(const Component& a, const Component& b);

// The passes that tick started components, in frame order. Each has its own list
// holding only the components that override that hook.
enum class TickHook : std::uint8_t { PHYSICS_STEP, UPDATE, AFTER_UPDATE, QUITTING };
inline constexpr std::size_t TickHookCount = 4;

// Started components of one hook in execution order, then creation order. A
// component knows its place in every list, so it leaves in O(1): its slot is
// emptied and the holes are closed at the start of the next pass, together with
// the components started since, merged in order. Beside each component the list
// keeps whether it ticks now (enabled, active, not being destroyed), so a pass
// reads the component's memory only to call it.
class TickList {
public:
    // A component and whether it ticks now, in one word: the flag rides in the
    // pointer's lowest bit (components are aligned far beyond 2 bytes), so a pass
    // over 100k components reads half the memory a pointer-and-flag pair would.
    class Entry {
    public:
        Entry() = default;
        Entry(Component* component, bool ticks)
            : _tagged(reinterpret_cast<char*>(component) + (ticks && component != nullptr ? 1 : 0)) {}

        // Null: a hole.
        Component* GetComponent() const { return reinterpret_cast<Component*>(_tagged - (Ticks() ? 1 : 0)); }
        bool Ticks() const { return (reinterpret_cast<std::uintptr_t>(_tagged) & 1u) != 0; }
        void SetTicks(bool ticks) { *this = Entry(GetComponent(), ticks); }

    private:
        // The component's address, one byte further on while it ticks.
        char* _tagged = nullptr;
    };

    explicit TickList(TickHook hook) : _hook(hook) {}

    void Add(Component& component, bool ticks);
    void Remove(Component& component);
    void SetTicks(const Component& component, bool ticks);
    // Closes holes and merges newcomers; call before a pass, never during one.
    void Prepare();

    std::size_t Size() const { return _items.size(); }
    const Entry& At(std::size_t index) const { return _items[index]; }
    std::size_t LiveCount() const;

private:
    void SetSlot(Component& component, std::size_t slot);
    Entry* Find(const Component& component);

    TickHook _hook;
    std::vector<Entry> _items;
    std::vector<Entry> _arrivals; // started since the last pass, out of order
    bool _holes = false;
};

} // namespace engine
