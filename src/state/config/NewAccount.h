#pragma once

#include <string>
#include <vector>

namespace wk {

// What the backend gives an account when it makes one. Its buildings are those that have a `startLevel`.
struct NewAccount {
  struct Letter {
    std::string title;
    std::string sender;
    std::string bodyText;
    // What kind of news it is. A letter that has one goes on the mailbox's news tab.
    std::string updateType;
  };
  // Mail comes from the server as finished text, so it is not in the localisation tables.
  struct Mail {
    Letter ru;
    Letter en;
  };

  int energyCap = 0;
  std::vector<Mail> mails;
};

}  // namespace wk
