#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;

// The pairs of colliders that are inside each other, keyed by the colliders'
// stable ids (never by address: a freed collider's address comes back). Each
// physics step is fed the touching pairs in any order and answers the step's
// enters (in id order, which is creation order), then the stays and exits (in the
// order the pairs were made). A collider forgotten mid-step takes its pairs with
// it without an exit. The collider pointers are only read while a pair is current:
// a collider is forgotten before it is freed.
class TriggerPairs {
public:
    enum class Kind { ENTER, STAY, EXIT };

    struct Event {
        Kind kind;
        Collider* first;  // the lower id
        Collider* second; // the higher id
        std::size_t record;
    };

    void BeginStep();
    // `hint` is kept by the caller with the touching pair (it rides on the contact
    // manifold) and saves a lookup for a pair that was already inside.
    void Touch(Collider& a, Collider& b, int& hint);
    // The step's events; valid until the next BeginStep.
    const std::vector<Event>& FinishStep();

    // The collider left the world (disabled, deactivated, destroyed): its pairs end silently.
    void Forget(std::uint64_t collider);
    // Many colliders leaving at once (a scene unloading): one pass over the pairs.
    void ForgetAll(const std::function<bool(const Collider&)>& leaving);
    // False once either collider of the event's pair was forgotten.
    bool IsCurrent(const Event& event) const { return !_records[event.record].dead; }
    // The pair's stays were heard by no one when the hearing count (what the
    // objects may hear, see SceneObject) stood at `hearing`. While it stands
    // there, delivering them again would read both objects for nothing.
    bool StaysUnheardAt(const Event& event, std::uint64_t hearing) const {
        const Record& record = _records[event.record];
        return !record.dead && record.staysUnheardAt == hearing;
    }
    void NoteStaysUnheard(const Event& event, std::uint64_t hearing) {
        _records[event.record].staysUnheardAt = hearing;
    }

    // Pairs that are inside each other now.
    std::size_t Count() const { return _index.size(); }
    bool Contains(std::uint64_t a, std::uint64_t b) const;

private:
    struct Key {
        std::uint64_t low;
        std::uint64_t high;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            return static_cast<std::size_t>(key.low * 0x9E3779B97F4A7C15ull ^ key.high);
        }
    };
    struct Record {
        Key key;
        Collider* low;
        Collider* high;
        std::uint64_t touchedStep;
        std::uint64_t staysUnheardAt = 0; // the hearing count when its stays were last heard by no one; 0: never
        bool dead = false;                // exited or forgotten; skipped until compacted away
    };
    struct Fresh {
        Key key;
        Collider* low;
        Collider* high;
    };

    static Key MakeKey(std::uint64_t a, std::uint64_t b) { return a < b ? Key{a, b} : Key{b, a}; }
    void Kill(Record& record);
    void Release(std::uint64_t collider);
    void Compact();

    // Pairs in the order they were made; the index maps the pairs inside to their record.
    std::vector<Record> _records;
    std::unordered_map<Key, std::size_t, KeyHash> _index;
    // How many live or just-exited records each collider is in, so forgetting a
    // collider that touches nothing costs nothing.
    std::unordered_map<std::uint64_t, int> _pairCount;
    std::vector<std::size_t> _exited; // records that exited in the last step
    std::vector<Fresh> _fresh;
    std::vector<Event> _events;
    std::size_t _deadCount = 0;
    std::uint64_t _step = 0;
};

} // namespace engine
