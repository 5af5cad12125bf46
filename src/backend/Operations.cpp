/*
 * Fills the table of operations once, in the constructor; from then on Find only looks paths up,
 * and gives null for one that no subject has added.
 */
#include "backend/Operations.h"

namespace wk::backend {

Operations::Operations() {
  const Endpoints paths;
  AddProfileOperations(*this, paths);
  AddMailOperations(*this, paths);
  AddBalanceOperations(*this, paths);
  AddProgressOperations(*this, paths);
  AddCastleOperations(*this, paths);
  AddCalendarOperations(*this, paths);
}

const Operations::Reader* Operations::Find(const std::string& path) const {
  const auto found = readers_.find(path);
  return found == readers_.end() ? nullptr : &found->second;
}

}  // namespace wk::backend
