/*
 * Holds the started routines in one list and runs them step by step. Start runs the first step at
 * once; the two Resume passes then run those whose recorded wait is over. Ending a routine clears
 * its owner, and the entry stays in place until a pass finishes, so indices hold while steps start
 * or stop others.
 */
#include "engine/core/routines.h"

#include <algorithm>
#include <vector>

#include "engine/core/errors.h"

namespace Engine {
namespace {

struct Entry {
  RoutineId id;
  const Component* owner;  // Null once the routine has ended.
  Routine routine;
  bool isExecuting = false;
};

// A step may start further routines, so entries are addressed by index and only swept between passes.
std::vector<Entry> saEntries;
uint64_t siLastId = 0;

// A routine that ends itself cannot be destroyed from inside; that waits until it next suspends.
void end(size_t index) {
  saEntries[index].owner = nullptr;
  // Moved out first, so the coroutine's locals are destroyed while the entry is already empty.
  if (!saEntries[index].isExecuting) const Routine ended = std::move(saEntries[index].routine);
}

}  // namespace

void Routines::resume(size_t index) {
  // Copied, since the step may start a routine and so move the entries.
  const auto coroutine = saEntries[index].routine.mCoroutine;
  saEntries[index].isExecuting = true;
  coroutine.resume();
  saEntries[index].isExecuting = false;
  // Taken before end, which may destroy the promise that holds it.
  const std::exception_ptr error = coroutine.promise().error;
  if (coroutine.done() || !saEntries[index].owner) end(index);
  if (error) Guarded([&] { std::rethrow_exception(error); });
}

template <class IsDue>
void Routines::resumeIf(IsDue isDue) {
  // Routines started during the pass lie beyond count and wait for a later one.
  for (size_t i = 0, count = saEntries.size(); i < count; ++i) {
    if (saEntries[i].owner && isDue(saEntries[i].routine.mCoroutine.promise())) resume(i);
  }
  std::erase_if(saEntries, [](const Entry& entry) { return !entry.owner; });
}

RoutineId Routines::Start(Component& owner, Routine routine) {
  if (!routine.mCoroutine) return {};
  const RoutineId id{++siLastId};
  saEntries.push_back({id, &owner, std::move(routine)});
  resume(saEntries.size() - 1);
  return id;
}

void Routines::Stop(RoutineId id) {
  const auto found = std::ranges::find(saEntries, id, &Entry::id);
  if (found != saEntries.end()) end(size_t(found - saEntries.begin()));
}

void Routines::StopAllOf(const Component& owner) {
  for (size_t i = 0, count = saEntries.size(); i < count; ++i) {
    if (saEntries[i].owner == &owner) end(i);
  }
}

bool Routines::IsRunning(RoutineId id) {
  // An ended entry keeps its id until it is swept, hence the owner test.
  return std::ranges::any_of(saEntries, [id](const Entry& entry) { return entry.id == id && entry.owner; });
}

void Routines::ResumeWaiting() {
  resumeIf([](const Routine::promise_type& wait) {
    return !wait.atEndOfFrame && Time::frameCount() >= wait.notBeforeFrame &&
           Time::preciseTime() >= wait.notBeforeTime;
  });
}

void Routines::ResumeAtEndOfFrame() {
  resumeIf([](const Routine::promise_type& wait) { return wait.atEndOfFrame; });
}

}  // namespace Engine
