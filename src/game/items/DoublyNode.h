#pragma once

#include <memory>
#include <utility>

namespace nestwild::items {

// One link of a DoublyLinkedList. Nodes are shared so that a walk standing on a
// node keeps it, and its links, alive after the node has been removed from the
// list: removing the element a walk has just yielded must not end the walk.
template <class T> class DoublyNode {
public:
    explicit DoublyNode(T data) : Data(std::move(data)) {}

    T Data;
    std::shared_ptr<DoublyNode> Previous;
    std::shared_ptr<DoublyNode> Next;
};

} // namespace nestwild::items
