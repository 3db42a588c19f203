#pragma once

#include "engine/core/Object.h"

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace Standins {

// Every payment that the simulated store has taken, kept in the data folder. A change counts once it is on the disk.
class Ledger {
public:
    enum class State { Pending, Owned, Consumed };
    BOOST_DESCRIBE_NESTED_ENUM(State, Pending, Owned, Consumed)

    struct Entry {
        ENGINE_RECORD(Entry);

        std::string ProductId;
        std::string TransactionId;
        Ledger::State State{};
    };

    static constexpr std::string_view FileName = "store/ledger.json";

    // A damaged file is set aside.
    Ledger();

    const std::vector<Entry>& Entries() const { return _entries; }
    // The product's payment that is pending or owned, or null.
    const Entry* FindHeld(std::string_view productId) const;

    // False when the disk refuses, and nothing has changed.
    bool AddPayment(std::string productId, std::string transactionId);
    bool Settle(std::string_view transactionId, State state);

private:
    bool Commit(std::vector<Entry> entries);

    std::vector<Entry> _entries;
};

}
