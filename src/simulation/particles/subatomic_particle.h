// The three kinds of particle that atoms are built from, and the component that serves their prototypes.
#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/run_statics.h"
#include "engine/math/color.h"
#include "foundation/prelude.h"

namespace Zorvane {

class SubatomicParticle {
 public:
  // None stands for nothing selected and nothing held; it has no prototype.
  enum class Types { Proton, Neutron, Electron, None };

  SubatomicParticle(Types type, float mass, int charge, Color color, float radius)
      : meType(type), mfMass(mass), miCharge(charge), mColor(color), mfRadius(radius) {}

  Types type() const { return meType; }
  float mass() const { return mfMass; }  // In hadron masses.
  int charge() const { return miCharge; }
  Color color() const { return mColor; }
  float radius() const { return mfRadius; }  // As drawn, in scene units.

 private:
  Types meType;
  float mfMass;
  int miCharge;
  Color mColor;
  float mfRadius;
};

std::string_view ToString(SubatomicParticle::Types type);

// It must start before anything asks for a prototype. The prototypes outlive it.
class SubatomicParticles : public Component {
 public:
  static constexpr float ELECTRON_RADIUS = 1.25f;
  static constexpr float HADRON_RADIUS = 0.5f;
  static constexpr float ELECTRON_DIAMETER = 2 * ELECTRON_RADIUS;
  static constexpr float HADRON_DIAMETER = 2 * HADRON_RADIUS;

  void OnStart() override;

  static const SubatomicParticle& GetFromType(SubatomicParticle::Types type);
  static const SubatomicParticle& proton() { return GetFromType(SubatomicParticle::Types::Proton); }
  static const SubatomicParticle& neutron() { return GetFromType(SubatomicParticle::Types::Neutron); }
  static const SubatomicParticle& electron() { return GetFromType(SubatomicParticle::Types::Electron); }

  Color protonColor = Color::FromHex(0xF2552C);
  Color neutronColor = Color::FromHex(0xB9C6DB);
  Color electronColor = Color::FromHex(0x4DEBFF);

 private:
  static inline std::optional<std::array<SubatomicParticle, 3>> saParticles;
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] { saParticles.reset(); });
};

}  // namespace Zorvane
