#include "standins/server/HourlyAllowance.h"

#include <algorithm>

namespace Standins {

double HourlyAllowance::Owed(Spent& spent, Clock::time_point now) const {
    // A clock that goes back returns nothing.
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
    TurnBack(now);
    Forget(now);
    const auto [entry, isNew] = _spent.try_emplace(spender, Spent{0, now, {}});
    Spent& spent = entry->second;
    if (isNew)
        spent.Turn = _byLastSpend.insert(_byLastSpend.end(), &entry->first);
    else
        _byLastSpend.splice(_byLastSpend.end(), _byLastSpend, spent.Turn);
    spent.Amount = Owed(spent, now) + amount;
}

// A clock that went back counts as no time passing: those who spent after `now` by its old reckoning spent now, and
// owe what they owed. So the turns stay in the order of their spending, and each still has it back within the hour.
void HourlyAllowance::TurnBack(Clock::time_point now) {
    for (auto turn = _byLastSpend.rbegin(); turn != _byLastSpend.rend(); ++turn) {
        Spent& spent = _spent.find(**turn)->second;
        if (spent.At <= now)
            return;
        spent.At = now;
    }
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
