#pragma once

#include <string>

namespace wk {

// The device's identity is kept twice: in the data folder's own file, and in the save in the preferences. Either may be
// lost or damaged alone, so each start makes the two agree again. The save's copy wins when it is an identity at all,
// since it is the one that the game has been logging in with; otherwise the file's does. When the file's was made by
// this start or could not be read, the identity that damaged preferences still held stands in for the save's, whether
// this start or an earlier one found them damaged. The copy that loses is kept aside before it is written over, and
// the file is written only once the identity is settled, so that a start that stops on the way leaves nothing of its
// own making to pass for the player's. Leaves both as they are when none is an identity.
void MakeTheDeviceIdentitiesAgree(std::string& saved);

// What the player is told when no copy is an identity, which only a damaged file with nothing in the save, nor in what
// was kept of damaged preferences, can bring about.
std::string LostDeviceIdentity();

}  // namespace wk
