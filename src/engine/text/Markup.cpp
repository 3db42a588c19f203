/*
 * Turns UTF-8 text into a list of characters that each carry their style and their byte offset in
 * the source. The rich reader keeps one stack of open spans per kind of tag and stamps the current
 * values on each character. Whatever is not a valid tag stays in the text as it was written.
 */
#include "engine/text/Markup.h"

#include <unicode/utf8.h>

#include <charconv>

namespace Engine {

namespace {

// Bounds the search for a closing bracket, so a long text full of "<" does not scan its whole rest
// for each one.
constexpr std::size_t LongestTag = 512;

// The offset must lie inside the text. Malformed bytes become U+FFFD and still move it forward, so
// the loops over a text end.
char32_t TakeCharacter(std::string_view text, std::size_t& offset) {
    UChar32 code = 0;
    // The macro steps the offset in its conditions on purpose.
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions)
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), offset, text.size(), code);
    return code;
}

template <class T, class... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // Leftover characters count as failure, so "12px" is no number.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const auto digits = ParseWhole<std::uint32_t>(text.substr(1), 16);
    if (!digits)
        return std::nullopt;
    // With eight digits the last two are the opacity: "#ff000080" gives the colour ff0000 and 128
    // / 255, about 0.5.
    return text.size() == 7 ? Color::FromHex(*digits) : Color::FromHex(*digits >> 8, (*digits & 0xff) / 255.f);
}

std::optional<float> ParseScale(std::string_view text, float size) {
    const bool isPercentage = text.ends_with('%');
    const auto number = ParseWhole<float>(text.substr(0, text.size() - isPercentage));
    // Written as a negation so that NaN, which from_chars accepts, is refused as well.
    if (!number || !(*number >= 0))
        return std::nullopt;
    // Relative to the base size, not to an enclosing span: "150%" gives 1.5, and so does "48" in a
    // text of size 32.
    return Clamp(*number / (isPercentage ? 100 : size), 0.01f, 20.f);
}

// The open spans of one kind of tag, over the value that holds outside them all.
template <class T>
class Spans {
public:
    explicit Spans(T outside) : _values{outside} {}

    T Current() const { return _values.back(); }

    // Without a value nothing opens, and the false makes the reader show the tag as text.
    bool Open(std::optional<T> value) {
        if (value)
            _values.push_back(*value);
        return value.has_value();
    }

    // The outermost value stays, so Current has something to return. A stray closing tag still
    // counts as applied and vanishes from the text.
    bool Close() {
        if (_values.size() > 1)
            _values.pop_back();
        return true;
    }

private:
    std::vector<T> _values;
};

class RichTextReader {
public:
    explicit RichTextReader(float size) : _size(size) {}

    StyledText Read(std::string_view text) && {
        for (std::size_t offset = 0; offset < text.size();) {
            if (text[offset] == '<') {
                const std::string_view rest = text.substr(offset + 1, LongestTag);
                // Stopping at either bracket leaves a lone "<" as text: in "a < b <u>" the first
                // one meets another "<" before any ">". The tag after it is still read.
                const std::size_t length = rest.find_first_of("<>");
                if (length != rest.npos && rest[length] == '>' && Apply(rest.substr(0, length))) {
                    offset += length + 2;
                    continue;
                }
            }
            const std::size_t start = offset;
            _result.Characters.push_back({TakeCharacter(text, offset), start, _scale.Current(), _bold.Current(),
                                          _underlined.Current(), _color.Current(), _link.Current()});
        }
        return std::move(_result);
    }

private:
    // Each kind closes on its own, so "<b><u></b></u>" may overlap.
    bool Apply(std::string_view tag) {
        if (tag == "b")
            return _bold.Open(true);
        if (tag == "/b")
            return _bold.Close();
        if (tag == "u")
            return _underlined.Open(true);
        if (tag == "/u")
            return _underlined.Close();
        if (tag == "/size")
            return _scale.Close();
        if (tag == "/color")
            return _color.Close();
        if (tag == "/link")
            return _link.Close();

        const std::size_t equals = tag.find('=');
        if (equals == tag.npos)
            return false;
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        // The length check keeps a single quotation mark from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        if (name == "size")
            return _scale.Open(ParseScale(value, _size));
        if (name == "color") {
            const std::optional<Color> color = ParseColor(value);
            // The outer optional says that there is something to open, the inner one is the colour
            // itself, which is empty outside all colour tags.
            return color && _color.Open(std::optional<std::optional<Color>>(std::in_place, color));
        }
        if (name == "link") {
            // Characters refer to their link by its index in this list, so the target is added
            // first.
            _result.Links.emplace_back(value);
            return _link.Open(static_cast<int>(_result.Links.size()) - 1);
        }
        return false;
    }

    float _size;
    StyledText _result;
    Spans<float> _scale{1};
    Spans<bool> _bold{false};
    Spans<bool> _underlined{false};
    Spans<std::optional<Color>> _color{std::nullopt};
    Spans<int> _link{-1};
};

} // namespace

StyledText ReadPlainText(std::string_view text) {
    StyledText result;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        // The style fields keep their defaults, and angle brackets are ordinary characters here.
        result.Characters.push_back({TakeCharacter(text, offset), start});
    }
    return result;
}

StyledText ReadRichText(std::string_view text, float size) {
    return RichTextReader(size).Read(text);
}

} // namespace Engine
