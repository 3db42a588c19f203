#include "standins/server/HourlyAllowance.h"

#include <algorithm>

namespace Standins {

double HourlyAllowance::Owed(Spent& spent, Clock::time_point now) const {
    // Requests read the clock before they wait for the lock, so one may come in a little behind another.
    const std::chrono::duration<double, std::ratio<3600>> elapsed = std::max(now - spent.At, Clock::duration::zero());
    spent.Amount -= elapsed.count() * _perHour;
    // What rounding leaves of a whole repayment is nothing, so that the spender can be forgotten.
    if (spent.Amount <= _perHour * 1e-9)
        spent.Amount = 0;
    spent.At = std::max(now, spent.At);
    return spent.Amount;
}

bool HourlyAllowance::Allows(const std::string& spender, double amount, Clock::time_point now) {
    const auto found = _spent.find(spender);
    return amount <= _perHour - (found == _spent.end() ? 0.0 : Owed(found->second, now));
}

void HourlyAllowance::Spend(const std::string& spender, double amount, Clock::time_point now) {
    Forget(now);
    const auto [entry, isNew] = _spent.try_emplace(spender, Spent{0, now, {}});
    Spent& spent = entry->second;
    if (isNew)
        spent.Turn = _byLastSpend.insert(_byLastSpend.end(), &entry->first);
    else
        _byLastSpend.splice(_byLastSpend.end(), _byLastSpend, spent.Turn);
    spent.Amount = Owed(spent, now) + amount;
}

// Each spender is looked at once for each time it spent, so this costs nothing more as spenders grow in number. One who
// spent longest ago and still owes holds back those who came after: all of them have their whole allowance back within
// the hour, unless they spent more than it.
void HourlyAllowance::Forget(Clock::time_point now) {
    while (!_byLastSpend.empty()) {
        const auto oldest = _spent.find(*_byLastSpend.front());
        if (Owed(oldest->second, now) > 0)
            return;
        _byLastSpend.pop_front();
        _spent.erase(oldest);
    }
}

}
