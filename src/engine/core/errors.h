// The one family of exceptions, and the guard that keeps one failing step from ending the frame.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct ArgumentError : Error {
  using Error::Error;
};
struct ArgumentNullError : ArgumentError {
  using ArgumentError::ArgumentError;
};
struct ArgumentOutOfRangeError : ArgumentError {
  using ArgumentError::ArgumentError;
};
struct IndexOutOfRangeError : Error {
  using Error::Error;
};
struct KeyNotFoundError : Error {
  using Error::Error;
};
struct InvalidCastError : Error {
  using Error::Error;
};
struct FormatError : Error {
  using Error::Error;
};
struct InvalidOperationError : Error {
  using Error::Error;
};
// An empty or dead handle was used, or a required object or component is absent.
struct MissingObjectError : Error {
  using Error::Error;
};
// The game cannot go on. No guard swallows it: its message is the program's last line.
struct FatalError : Error {
  using Error::Error;
};

namespace Errors {
// Writes the error to standard error, whether or not the log is on, and counts it.
void Report(const std::exception& error);
// Since the run began.
int count();
const std::string& lastMessage();
// For the engine, as a run begins.
void BeginRun();
}  // namespace Errors

// Runs one hook, listener or routine step. An exception ends that step only.
template <class Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    Errors::Report(error);
  }
}

}  // namespace Engine
