/*
 * Splits a script into lines of words, which a command then takes one by one.
 */
#include "tests/drive/Script.h"

#include <iomanip>
#include <sstream>

std::string Words::next() {
    if (left() == 0)
        throw std::runtime_error("the command is incomplete");
    return m_words[m_next++];
}

std::string Words::rest() {
    std::string text = next();
    while (left() > 0)
        text += ' ' + next();
    return text;
}

std::vector<Line> readScript(std::istream& input) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        // Lines without a command count too, so that the numbers match the file.
        Line line{++number, text, {}};
        std::istringstream stream(text);
        // For `tap "a # b" # note` the words are `tap` and `a # b`, as only a `#` at the start of
        // a word ends the line.
        for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
            line.words.push_back(word);
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}
