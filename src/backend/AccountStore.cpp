#include "backend/AccountStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>

#include <future>

#include "backend/Account.h"
#include "engine/records/Json.h"

namespace wk::backend {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;

// The database gets its name only when it is whole. A file of that name without our tables is therefore a damaged one,
// never a new one, and is not written over.
void CreateDatabase(const std::string& file) {
  const std::string draft = file + ".new";
  for (const std::string& leftover : {draft, draft + "-journal", file + "-wal", file + "-shm"}) fs::remove(leftover);
  MakePrivateFile(draft);
  SQLite::Database(draft, SQLite::OPEN_READWRITE)
      .exec(fmt::format(R"(
        BEGIN;
        CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, identity TEXT NOT NULL UNIQUE, state TEXT NOT NULL);
        PRAGMA user_version = {};
        COMMIT;)",
                        kSchemaVersion));
  fs::rename(draft, file);
}

SQLite::Database OpenDatabase(const std::string& file) {
  if (!fs::exists(file)) CreateDatabase(file);
  SQLite::Database database(file, SQLite::OPEN_READWRITE);
  database.exec("PRAGMA locking_mode = EXCLUSIVE");
  if (database.execAndGet("PRAGMA user_version").getInt() != kSchemaVersion ||
      database.execAndGet("PRAGMA integrity_check").getString() != "ok") {
    throw std::runtime_error("it is damaged, or belongs to another version of the game");
  }
  database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = ON");
  return database;
}

}  // namespace

struct AccountStore::Connection {
  explicit Connection(const std::string& file) : database(OpenDatabase(file)) {}

  // Runs a statement with bound values to its end, and returns the first column that it gave, if any.
  template <class... Values>
  static std::optional<std::string> Run(SQLite::Statement& statement, const Values&... values) {
    statement.tryReset();
    SQLite::bind(statement, values...);
    std::optional<std::string> result;
    while (statement.executeStep()) result = statement.getColumn(0).getString();
    return result;
  }

  template <class... Values>
  std::optional<std::string> Read(SQLite::Statement& statement, const Values&... values) {
    const std::lock_guard lock(databaseMutex);
    return Run(statement, values...);
  }

  // Returns once the change is on the disk. Changes that arrive while one is being written wait for the next
  // transaction together, and so share its one wait for the disk, or its failure.
  template <class... Values>
  void Write(SQLite::Statement& statement, const Values&... values) {
    std::unique_lock lock(queueMutex);
    const bool first = queue.empty();
    if (first) committed = (commit = {}).get_future();
    queue.push_back([&] { Run(statement, values...); });
    const std::shared_future<void> outcome = committed;
    lock.unlock();
    if (first) CommitQueue();
    outcome.get();
  }

  void CommitQueue() {
    const std::lock_guard databaseLock(databaseMutex);
    std::unique_lock queueLock(queueMutex);
    const auto changes = std::exchange(queue, {});
    std::promise<void> outcome = std::move(commit);
    queueLock.unlock();
    try {
      SQLite::Transaction transaction(database);
      for (const auto& change : changes) change();
      transaction.commit();
      outcome.set_value();
    } catch (...) {
      outcome.set_exception(std::current_exception());
    }
  }

  std::mutex queueMutex;
  std::vector<std::function<void()>> queue;
  std::promise<void> commit;
  std::shared_future<void> committed;

  std::mutex databaseMutex;
  SQLite::Database database;
  SQLite::Statement find{database, "SELECT id FROM accounts WHERE identity = ?"};
  SQLite::Statement nextId{database, "SELECT coalesce(max(seq), 0) + 1 FROM sqlite_sequence"};
  SQLite::Statement read{database, "SELECT state FROM accounts WHERE id = ?"};
  SQLite::Statement insert{database, "INSERT INTO accounts (id, identity, state) VALUES (?, ?, ?)"};
  SQLite::Statement write{database, "UPDATE accounts SET state = ? WHERE id = ?"};
  SQLite::Statement erase{database, "DELETE FROM accounts WHERE id = ?"};
};

AccountStore::AccountStore(const fs::path& file) : soleUser_(file.string() + ".lock") {
  if (!soleUser_.Held()) throw StorageError(fmt::format("Another server is already using {}", file.string()));
  try {
    connection_ = std::make_unique<Connection>(file.string());
  } catch (const std::exception& error) {
    throw StorageError(
        fmt::format("Cannot open the accounts in {}: {}. The file is left as it is.", file.string(), error.what()));
  }
}

AccountStore::~AccountStore() = default;

bool AccountStore::Update(int id, const Change& change) {
  const std::lock_guard lock(accountMutexes_[static_cast<unsigned>(id) % accountMutexes_.size()]);
  const std::optional<std::string> before = connection_->Read(connection_->read, id);
  if (!before) return false;

  auto account = ReadJson<Account>(*before);
  if (account.created == 0) throw StorageError(fmt::format("Account {} is damaged", id));
  change(id, account);
  if (account.deleted) {
    connection_->Write(connection_->erase, id);
  } else if (const std::string after = WriteJson(account); after != *before) {
    connection_->Write(connection_->write, after, id);
  }
  return true;
}

void AccountStore::UpdateOrCreate(const std::string& identityDigest, const Change& change) {
  const std::lock_guard lock(creationMutex_);
  const std::optional<std::string> known = connection_->Read(connection_->find, identityDigest);
  if (known && Update(std::stoi(*known), change)) return;

  const int id = std::stoi(connection_->Read(connection_->nextId).value());
  Account account;
  change(id, account);
  connection_->Write(connection_->insert, id, identityDigest, WriteJson(account));
}

}  // namespace wk::backend
