#pragma once

#include "kit/common/SingletonMono.h"

#include <optional>

// Tells the player what became of the saved game: one that this start could not read, and saving that fails, for
// as long as it fails. The store itself tries again each frame and writes all that waits once it can.
class SavedGameNotice final : public Mox::Common::SingletonMono<SavedGameNotice> {
public:
    ENGINE_OBJECT(SavedGameNotice);

private:
    void OnFrame() override;

    bool _toldOfDamage = false;
    bool _toldOfFailure = false;
    std::optional<double> _failingSince;
    double _nextTelling = 0;
};
