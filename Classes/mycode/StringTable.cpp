/*
 * Maps keys to texts from an XML file. The first getLocalString creates the table, whose
 * constructor loads the file, and a key without a text is returned as it is, so a failed load
 * shows keys instead of texts.
 */
#include "Classes/mycode/StringTable.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <tinyxml2.h>

CStrinCfg::CStrinCfg() {
    loadString();
}

// Takes effect only if called before the first lookup or followed by loadString.
void CStrinCfg::setStringFile(std::string path) {
    m_strFile = std::move(path);
}

void CStrinCfg::loadString() {
    const auto text = engine::files().readText(m_strFile);
    // A missing file is passed over silently; only one that cannot be used is logged.
    if (!text)
        return;
    tinyxml2::XMLDocument document;
    const bool parsed = document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS;
    const tinyxml2::XMLElement* root = parsed ? document.FirstChildElement("string") : nullptr;
    if (!root)
        return engine::logError(m_strFile + " is not a string table");
    for (const auto* item = root->FirstChildElement("item"); item; item = item->NextSiblingElement()) {
        const char* key = item->Attribute("key");
        const char* value = item->Attribute("value");
        if (key && value)
            m_texts[key] = value;
    }
}

const char* CStrinCfg::operator[](const char* key) const {
    const auto found = m_texts.find(key);
    // The result points into the table or at the caller's own key, so it lives no longer than
    // either.
    return found == m_texts.end() ? key : found->second.c_str();
}

const char* getLocalString(const char* key) {
    return CStrinCfg::getInstance()[key];
}
