/*
 * Makes the strMap.xml of both languages from one table, so that a key added for one language
 * cannot be forgotten in the other.
 */
#include "art/core/Studio.h"

namespace art {
namespace {

struct Entry {
    const char* key;
    const char* english;
    const char* chinese;
};

constexpr std::array kEntries{
    Entry{"saveTip", "Your photo is saved in the album!", "照片已保存到相册！"},
    Entry{"saveFaild", "Oh no, the photo could not be saved. Please try again.",
          "哎呀，照片没有保存成功，请再试一次。"},
};

// The member pointer picks the language's column. Texts are put into the attributes as they are,
// so an entry must hold no ampersand, less-than sign or double quote.
std::string stringTable(const char* Entry::*language) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<string>\n";
    for (const Entry& entry : kEntries)
        xml += std::string("  <item key=\"") + entry.key + "\" value=\"" + entry.*language + "\"/>\n";
    return xml + "</string>\n";
}

void addStringTables(Studio& studio) {
    studio.file("english/config/strMap.xml", [] { return stringTable(&Entry::english); });
    studio.file("chinese/config/strMap.xml", [] { return stringTable(&Entry::chinese); });
}

const Assets kAssets(addStringTables);

} // namespace
} // namespace art
