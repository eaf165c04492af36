#pragma once

namespace kit::detail {

// A node of a circular, doubly linked list whose head is a sentinel node of the
// same type. Unlinking needs no list head, so an element can leave whichever list
// it is in (a wait list, a callback list, a listener list) from its own
// destructor. Copying or moving yields a fresh, unlinked node: links belong to
// the object's address.
struct IntrusiveLink {
    IntrusiveLink* prev = this;
    IntrusiveLink* next = this;

    IntrusiveLink() = default;
    IntrusiveLink(const IntrusiveLink&) noexcept {}
    IntrusiveLink& operator=(const IntrusiveLink&) = delete;
    ~IntrusiveLink() { Unlink(); }

    // For an element: it is in a list. For a sentinel: the list is not empty.
    bool Linked() const { return next != this; }

    void Unlink() {
        prev->next = next;
        next->prev = prev;
        prev = this;
        next = this;
    }

    // Moves this node (out of any list it is in) to just before `pos`; with the
    // sentinel as `pos` that is the end of the list.
    void InsertBefore(IntrusiveLink& pos) {
        Unlink();
        prev = pos.prev;
        next = &pos;
        pos.prev->next = this;
        pos.prev = this;
    }

    // Moves every element of the list headed by `from` to the end of this list.
    void SpliceFrom(IntrusiveLink& from) {
        if (!from.Linked()) {
            return;
        }
        IntrusiveLink* first = from.next;
        IntrusiveLink* last = from.prev;
        from.next = &from;
        from.prev = &from;
        first->prev = prev;
        prev->next = first;
        last->next = this;
        prev = last;
    }
};

} // namespace kit::detail
