#include "backend/AccountStore.h"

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

}  // namespace
}  // namespace wk::backend
