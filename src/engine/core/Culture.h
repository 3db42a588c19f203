#pragma once

#include <string>

namespace Engine {

// How a language and region write numbers.
class Culture {
public:
    // The invariant culture: "1,234.5".
    Culture() = default;
    // A name such as "ko-KR". One that is not known writes numbers the invariant way.
    explicit Culture(std::string name);

    const std::string& Name() const { return _name; }
    const std::string& GroupSeparator() const { return _groupSeparator; }
    const std::string& DecimalSeparator() const { return _decimalSeparator; }

    // An amount of the region's own currency, with its symbol and its number of decimals.
    std::string FormatCurrency(double amount) const;

private:
    std::string _name;
    std::string _groupSeparator = ",";
    std::string _decimalSeparator = ".";
};

}
