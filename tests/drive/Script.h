#pragma once

#include <charconv>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// The words of one command, taken from the front. Asking for what is not there throws.
class Words final {
public:
    explicit Words(std::vector<std::string> words) : m_words(std::move(words)) {}

    std::size_t left() const { return m_words.size() - m_next; }
    bool nextIsNumber() const { return left() > 0 && parseNumber<float>(m_words[m_next]); }
    std::string next();
    /// All the remaining words, with spaces between them; at least one.
    std::string rest();

    template <typename T = float>
    T number() {
        const std::string word = next();
        if (const auto value = parseNumber<T>(word))
            return *value;
        throw std::runtime_error("expected a number, found '" + word + "'");
    }

private:
    std::vector<std::string> m_words;
    std::size_t m_next = 0;
};

struct Line {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

/// The lines that hold a command. Double quotes keep spaces, a `#` or nothing at all in a word.
std::vector<Line> readScript(std::istream& input);
