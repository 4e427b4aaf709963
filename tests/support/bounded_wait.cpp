#include "support/bounded_wait.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "engine/storage/store.h"

namespace Testing {

using namespace std::chrono;

void WaitForWriterWithin(seconds limit) {
  std::promise<void> settled;
  std::future<void> hasSettled = settled.get_future();
  std::thread waiter([&settled] {
    Engine::Store::WaitForWriter();
    settled.set_value();
  });
  if (hasSettled.wait_for(limit) == std::future_status::ready) return waiter.join();
  ADD_FAILURE() << "the store's writer has not settled after " << limit.count()
                << " s: a lock or a disk that never answers holds it";
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(1);
}

void ReadByteWithin(int pipe, seconds limit, pid_t writer) {
  const auto deadline = steady_clock::now() + limit;
  const auto hasEnded = [writer] {
    siginfo_t info{};
    return writer > 0 && waitid(P_PID, id_t(writer), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid != 0;
  };
  pollfd reading{pipe, POLLIN, 0};
  while (steady_clock::now() < deadline) {
    if (poll(&reading, 1, 50) == 1) {
      char byte = 0;
      if (read(pipe, &byte, 1) == 1) return;
      break;
    }
    if (hasEnded()) {
      ADD_FAILURE() << "process " << writer << " ended without a word";
      return;
    }
  }
  ADD_FAILURE() << "the other process has said nothing for " << limit.count() << " s";
}

int JoinWithin(pid_t child, seconds limit) {
  const auto deadline = steady_clock::now() + limit;
  int status = -1;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (steady_clock::now() > deadline) {
      ADD_FAILURE() << "process " << child << " has not ended after " << limit.count() << " s";
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(milliseconds{10});
  }
  return status;
}

}  // namespace Testing
