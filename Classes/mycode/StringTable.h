#pragma once

#include "Classes/mycode/Singleton.h"

#include <functional>
#include <map>
#include <string>

/// The texts of the host's alerts, read from an XML file on first use.
class CStrinCfg final : public CSingleton<CStrinCfg> {
public:
    CStrinCfg();

    /// Names the file of later loads.
    static void setStringFile(std::string path);

    void loadString();

    /// The text for `key`, or `key` itself when there is none.
    const char* operator[](const char* key) const;

private:
    static inline std::string m_strFile = "config/strMap.xml";

    std::map<std::string, std::string, std::less<>> m_texts;
};

const char* getLocalString(const char* key);
