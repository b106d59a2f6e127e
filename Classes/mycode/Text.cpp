/*
 * Formats, splits and joins text, mainly for lists of integers kept as strings. parseIntegers cuts
 * a list into fields and leadingInteger reads each one without ever failing. joinIntegers is
 * terminateIntegers less the last separator, and parseIntegers reads the output of both.
 */
#include "Classes/mycode/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace {

int leadingInteger(std::string_view field) {
    // A field of blanks only makes the search return npos, which the minimum turns into the whole
    // length.
    field.remove_prefix(std::min(field.find_first_not_of(" \t\r\n"), field.size()));
    // from_chars accepts a minus but no plus, so the plus is removed here. "+-5" is left alone and
    // reads as 0, not as -5.
    if (field.starts_with('+') && !field.starts_with("+-"))
        field.remove_prefix(1);
    int value = 0;
    // Stops at the first character that is no digit, so "12ab" gives 12. On failure value keeps
    // its 0.
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

} // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    // This first pass only measures. A negative length, which signals an error, ends up as an
    // empty string.
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The first pass has used up the argument list, so it must be started again.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::string toStr(int number) {
    return std::to_string(number);
}

std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 for ever and the loop would not end.
    if (separator.empty())
        return pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // "4/7/" gives "4" and "7", but "4/7" gives only "4".
    return pieces;
}

std::string vkt_RemoveChar(std::string text, char character) {
    std::erase(text, character);
    return text;
}

std::vector<int> parseIntegers(std::string_view text, char separator, std::size_t maxCount) {
    std::vector<int> values;
    while (!text.empty() && values.size() < maxCount) {
        const std::string_view field = text.substr(0, text.find(separator));
        if (!field.empty())
            values.push_back(leadingInteger(field));
        // The last field has no separator after it, hence the minimum. Skipped fields leave no
        // gap: "1,,2" gives 1 and 2.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
    }
    return values;
}

std::vector<int> parseIntegersPadded(std::string_view text, char separator, std::size_t count) {
    std::vector<int> values = parseIntegers(text, separator, count);
    values.resize(count);
    return values;
}

std::string joinIntegers(std::span<const int> values, char separator) {
    std::string text = terminateIntegers(values, separator);
    // An empty list has no separator to take off.
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string terminateIntegers(std::span<const int> values, char separator) {
    std::string text;
    for (const int value : values)
        text += toStr(value) + separator;
    return text;
}
