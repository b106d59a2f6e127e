/*
 * Creates the directory with `mkdtemp`, which writes the unique name over the X's in `pattern`
 * itself.
 */
#include "tests/support/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "hair-salon-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Takes the overload that does not throw, since this runs in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
