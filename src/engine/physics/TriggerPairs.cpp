#include "engine/physics/TriggerPairs.h"

#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

namespace {
// Dead records are skipped where they lie; the list is rebuilt only once they
// are at least half of it, so a step with a few exits costs no rebuild.
constexpr std::size_t FewDead = 64;
} // namespace

void TriggerPairs::BeginStep() {
    ++_step;
    _fresh.clear();
    _events.clear();
    for (std::size_t index : _exited) {
        Record& record = _records[index];
        if (!record.dead) {
            Kill(record);
            Release(record.key.low);
            Release(record.key.high);
        }
    }
    _exited.clear();
    if (_deadCount > FewDead && _deadCount * 2 > _records.size()) {
        Compact();
    }
}

void TriggerPairs::Touch(Collider& a, Collider& b, int& hint) {
    // A record that is not dead has both colliders in the world, so its pointers
    // name it uniquely; a stale hint (the list was compacted) simply misses.
    if (hint > 0 && static_cast<std::size_t>(hint) <= _records.size()) {
        Record& record = _records[static_cast<std::size_t>(hint) - 1];
        if (!record.dead && ((record.low == &a && record.high == &b) || (record.low == &b && record.high == &a))) {
            record.touchedStep = _step;
            return;
        }
    }
    const Key key = MakeKey(a.Id(), b.Id());
    if (auto it = _index.find(key); it != _index.end()) {
        _records[it->second].touchedStep = _step;
        hint = static_cast<int>(it->second) + 1;
    } else if (a.Id() < b.Id()) {
        _fresh.push_back({key, &a, &b});
    } else {
        _fresh.push_back({key, &b, &a});
    }
}

const std::vector<TriggerPairs::Event>& TriggerPairs::FinishStep() {
    const std::size_t older = _records.size();
    std::sort(_fresh.begin(), _fresh.end(), [](const Fresh& x, const Fresh& y) {
        return x.key.low != y.key.low ? x.key.low < y.key.low : x.key.high < y.key.high;
    });
    _fresh.erase(
        std::unique(_fresh.begin(), _fresh.end(), [](const Fresh& x, const Fresh& y) { return x.key == y.key; }),
        _fresh.end());
    for (const Fresh& fresh : _fresh) {
        _index.emplace(fresh.key, _records.size());
        _records.push_back({fresh.key, fresh.low, fresh.high, _step, 0});
        ++_pairCount[fresh.key.low];
        ++_pairCount[fresh.key.high];
        _events.push_back({Kind::ENTER, fresh.low, fresh.high, _records.size() - 1});
    }
    // No stay in the step of the enter: only the older pairs stay or leave.
    for (std::size_t i = 0; i < older; ++i) {
        const Record& record = _records[i];
        if (!record.dead && record.touchedStep == _step) {
            _events.push_back({Kind::STAY, record.low, record.high, i});
        }
    }
    for (std::size_t i = 0; i < older; ++i) {
        const Record& record = _records[i];
        if (!record.dead && record.touchedStep != _step) {
            // Out of the index now, so the pair may enter afresh next step; the
            // record stays current until then, so its exit can still be silenced.
            _index.erase(record.key);
            _exited.push_back(i);
            _events.push_back({Kind::EXIT, record.low, record.high, i});
        }
    }
    return _events;
}

void TriggerPairs::Forget(std::uint64_t collider) {
    auto count = _pairCount.find(collider);
    if (count == _pairCount.end()) {
        return;
    }
    _pairCount.erase(count);
    for (Record& record : _records) {
        if (record.dead || (record.key.low != collider && record.key.high != collider)) {
            continue;
        }
        // At most one record per pair is not dead, so this erases nothing else.
        _index.erase(record.key);
        Kill(record);
        Release(record.key.low == collider ? record.key.high : record.key.low);
    }
}

void TriggerPairs::ForgetAll(const std::function<bool(const Collider&)>& leaving) {
    for (Record& record : _records) {
        if (record.dead || !(leaving(*record.low) || leaving(*record.high))) {
            continue;
        }
        _index.erase(record.key);
        Kill(record);
        Release(record.key.low);
        Release(record.key.high);
    }
}

bool TriggerPairs::Contains(std::uint64_t a, std::uint64_t b) const {
    return _index.contains(MakeKey(a, b));
}

void TriggerPairs::Kill(Record& record) {
    record.dead = true;
    ++_deadCount;
}

void TriggerPairs::Release(std::uint64_t collider) {
    if (auto count = _pairCount.find(collider); count != _pairCount.end() && --count->second <= 0) {
        _pairCount.erase(count);
    }
}

void TriggerPairs::Compact() {
    std::erase_if(_records, [](const Record& record) { return record.dead; });
    _index.clear();
    for (std::size_t i = 0; i < _records.size(); ++i) {
        _index.emplace(_records[i].key, i);
    }
    _deadCount = 0;
}

} // namespace engine
