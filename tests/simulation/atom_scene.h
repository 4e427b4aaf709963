// The atom on its real stage, under a game flow that only takes notes.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "content/atom_stage.h"
#include "engine/core/world.h"
#include "simulation/atom/atom.h"
#include "simulation/game_flow.h"
#include "simulation/preferences.h"
#include "support/game_printers.h"
#include "support/test_engine.h"

namespace Zorvane {

// Stands in for the whole game around one atom. It is the engine and the game flow at once: the
// atom's questions to the flow are answered from the public fields, which a test sets directly,
// and what the atom reports is kept in popups, discoveries and lastMark for the test to read.
class AtomScene : public Testing::TestEngine, public GameFlow {
 public:
  explicit AtomScene(AtomicConstituents counts, HardwareKind kind = HardwareKind::Tablet) : TestEngine(kind) {
    GameFlow::Install(this);
    World::Assemble([&] {
      SceneObject::Create("Preferences").Add<Preferences>();
      stage = device.hardware.isHeadset() ? Content::BuildHeadsetStage() : Content::BuildTouchStage();
    });
    // Shells are numbered from 1 in the scene and from 0 here, so ElectronShell_2 becomes
    // rings[1]. A ring that the stage lacks leaves its entry empty, and those found start hidden.
    for (size_t i = 0; i < rings.size(); ++i) {
      SceneObject* ring = SceneObject::Find(fmt::format("ElectronShell_{}", i + 1));
      if (!ring) continue;
      rings[i] = {&ring->transform(), ring->GetInChildren<Renderer>()->material().get()};
      ring->SetActive(false);
    }
    Replace(counts);
  }

  // As a change of state does.
  void Replace(AtomicConstituents counts) {
    // There is no atom yet when the constructor calls this. A frame passes after the old atom is
    // destroyed and before the new one is made, and another lets the new one take in its counts.
    if (current) Destroy(current->sceneObject());
    Step();
    current = Instantiate<Atom>(Content::AtomTemplate());
    current->Initialise(counts);
    Step();
  }
  // One change, and the frame in which the atom takes it in.
  bool Add(SubatomicParticle::Types type, int count = 1) {
    // The answer is kept from before the frame, since the atom may change again during it, as a
    // decay does.
    const bool accepted = current->AddParticlesSafely(type, count);
    Step();
    return accepted;
  }
  AtomicConstituents counts() const { return current->constituents(); }

  Atom* atom() const override { return current.get(); }
  bool isBuilding() const override { return building; }
  ShellRing shellRing(int shellIndex) const override { return rings.at(shellIndex); }
  void ShowPopup(std::string_view, std::string_view message, std::string_view) override {
    popups.emplace_back(message);
  }
  void DiscoverElement() override { discoveries.push_back(current->isotopeName()); }
  void MarkOnWall(Element&, WallMark mark) override { lastMark = mark; }
  bool isTutorialActive() const override { return allowedKind.has_value(); }
  bool TutorialAllows(const SubatomicParticle& particle) const override {
    return !allowedKind || particle.type() == allowedKind;
  }
  bool isPointerOverBucket() const override { return overBucket; }
  DiscoveryGate discoveryGate() override {
    // Starts from the flow's own gate, so that its other fields keep working, and replaces the two
    // that a test controls.
    DiscoveryGate gate = GameFlow::discoveryGate();
    gate.isTutorialTask = tutorialTask;
    gate.descriptionIsOpen = descriptionOpen;
    return gate;
  }

  Content::AtomStage stage;
  Ref<Atom> current;
  std::array<ShellRing, Atom::ELECTRON_SHELLS_MAX> rings;
  bool building = true, overBucket = false, tutorialTask = false, descriptionOpen = false;
  // Empty means that no tutorial is running and every particle is allowed.
  std::optional<SubatomicParticle::Types> allowedKind;
  std::vector<std::string> popups, discoveries;
  std::optional<WallMark> lastMark;
};

// For failure messages.
inline void PrintTo(const AtomicConstituents& counts, std::ostream* out) { *out << counts.ToString(); }

}  // namespace Zorvane
