/*
 * Keeps an intrusive list of callback nodes, which Cancel and DetachAll empty from the front. A
 * node points back at its state only while it is linked. Cancelled and disposed are separate
 * one-way flags, and linked states are reached through nodes registered on parent tokens.
 */
#include "kit/tasks/CancellationState.h"

namespace kit::detail {

void CancellationState::ParentLink::OnCanceled() {
    if (!child->Disposed()) {
        child->Cancel();
    }
}

CancellationState::~CancellationState() { DetachAll(); }

void CancellationState::DetachAll() {
    while (_callbacks.Linked()) {
        IntrusiveLink* link = _callbacks.next;
        link->Unlink();
        static_cast<CancellationNode*>(link)->_state = nullptr;
    }
}

bool CancellationState::Register(CancellationNode& node) {
    if (_canceled) {
        return false;
    }
    if (_disposed) {
        return true;
    }
    node.Unregister();
    node.InsertBefore(_callbacks);
    node._state = this;
    return true;
}

void CancellationState::Unregister(CancellationNode& node) {
    node.Unlink();
    node._state = nullptr;
}

void CancellationState::Cancel() {
    if (_canceled) {
        return;
    }
    // Set before the callbacks run, so a nested Cancel returns at once and a nested Register is
    // refused.
    _canceled = true;
    // A callback may drop the last handle to this state.
    auto keepAlive = shared_from_this();
    std::exception_ptr first;
    // Rereads the head on each pass, since a callback may unregister other nodes.
    while (_callbacks.Linked()) {
        IntrusiveLink* link = _callbacks.next;
        link->Unlink();
        auto* node = static_cast<CancellationNode*>(link);
        node->_state = nullptr;
        try {
            node->OnCanceled();
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

void CancellationState::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    DetachAll();
    _parents.clear();
}

void CancellationState::LinkTo(const CancellationToken& parent) {
    auto link = std::make_unique<ParentLink>(this);
    if (!parent.RegisterNode(*link)) {
        Cancel();
        return;
    }
    // Accepted but not registered means the parent is None or disposed, so the link has nothing to
    // wait for.
    if (link->Registered()) {
        _parents.push_back(std::move(link));
    }
}

} // namespace kit::detail

namespace kit::detail {

void CancellationNode::Unregister() {
    if (_state) {
        _state->Unregister(*this);
    }
}

} // namespace kit::detail
