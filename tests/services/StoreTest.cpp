#include "engine/store/Store.h"
#include "tests/services/FullDisk.h"
#include "tests/support/FileContents.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace {

namespace fs = std::filesystem;
using engine::Store;
using Result = Store::OpenResult;

class StoreTest : public testing::Test {
protected:
    /// What another program finds in the file: the first value that the statement gives.
    std::string query(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(m_file.c_str(), &database);
        std::string answer;
        const auto keep = [](void* target, int, char** values, char**) {
            *static_cast<std::string*>(target) = values[0];
            return 0;
        };
        sqlite3_exec(database, sql, keep, &answer, nullptr);
        sqlite3_close(database);
        return answer;
    }

    void saveGold(int gold) {
        ASSERT_EQ(m_store.open(m_directory), Result::Opened);
        m_store.setInt("gold", gold);
        m_store.close();
    }

    TemporaryDirectory m_temporary;
    const fs::path m_directory = m_temporary.path() / "100% odd? #1";
    const fs::path m_file = m_directory / "progress.db";
    Store m_store;
};

TEST_F(StoreTest, ValuesComeBackAfterReopening) {
    const std::string awkward("'); DROP TABLE settings; --\0美发", 34);
    ASSERT_EQ(m_store.open(m_directory), Result::Opened);
    m_store.setInt("int", -7);
    m_store.setBool("bool", true);
    m_store.setFloat("float", 0.25f);
    m_store.setString("digits", "007");
    m_store.setString("empty", "");
    m_store.setString(awkward, awkward);

    ASSERT_EQ(m_store.open(m_directory), Result::Opened);
    EXPECT_EQ(m_store.getInt("int"), -7);
    EXPECT_TRUE(m_store.getBool("bool"));
    EXPECT_EQ(m_store.getFloat("float"), 0.25f);
    EXPECT_EQ(m_store.getString("digits"), "007");
    EXPECT_EQ(m_store.getString("empty", "fallback"), "");
    EXPECT_EQ(m_store.getString(awkward), awkward);
    EXPECT_EQ(query("SELECT typeof(value) || value FROM settings WHERE key = 'bool'"), "integer1");
    EXPECT_EQ(query("PRAGMA journal_mode"), "wal");
}

TEST_F(StoreTest, AValueOfTheWrongKindReadsAsTheFallback) {
    saveGold(5);
    query("INSERT INTO settings VALUES ('text', 'x'), ('huge', 1 << 40), ('real', 1e300), ('blob', x'00'),"
          "('null', NULL), (NULL, 1)");
    ASSERT_EQ(m_store.open(m_directory), Result::Opened);
    for (const char* key : {"text", "huge", "real", "blob", "null", "absent"}) {
        EXPECT_EQ(m_store.getInt(key, 3), 3) << key;
        EXPECT_EQ(m_store.getFloat(key, 3), 3) << key;
    }
    EXPECT_EQ(m_store.getString("gold", "fallback"), "fallback");
    EXPECT_EQ(m_store.getInt("gold"), 5);
}

TEST_F(StoreTest, OnlyACommitThatChangesSomethingTouchesTheDisk) {
    saveGold(5);
    ASSERT_EQ(m_store.open(m_directory), Result::Opened);
    m_store.setInt("gold", 6);
    EXPECT_EQ(query("SELECT value FROM settings"), "5");
    m_store.setInt("gold", 5);
    const FullDisk full;
    EXPECT_TRUE(m_store.commit());
}

TEST_F(StoreTest, ChangesWaitForTheDiskToWorkAgain) {
    saveGold(500);
    ASSERT_EQ(m_store.open(m_directory), Result::Opened);
    m_store.setInt("gold", 100);
    m_store.setBool("bought", true);
    {
        const FullDisk full;
        EXPECT_FALSE(m_store.commit());
        EXPECT_FALSE(m_store.commit());
    }
    EXPECT_EQ(m_store.getInt("gold"), 100);
    EXPECT_EQ(query("SELECT sum(value) FROM settings"), "500");
    EXPECT_TRUE(m_store.commit());
    EXPECT_EQ(query("SELECT sum(value) FROM settings"), "101");
}

TEST_F(StoreTest, AReadOnlyFolderStillGivesItsProgress) {
    saveGold(500);
    fs::permissions(m_temporary.path(), static_cast<fs::perms>(0755));
    fs::permissions(m_directory, static_cast<fs::perms>(0555));
    // Permissions do not bind root.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);

    EXPECT_EQ(m_store.open(m_directory), Result::Opened);
    EXPECT_EQ(m_store.getInt("gold"), 500);
    m_store.setInt("gold", 600);
    EXPECT_FALSE(m_store.commit());

    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(m_directory, fs::perms::owner_all);
    EXPECT_TRUE(m_store.commit());
    EXPECT_EQ(query("SELECT value FROM settings"), "600");
}

TEST_F(StoreTest, EachDamagedFileIsKeptAndTheStoreStartsFresh) {
    saveGold(500);
    const std::string sound = readFile(m_file);
    const std::size_t page = 4096;
    int number = 0;
    for (const std::string& damaged : {std::string("not a database at all"), sound.substr(0, page + 100),
                                       sound.substr(0, page) + std::string(sound.size() - page, 'x')}) {
        writeFile(m_file, damaged);
        ASSERT_EQ(m_store.open(m_directory), Result::StartedFresh) << number;
        EXPECT_TRUE(m_store.values().empty());
        EXPECT_EQ(readFile(m_file.string() + ".damaged-" + std::to_string(++number)), damaged);
        m_store.setInt("gold", 1);
        m_store.close();
        EXPECT_EQ(query("SELECT value FROM settings"), "1");
    }
}

TEST_F(StoreTest, AFileFromBeforeTheFirstCommitIsNotDamage) {
    writeFile(m_file, "");
    saveGold(5);
    EXPECT_EQ(query("SELECT value FROM settings"), "5");
}

TEST_F(StoreTest, ASecondStoreIsKeptOutUntilTheFirstCloses) {
    saveGold(5);
    ASSERT_EQ(m_store.open(m_directory), Result::Opened);
    Store second;
    EXPECT_EQ(second.open(m_directory), Result::InUse);
    second.setInt("gold", 9);
    second.commit();
    m_store.close();
    EXPECT_EQ(second.open(m_directory), Result::Opened);
    EXPECT_EQ(second.getInt("gold"), 5);
}

TEST_F(StoreTest, AKilledProcessLeavesAPurchaseWithItsPriceOrNeither) {
    int bought = 0;
    for (int round = 0; round < 40 || bought == 0; ++round) {
        const pid_t buyer = fork();
        if (buyer == 0) {
            for (m_store.open(m_directory);; m_store.commit()) {
                m_store.setInt("bought", m_store.getInt("bought") + 1);
                m_store.setInt("spent", m_store.getInt("spent") + 50);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(buyer, SIGKILL);
        waitpid(buyer, nullptr, 0);

        ASSERT_EQ(m_store.open(m_directory), Result::Opened);
        ASSERT_GE(m_store.getInt("bought"), bought);
        bought = m_store.getInt("bought");
        ASSERT_EQ(m_store.getInt("spent"), bought * 50);
        m_store.close();
    }
}

} // namespace
