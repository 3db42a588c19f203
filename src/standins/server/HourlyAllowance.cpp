#include "standins/server/HourlyAllowance.h"

#include <algorithm>

namespace Standins {

namespace {

// Spenders that have their whole allowance again are forgotten once there are this many.
constexpr std::size_t RememberedSpenders = 4096;

}

double HourlyAllowance::Owed(Spent& spent, Clock::time_point now) const {
    // A clock that goes back returns nothing.
    const std::chrono::duration<double, std::ratio<3600>> elapsed = std::max(now - spent.At, Clock::duration::zero());
    spent.Amount = std::max(spent.Amount - elapsed.count() * _perHour, 0.0);
    spent.At = std::max(now, spent.At);
    return spent.Amount;
}

bool HourlyAllowance::Allows(const std::string& spender, double amount, Clock::time_point now) {
    const auto found = _spent.find(spender);
    return amount <= _perHour - (found == _spent.end() ? 0.0 : Owed(found->second, now));
}

void HourlyAllowance::Spend(const std::string& spender, double amount, Clock::time_point now) {
    if (_spent.size() >= RememberedSpenders && !_spent.contains(spender))
        Forget(now);
    Spent& spent = _spent.try_emplace(spender, Spent{0, now}).first->second;
    spent.Amount = Owed(spent, now) + amount;
}

void HourlyAllowance::Forget(Clock::time_point now) {
    for (auto entry = _spent.begin(); entry != _spent.end();)
        entry = Owed(entry->second, now) == 0 ? _spent.erase(entry) : std::next(entry);
}

}
