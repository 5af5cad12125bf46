#include "backend/AccountStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>

#include <future>
#include <optional>

#include "backend/Account.h"
#include "engine/core/Log.h"
#include "engine/records/Json.h"
#include "online/protocol/DateTime.h"
#include "state/config/Research.h"

namespace wk::backend {
namespace {

namespace fs = std::filesystem;

// Each step brings the tables from the version before it to its own. A new database takes them all, and one of an
// earlier version the ones that it lacks, so that both come the same way to the same tables.
constexpr std::array kSchemaSteps = {
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, identity TEXT NOT NULL UNIQUE, state TEXT NOT NULL)",
    "CREATE TABLE remains (id INTEGER PRIMARY KEY, receipt TEXT NOT NULL, erased INTEGER NOT NULL)",
    // The states of accounts as they were stored before they were mended, for a person to restore what was lost.
    "CREATE TABLE damaged (id INTEGER NOT NULL, state TEXT NOT NULL, found INTEGER NOT NULL)",
};
constexpr int kSchemaVersion = kSchemaSteps.size();

// The client repeats a request at once, or as it quits: a day is more than it takes to stop.
constexpr Moment kRemainsKept = Ticks(std::chrono::days(1)).count();

void Upgrade(SQLite::Database& database, int version) {
  if (version == kSchemaVersion) return;
  SQLite::Transaction transaction(database);
  for (; version < kSchemaVersion; ++version) database.exec(kSchemaSteps[version]);
  database.exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
  transaction.commit();
}

// The database gets its name only when it is whole. A file of that name without our tables is therefore a damaged one,
// never a new one, and is not written over.
void CreateDatabase(const std::string& file) {
  const std::string draft = file + ".new";
  for (const std::string& leftover : {draft, draft + "-journal", file + "-wal", file + "-shm"}) fs::remove(leftover);
  MakePrivateFile(draft);
  SQLite::Database database(draft, SQLite::OPEN_READWRITE);
  Upgrade(database, 0);
  fs::rename(draft, file);
}

SQLite::Database OpenDatabase(const std::string& file) {
  if (!fs::exists(file)) CreateDatabase(file);
  SQLite::Database database(file, SQLite::OPEN_READWRITE);
  database.exec("PRAGMA locking_mode = EXCLUSIVE");
  const int version = database.execAndGet("PRAGMA user_version").getInt();
  if (version < 1 || version > kSchemaVersion || database.execAndGet("PRAGMA integrity_check").getString() != "ok") {
    throw std::runtime_error("it is damaged, or belongs to another version of the game");
  }
  database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = ON");
  Upgrade(database, version);
  return database;
}

struct Stored {
  Account account;
  bool mended = false;
};

// Mends what cannot be read of a stored account, field by field, and throws DamagedAccount only when nothing can be. A
// field that is missing, as from a version before the field was added, takes what a new account has and loses
// nothing, so that it is no mend.
Stored ReadStored(int id, std::string_view state, Moment now, const fs::path& file) {
  Stored stored;
  std::optional<std::string> unnamed;  // why the stored name cannot be used
  const auto heard = [&](std::string_view field, Skipped skipped, std::string_view why) {
    if (field.empty()) {
      throw DamagedAccount(
          fmt::format("The state of account {} in {} is no JSON object, so nothing of it can be read. It is left "
                      "there as it is.",
                      id, file.string()));
    }
    if (field == "name") {
      unnamed = why;
    } else if (skipped == Skipped::missing) {
      Log::Info("Account {}: the stored state has no {}, which takes what a new account has", id, field);
    } else {
      Log::Error("Account {}: the stored {} takes what a new account has, as {}", id, field, why);
      stored.mended = true;
    }
  };
  Account& account = stored.account = ReadEachField(state, Account(), heard);

  // Every version stores a moment of creation and a name, so that an account without either is a damaged one.
  if (account.created == 0) {
    Log::Error("Account {} has no moment of creation, and is given this one", id);
    account.created = now;
    stored.mended = true;
  }
  // The client takes an account without a name for a new one, and wipes what the device keeps of it. A name that is
  // missing or cannot be read is therefore made from the account's number, in the form that the game gives a new
  // player's.
  if (unnamed) {
    account.name = fmt::format("Player{}", id);
    Log::Error("Account {}: the stored name cannot be used, as {}, and the account is named {}", id, *unnamed,
               account.name);
    stored.mended = true;
  }
  try {
    ReadJson<VolumeSlots>(account.volumeSlots);
  } catch (const RecordError& error) {
    heard("volumeSlots", Skipped::unreadable, error.what());
    account.volumeSlots.clear();
  }
  return stored;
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
    Write([&] { Run(statement, values...); });
  }
  void Write(const std::function<void()>& change) {
    std::unique_lock lock(queueMutex);
    const bool first = queue.empty();
    if (first) committed = (commit = {}).get_future();
    queue.push_back(change);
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
  SQLite::Statement forget{database, "DELETE FROM remains WHERE erased < ?"};
  SQLite::Statement keep{database, "INSERT OR REPLACE INTO remains (id, receipt, erased) VALUES (?, ?, ?)"};
  SQLite::Statement receipt{database, "SELECT receipt FROM remains WHERE id = ?"};
  SQLite::Statement keepDamaged{database, "INSERT INTO damaged (id, state, found) VALUES (?, ?, ?)"};
  SQLite::Statement forgetDamaged{database, "DELETE FROM damaged WHERE id = ?"};
};

AccountStore::AccountStore(const fs::path& file, Clock clock)
    : file_(file), clock_(std::move(clock)), soleUser_(file.string() + ".lock") {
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

  const Moment now = TicksOf(std::chrono::floor<Ticks>(clock_()));
  auto [account, mended] = ReadStored(id, *before, now, file_);
  change(id, account);
  if (account.erasure) {
    const Remains& remains = *account.erasure;
    connection_->Write([&] {
      Connection::Run(connection_->erase, id);
      Connection::Run(connection_->forgetDamaged, id);
      Connection::Run(connection_->forget, remains.erased - kRemainsKept);
      if (!remains.receipt.empty()) Connection::Run(connection_->keep, id, remains.receipt, remains.erased);
    });
  } else if (const std::string after = WriteJson(account); mended) {
    connection_->Write([&] {
      Connection::Run(connection_->keepDamaged, id, *before, now);
      Connection::Run(connection_->write, after, id);
    });
    Log::Error("Account {} is mended; its state as it was stored is kept in the table damaged of {}", id,
               file_.string());
  } else if (after != *before) {
    connection_->Write(connection_->write, after, id);
  }
  return true;
}

std::string AccountStore::ErasureReceipt(int id) { return connection_->Read(connection_->receipt, id).value_or(""); }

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
