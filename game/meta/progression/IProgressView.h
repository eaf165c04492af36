#pragma once

namespace Game::Meta {

// A view of unlock progress (torpedoes, guns, bonus missions) that registers
// with its progress handler while it is enabled.
class IProgressView {
public:
    virtual ~IProgressView() = default;

protected:
    IProgressView() = default;
    IProgressView(const IProgressView&) = default;
    IProgressView& operator=(const IProgressView&) = default;
};

} // namespace Game::Meta
