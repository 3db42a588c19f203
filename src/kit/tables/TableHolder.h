#pragma once

#include "kit/tables/ITable.h"

#include <memory>
#include <string>
#include <vector>

namespace Ostrel {

enum class TableLoadFlag {
    Phase1 = 1,
    Phase2 = 2,
    Phase3 = 4,
    Phase4 = 8,
    Phase5 = 16,
    Phase6 = 32,
    Phase7 = 64,
    Phase8 = 128,
    Phase9 = 256,
    All = 0x7fffffff,
};

constexpr TableLoadFlag operator|(TableLoadFlag a, TableLoadFlag b) {
    return static_cast<TableLoadFlag>(static_cast<int>(a) | static_cast<int>(b));
}

struct TableAttribute {
    std::string FilePathWithoutExtension;
    // The table loads when all of these phases are asked for.
    TableLoadFlag LoadFlag;
};

class TableSlot;

// A class whose TableProperty members the table service fills, in the order they are declared.
class TableHolder {
    friend class TableSlot;
    friend class TableService;

    std::vector<TableSlot*> _slots;
};

class TableSlot {
public:
    TableSlot(const TableSlot&) = delete;
    TableSlot& operator=(const TableSlot&) = delete;

    // False until the table is loaded.
    explicit operator bool() const { return _table != nullptr; }

protected:
    TableSlot(TableHolder& holder, const Engine::Type& type, TableAttribute attribute);

    // Throws while the table is not loaded.
    const ITable& Table() const;

private:
    friend class TableService;

    const Engine::Type& _type;
    TableAttribute _attribute;
    std::shared_ptr<ITable> _table;
};

// Reads like a pointer to the table. Keep rows, not the table: a reload replaces it.
template <class T>
class TableProperty : public TableSlot {
public:
    TableProperty(TableHolder& holder, TableAttribute attribute)
        : TableSlot(holder, T::StaticType(), std::move(attribute)) {}

    const T& operator*() const { return static_cast<const T&>(Table()); }
    const T* operator->() const { return &**this; }
};

}
