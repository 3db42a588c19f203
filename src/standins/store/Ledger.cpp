/*
 * Keeps the list of payments in memory beside a JSON file that is read once, when the ledger is
 * made. Both kinds of change, a new payment and a settlement, work on a copy of the list and hand
 * it to Commit, which writes the file before the copy takes the list's place. What the queries
 * answer is therefore what was last read or written.
 */
#include "standins/store/Ledger.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "kit/common/JsonHelper.h"

#include <algorithm>

ENGINE_DESCRIBE(Standins::Ledger::Entry) {
    ENGINE_FIELDS(ProductId, TransactionId, State);
}

namespace Standins {

namespace {

Engine::DataFolder& Folder() {
    return Engine::Service<Engine::Platform>().GetDataFolder();
}

}

Ledger::Ledger() {
    const auto text = Folder().Read(FileName);
    if (!text)
        return;
    try {
        _entries = JsonHelper::ToObject<std::vector<Entry>>(JsonHelper::Parse(*text));
    } catch (const Engine::JsonError& error) {
        // The list stays empty after this, and the next Commit starts a new file under the usual
        // name.
        Engine::Log::Error("The store's ledger is damaged, and was kept as {}: {}", Folder().SetAside(FileName),
                           error.what());
    }
}

const Ledger::Entry* Ledger::FindHeld(std::string_view productId) const {
    // Consumed payments stay in the list but are passed over, so a consumable can be bought again.
    const auto found = std::ranges::find_if(
        _entries, [&](const Entry& entry) { return entry.ProductId == productId && entry.State != State::Consumed; });
    return found == _entries.end() ? nullptr : &*found;
}

bool Ledger::AddPayment(std::string productId, std::string transactionId) {
    std::vector<Entry> entries = _entries;
    entries.push_back({std::move(productId), std::move(transactionId), State::Pending});
    return Commit(std::move(entries));
}

bool Ledger::Settle(std::string_view transactionId, State state) {
    std::vector<Entry> entries = _entries;
    const auto entry = std::ranges::find(entries, transactionId, &Entry::TransactionId);
    // Only a pending payment can be settled, so confirming one twice answers false and writes
    // nothing.
    if (entry == entries.end() || entry->State != State::Pending)
        return false;
    entry->State = state;
    return Commit(std::move(entries));
}

bool Ledger::Commit(std::vector<Entry> entries) {
    try {
        Folder().Replace(FileName, JsonHelper::ToJson(entries));
    } catch (const Engine::PlatformError& error) {
        Engine::Log::Warning("The store's ledger was not written: {}", error.what());
        return false;
    }
    _entries = std::move(entries);
    return true;
}

}
