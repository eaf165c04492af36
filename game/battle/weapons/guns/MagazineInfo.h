#pragma once

#include <cstdint>

namespace Game::Weapons {

class AmmoBlueprint;

// A magazine: which ammunition and how many rounds. A value, copied freely;
// blueprints live for the whole run, so holding one by pointer is safe.
// The empty magazine (the default) is invalid and counts 0.
class MagazineInfo {
public:
    MagazineInfo() = default;
    MagazineInfo(Weapons::AmmoBlueprint* ammoBlueprint, uint32_t count)
        : _ammoBlueprint(ammoBlueprint), _count(count), _isValid(ammoBlueprint != nullptr) {}

    Weapons::AmmoBlueprint* AmmoBlueprint() const { return _ammoBlueprint; }
    bool IsValid() const { return _isValid; }
    // An invalid magazine reads 0 whatever was written into it.
    uint32_t Count() const { return _isValid ? _count : 0u; }
    void SetCount(uint32_t count) { _count = count; }

    bool operator==(const MagazineInfo&) const = default;

private:
    Weapons::AmmoBlueprint* _ammoBlueprint = nullptr;
    uint32_t _count = 0;
    bool _isValid = false;
};

} // namespace Game::Weapons
