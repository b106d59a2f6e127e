/*
 * Builds the XML text of a property list as entries are added. Each add() writes a key and its
 * value straight to one stream, so entries keep the order of the calls, and document() wraps them
 * in the header and the outer dictionary.
 */
#pragma once

#include <sstream>
#include <string>

namespace art {

/// A property list's dictionary. Keys and texts hold no XML markup.
class Plist final {
public:
    void add(const std::string& key, int value) { entry(key) << "<integer>" << value << "</integer>\n"; }
    void add(const std::string& key, double value) { entry(key) << "<real>" << value << "</real>\n"; }
    // A bare string literal would choose this overload, so texts must be passed as std::string.
    void add(const std::string& key, bool value) { entry(key) << (value ? "<true/>\n" : "<false/>\n"); }
    void add(const std::string& key, const std::string& value) { entry(key) << "<string>" << value << "</string>\n"; }
    // Copies the nested dictionary's text as it is now, so fill it before adding it.
    void add(const std::string& key, const Plist& value) { entry(key) << value.dictionary(); }

    std::string document() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + dictionary() + "</plist>\n";
    }

private:
    std::ostream& entry(const std::string& key) { return m_entries << "<key>" << key << "</key>"; }
    std::string dictionary() const { return "<dict>\n" + m_entries.str() + "</dict>\n"; }

    std::ostringstream m_entries;
};

} // namespace art
