#pragma once

#include <chrono>
#include <list>
#include <string>
#include <unordered_map>

namespace Standins {

// How much each of many spenders may spend in an hour. What was spent comes back evenly over the hour, so the whole
// allowance can go at once, and then a steady pace goes on for ever. It counts on a clock that never goes back, so
// that setting the wall clock gives no one more or less. Not safe across threads.
class HourlyAllowance {
public:
    using Clock = std::chrono::steady_clock;

    explicit HourlyAllowance(double perHour) : _perHour(perHour) {}

    bool Allows(const std::string& spender, double amount, Clock::time_point now);
    void Spend(const std::string& spender, double amount, Clock::time_point now);

    // Those who may still owe something.
    std::size_t RememberedSpenders() const { return _spent.size(); }

private:
    struct Spent {
        double Amount = 0;
        Clock::time_point At;
        // Its place among the others, the one that spent longest ago first.
        std::list<const std::string*>::iterator Turn;
    };

    // What is still counted against the spender at `now`.
    double Owed(Spent& spent, Clock::time_point now) const;
    void Forget(Clock::time_point now);

    double _perHour;
    std::unordered_map<std::string, Spent> _spent;
    // The keys of `_spent`, which stay where they are as the map grows.
    std::list<const std::string*> _byLastSpend;
};

}
