#pragma once

#include "items/DoublyNode.h"

#include <cassert>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

namespace nestwild::items {

// The ordered container inside every items collection: append at the tail,
// insert at the head, remove anywhere by equality, walk from either end. Walking
// from the head or from the tail is how givers choose the oldest or the newest item.
//
// Walks are lazy: each step reads the link of the node visited last at that
// moment, so an element appended during a forward walk is still reached, and a
// removed node keeps its own links, so a walk survives the removal of the element
// it has just yielded. Walks are not protected against other changes.
template <class T> class DoublyLinkedList {
    using Node = DoublyNode<T>;
    using NodePtr = std::shared_ptr<Node>;

public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(NodePtr node, bool backwards) : _node(std::move(node)), _backwards(backwards) {}

        const T& operator*() const { return _node->Data; }
        const T* operator->() const { return &_node->Data; }
        Iterator& operator++() {
            // Copy the link before letting go of the node: the node may be the
            // last owner of its neighbour once it has left the list.
            NodePtr next = _backwards ? _node->Previous : _node->Next;
            _node = std::move(next);
            return *this;
        }
        bool operator==(const Iterator& other) const { return _node == other._node; }

    private:
        NodePtr _node;
        bool _backwards = false;
    };

    // A walk from one end, begun afresh by every begin(): a backward sequence can
    // be walked more than once, each time from the tail of that moment.
    class Walk {
    public:
        Walk(const DoublyLinkedList& list, bool backwards) : _list(&list), _backwards(backwards) {}
        Iterator begin() const { return Iterator(_backwards ? _list->_tail : _list->_head, _backwards); }
        Iterator end() const { return Iterator(); }

    private:
        const DoublyLinkedList* _list;
        bool _backwards;
    };

    DoublyLinkedList() = default;
    DoublyLinkedList(const DoublyLinkedList&) = delete;
    DoublyLinkedList& operator=(const DoublyLinkedList&) = delete;
    ~DoublyLinkedList() { Clear(); }

    int Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }

    // The list must not be empty.
    const T& Head() const {
        assert(_head != nullptr && "Head of an empty list");
        return _head->Data;
    }
    const T& Tail() const {
        assert(_tail != nullptr && "Tail of an empty list");
        return _tail->Data;
    }

    void Add(T data) {
        auto node = std::make_shared<Node>(std::move(data));
        if (_head != nullptr) {
            _tail->Next = node;
            node->Previous = _tail;
        } else {
            _head = node;
        }
        _tail = std::move(node);
        ++_count;
        Validate();
    }

    void AddFirst(T data) {
        auto node = std::make_shared<Node>(std::move(data));
        node->Next = _head;
        if (_count != 0) {
            _head->Previous = node;
        } else {
            _tail = node;
        }
        _head = std::move(node);
        ++_count;
        Validate();
    }

    // Removes the first node, counted from the head, whose element equals `data`.
    bool Remove(const T& data) {
        // The search follows the links without owning the nodes it passes; only
        // the node found is held while it is unlinked.
        const Node* found = _head.get();
        while (found != nullptr && !(found->Data == data)) {
            found = found->Next.get();
        }
        if (found == nullptr) {
            return false;
        }
        const NodePtr node = found->Previous != nullptr ? found->Previous->Next : _head;
        if (node->Next != nullptr) {
            node->Next->Previous = node->Previous;
        } else {
            _tail = node->Previous;
        }
        if (node->Previous != nullptr) {
            node->Previous->Next = node->Next;
        } else {
            _head = node->Next;
        }
        --_count;
        Validate();
        return true;
    }

    void Clear() {
        // Neighbours own each other: break the links so the nodes can be freed,
        // and free them one by one rather than by a deep chain of destructors.
        NodePtr node = std::move(_head);
        while (node != nullptr) {
            NodePtr next = std::move(node->Next);
            node->Previous.reset();
            node = std::move(next);
        }
        _tail.reset();
        _count = 0;
    }

    bool Contains(const T& data) const {
        for (const Node* node = _head.get(); node != nullptr; node = node->Next.get()) {
            if (node->Data == data) {
                return true;
            }
        }
        return false;
    }

    // Head to tail.
    Iterator begin() const { return Iterator(_head, false); }
    Iterator end() const { return Iterator(); }
    // Tail to head.
    Walk BackEnumerator() const { return Walk(*this, true); }
    Walk Enumerate(bool backwards) const { return Walk(*this, backwards); }

private:
    // The heavier tier: links agree both ways and the count matches the nodes.
    void Validate() const {
#ifdef NESTWILD_VALIDATE
        int counted = 0;
        const Node* previous = nullptr;
        for (const Node* node = _head.get(); node != nullptr; node = node->Next.get()) {
            assert(node->Previous.get() == previous && "list links disagree");
            previous = node;
            ++counted;
        }
        assert(previous == _tail.get() && "list tail is not the last node");
        assert(counted == _count && "list count does not match its nodes");
#endif
    }

    NodePtr _head;
    NodePtr _tail;
    int _count = 0;
};

} // namespace nestwild::items
