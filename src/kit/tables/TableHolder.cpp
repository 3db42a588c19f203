/*
 * Enters each slot in its holder's list as it is constructed, and refuses access to a table not
 * loaded.
 */
#include "kit/tables/TableHolder.h"

#include "engine/core/Type.h"

namespace Ostrel {

TableSlot::TableSlot(TableHolder& holder, const Engine::Type& type, TableAttribute attribute)
    : _type(type), _attribute(std::move(attribute)) {
    holder._slots.push_back(this);
}

const ITable& TableSlot::Table() const {
    if (!_table)
        throw std::logic_error(_type.Name + " is not loaded");
    return *_table;
}

}
