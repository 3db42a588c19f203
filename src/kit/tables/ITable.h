#pragma once

#include "engine/core/Asset.h"

#include <any>
#include <string_view>

namespace Ostrel {

class ITable : public Engine::Asset {
public:
    virtual void InitializeFromJsonData(std::string_view text) = 0;

    // Passes the contents from one table to another of its kind. A payload of another kind empties the table.
    virtual void SetTable(const std::any& payload) = 0;
    virtual std::any GetTable() const = 0;

    // The table is about to be dropped.
    void Unload() { OnUnload(); }
    // The table has just been stored in its property.
    virtual void OnLoad() {}
    virtual void OnUnload() {}
};

}
