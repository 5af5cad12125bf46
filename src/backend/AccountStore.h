#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/storage/Files.h"

namespace wk::backend {

struct Account;

// A stored account whose state is no JSON object, so that nothing of it can be read. It is left as it is, and the
// message says where.
struct DamagedAccount : StorageError {
  using StorageError::StorageError;
};

// The database: one row an account, changed at one stroke that is on the disk before the call returns.
// Any thread may call it. A change that throws leaves the account as it was.
//
// A damaged disk, a hand or another version may leave anything in a stored account, and refusing it would keep its
// player out for good. So a field that cannot be read, or is missing or null, takes what a blank account has, with a
// line in the log, and the rest of the account is kept; an account without its moment of creation is given one. Before
// an account mended so is written back, its state as it was stored is kept in the table `damaged`.
class AccountStore {
 public:
  using Change = std::function<void(int id, Account&)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Makes the file if there is none. Throws StorageError when it is damaged, in use or cannot be written.
  explicit AccountStore(const std::filesystem::path& file, Clock clock = &std::chrono::system_clock::now);
  ~AccountStore();

  // False when there is no such account. Throws DamagedAccount.
  bool Update(int id, const Change& change);
  // Gives `change` a blank account when nobody has this identity yet.
  void UpdateOrCreate(const std::string& identityDigest, const Change& change);
  // The receipt kept of an account that a change erased, for a day at least after that; else empty.
  std::string ErasureReceipt(int id);

 private:
  struct Connection;

  const std::filesystem::path file_;
  const Clock clock_;
  FileLock soleUser_;
  std::unique_ptr<Connection> connection_;
  // Reading and writing an account's JSON happens under these, so that only the statements take turns.
  std::array<std::mutex, 256> accountMutexes_;
  std::mutex creationMutex_;
};

}  // namespace wk::backend
