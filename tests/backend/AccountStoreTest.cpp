#include "backend/AccountStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <thread>

#include "backend/Account.h"
#include "support/TemporaryFolder.h"

namespace wk::backend {
namespace {

TEST(AccountStoreTest, WritesThatShareATransactionAreAllKept) {
  constexpr int kAccounts = 6, kWritersEach = 2, kWrites = 20;
  const TemporaryFolder folder;
  {
    AccountStore store(folder / "accounts.db");
    std::vector<std::jthread> writers;
    for (int id = 1; id <= kAccounts; ++id) {
      store.UpdateOrCreate(std::to_string(id), [](int, Account& account) { account.created = 1; });
      for (int writer = 0; writer < kWritersEach; ++writer) {
        writers.emplace_back([&store, id] {
          for (int write = 0; write < kWrites; ++write)
            store.Update(id, [](int, Account& account) { ++account.energy; });
        });
      }
    }
  }

  AccountStore reopened(folder / "accounts.db");
  for (int id = 1; id <= kAccounts; ++id) {
    EXPECT_TRUE(reopened.Update(id, [](int, Account& account) { EXPECT_EQ(account.energy, kWritersEach * kWrites); }));
  }
}

// As the first version of the game left it.
TEST(AccountStoreTest, OpensAnOlderDatabaseWithItsAccounts) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder / "accounts.db";
  SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(R"(
      CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, identity TEXT NOT NULL UNIQUE, state TEXT NOT NULL);
      INSERT INTO accounts (identity, state) VALUES ('someone', '{"created":1,"energy":7}');
      PRAGMA user_version = 1;
      PRAGMA journal_mode = WAL;)");
  {
    AccountStore store(file);
    EXPECT_TRUE(store.Update(1, [](int, Account& account) {
      EXPECT_EQ(account.energy, 7);
      account.erasure = Remains{.receipt = "receipt", .erased = 1};
    }));
  }

  AccountStore reopened(file);
  EXPECT_FALSE(reopened.Update(1, [](int, Account&) {}));
  EXPECT_EQ(reopened.ErasureReceipt(1), "receipt");
}

}  // namespace
}  // namespace wk::backend
