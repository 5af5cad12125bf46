#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/storage/Files.h"

namespace wk::backend {

struct Account;

// The database: one row an account, changed at one stroke that is on the disk before the call returns.
// Any thread may call it. A change that throws leaves the account as it was.
class AccountStore {
 public:
  using Change = std::function<void(int id, Account&)>;

  // Makes the file if there is none. Throws StorageError when it is damaged, in use or cannot be written.
  explicit AccountStore(const std::filesystem::path& file);
  ~AccountStore();

  // False when there is no such account.
  bool Update(int id, const Change& change);
  // Gives `change` a blank account when nobody has this identity yet.
  void UpdateOrCreate(const std::string& identityDigest, const Change& change);
  // The receipt kept of an account that a change erased, for a day at least after that; else empty.
  std::string ErasureReceipt(int id);

 private:
  struct Connection;

  FileLock soleUser_;
  std::unique_ptr<Connection> connection_;
  // Reading and writing an account's JSON happens under these, so that only the statements take turns.
  std::array<std::mutex, 256> accountMutexes_;
  std::mutex creationMutex_;
};

}  // namespace wk::backend
