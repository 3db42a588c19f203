/*
 * Gives each object an id made of a slot and that slot's generation count, on the first call to
 * Id. Expiring raises the count, which empties every Ref at once, and frees the slot for another
 * object.
 */
#include "engine/core/Object.h"

#include "engine/core/Describe.h"

#include <vector>

namespace Engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> Generations;
    std::vector<std::uint32_t> Free;
};

// Never destroyed: static objects may outlive any order we could choose.
Slots& AllSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

}

ENGINE_DESCRIBE(Engine::Object) {}

ObjectId Object::Id() const {
    if (_id.Generation == 0 && !_expired) {
        Slots& slots = AllSlots();
        if (slots.Free.empty()) {
            slots.Free.push_back(static_cast<std::uint32_t>(slots.Generations.size()));
            slots.Generations.push_back(1);
            // Room for every slot, so that the push in ExpireRefs, which the destructor reaches,
            // never has to allocate.
            slots.Free.reserve(slots.Generations.capacity());
            // The push may have moved the array that IsAlive reads.
            ObjectId::generations = slots.Generations.data();
        }
        _id.Slot = slots.Free.back();
        _id.Generation = slots.Generations[_id.Slot];
        slots.Free.pop_back();
    }
    return _id;
}

void Object::Expire() {
    _expired = true;
    ExpireRefs();
}

void Object::ExpireRefs() {
    if (_id.Generation == 0)
        return;
    Slots& slots = AllSlots();
    // A slot whose count has wrapped is retired.
    if (++slots.Generations[_id.Slot] != 0)
        slots.Free.push_back(_id.Slot);
    // A second expiry now does nothing, and a live object can get a new id.
    _id = {};
}

}
