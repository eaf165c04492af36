#pragma once

namespace Game::Core {

// What the meta scene controller asks of the port diorama: shown one frame
// after the meta scene is shown, hidden with it. The meta subsystem's
// DioramaManager implements it; the flow never names the meta subsystem.
class IDioramaDisplay {
public:
    virtual ~IDioramaDisplay() = default;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;

protected:
    IDioramaDisplay() = default;
    IDioramaDisplay(const IDioramaDisplay&) = default;
    IDioramaDisplay& operator=(const IDioramaDisplay&) = default;
};

} // namespace Game::Core
