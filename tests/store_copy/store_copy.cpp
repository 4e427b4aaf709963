// One copy of the game's store on a data folder, as a program of its own, so that a test can run it as
// another computer would: with a clock of its own (under faketime), a host name and a machine identity.
//
//   store-copy FOLDER STEP...
//     find:NAME        adds NAME to the won challenges, as the headset edition keeps them, and waits for the
//                      writer
//     until-saving:S   goes on committing for S seconds at most, until the store says that it saves now
// Each notice heard is written to standard output as "heard KIND", and at the end "ended".
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "engine/storage/store.h"
#include "support/printers.h"

namespace {

namespace Store = Engine::Store;

// Answers whether a Saving notice was among them.
bool tellNotices() {
  bool isSaving = false;
  while (const auto notice = Store::TakeNotice()) {
    std::printf("heard %s\n", Engine::Store::NameOf(notice->kind));
    isSaving = isSaving || notice->kind == Store::Notice::Kind::Saving;
  }
  std::fflush(stdout);
  return isSaving;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: store-copy FOLDER STEP...\n");
    return 2;
  }
  Store::Open(argv[1], Store::Edition::Touch);
  tellNotices();
  for (int at = 2; at < argc; ++at) {
    const std::string_view step = argv[at];
    if (step.starts_with("find:")) {
      Store::SetString("ChallengesCompleted", std::string(Store::GetString("ChallengesCompleted")) +
                                                  std::string(step.substr(5)) + ",");
      Store::WaitForWriter();
      tellNotices();
    } else if (step.starts_with("until-saving:")) {
      const auto end =
          std::chrono::steady_clock::now() + std::chrono::seconds{std::stoi(std::string(step.substr(13)))};
      while (!tellNotices() && std::chrono::steady_clock::now() < end) {
        Store::Commit();
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
      }
    } else {
      std::fprintf(stderr, "store-copy: unknown step %s\n", argv[at]);
      return 2;
    }
  }
  Store::Close();
  tellNotices();
  std::printf("ended\n");
  return 0;
}
