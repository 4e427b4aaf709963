// The key-value store that keeps the player's progress. Reads come from memory; changes are handed over at
// the end of their frame to a writer of their own, which puts them on the disk without making a frame wait.
// Trouble with the file is reported and never stops the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Store {

// A value of another type reads as absent. None of these allocates.
int GetInt(std::string_view key, int absent = 0);
float GetFloat(std::string_view key, float absent = 0);
// Valid until that key is next set.
std::string_view GetString(std::string_view key, std::string_view absent = "");
bool HasKey(std::string_view key);
// In ascending order.
std::vector<std::string> KeysStartingWith(std::string_view prefix);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

// Trouble with keeping the progress that the player should hear of. Each kind comes once a session, and is
// also written to the log; Locked and Unavailable come again for a lock or a stall met after the disk had
// taken everything.
struct Notice {
  enum class Kind {
    NoFolder,     // Nothing can be kept: there is nowhere to keep it.
    ReadOnly,     // The folder or the file cannot be written.
    DiskFull,     // There is no room left.
    Locked,       // Another program has held the file for a while; the changes wait for it.
    Unavailable,  // Writing fails for another reason.
    TooLong,      // The folder's path is too long for the file to be opened.
    InUse,        // Another copy of the game keeps this file; this one keeps nothing.
    // Another computer's copy kept this file within the last minute; it may still be open there. This one
    // keeps nothing until that copy's lease has gone stale.
    InUseElsewhere,
    Saving,  // The copy that kept the file has let go of it, and this one, which kept nothing, saves now.
    // Another copy of the game took the file over while this one ran, or wrote it while this one's lease had
    // run out; this one keeps nothing from then on.
    TakenOver,
    NoLock,    // No lock can be had on the file, so this copy keeps nothing rather than write beside another.
    SetAside,  // The file was damaged or not the store's own; a new one holds what could be read from it.
    Remade,    // The file was removed, moved or replaced while the game ran; it now holds all the game knows.
  };
  Kind kind;
  // For SetAside: the keys that the new file holds, and whether each is a true flag.
  std::vector<std::pair<std::string, bool>> kept;
  // For SetAside: the file read whole, but its tables were another program's.
  bool wasForeign = false;
  // The folder as the game was given it, for the player to look in; empty where there is none.
  std::string folder = {};
};
// The oldest one not yet taken.
std::optional<Notice> TakeNotice();

// For what the player is shown only once its change is on the disk, such as a discovery's description.
using Ticket = uint64_t;
// Covers every change set so far.
Ticket Mark();
// Whether every change that the ticket covers is on the disk, synced. The answer is yes too where they
// will not be: at once where nothing is kept or writing was refused, and 3 s after the ticket was first
// asked about where the disk has not taken them by then, whatever holds them back (a slow or silent disk,
// another program's lock). Each such yes is written to the log, and comes with a notice that says why
// unless one has come already since the disk last took everything; until the disk has taken what was let go,
// later tickets are answered yes at once, each with its line in the log.
bool HasSettled(Ticket ticket);

// Whether changes reach the disk for now: not without a folder, not in a copy while another keeps the file,
// not while writing is refused or another program has held the file for seconds, and not while the disk has
// yet to take a change that a screen was shown without.
bool IsKeeping();

// For the frame loop. Each edition has a file of its own in the folder; without a folder nothing is kept, and
// `whyNoFolder` says why.
enum class Edition { Touch, Headset };
void Open(const std::string& folder, Edition edition, std::string_view whyNoFolder = {});
void Commit();
// Waits a few seconds at most for the writer to finish.
void Close();
// Until the writer has written or been refused everything committed so far; for tests that read the file.
void WaitForWriter();

}  // namespace Engine::Store
