#include "simulation/game_flow.h"

namespace Zorvane {
namespace {
GameFlow* sInstalled = nullptr;
}  // namespace

GameFlow::~GameFlow() {
  if (sInstalled == this) sInstalled = nullptr;
}

GameFlow& GameFlow::current() {
  static GameFlow sStandIn;
  return sInstalled ? *sInstalled : sStandIn;
}

void GameFlow::Install(GameFlow* flow) { sInstalled = flow; }

}  // namespace Zorvane
