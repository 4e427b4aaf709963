/*
 * Builds one prototype for each kind of particle when the component starts and hands them out as
 * references into a single static array, so a lookup before the start throws.
 */
#include "simulation/particles/subatomic_particle.h"

#include "engine/core/errors.h"

namespace Zorvane {

std::string_view ToString(SubatomicParticle::Types type) {
  constexpr std::array kaNames{"Proton", "Neutron", "Electron", "None"};
  return kaNames.at(size_t(type));
}

void SubatomicParticles::OnStart() {
  using enum SubatomicParticle::Types;
  // The order must follow the enumerators, because the lookup uses the enumerator's value as the
  // index.
  saParticles = {SubatomicParticle{Proton, 1, +1, protonColor, HADRON_RADIUS},
                 SubatomicParticle{Neutron, 1, 0, neutronColor, HADRON_RADIUS},
                 SubatomicParticle{Electron, 0.0005f, -1, electronColor, ELECTRON_RADIUS}};
}

const SubatomicParticle& SubatomicParticles::GetFromType(SubatomicParticle::Types type) {
  if (!saParticles) throw MissingObjectError("no SubatomicParticles component has started");
  // None has the value 3, the size of the array, so it ends here.
  if (size_t(type) >= saParticles->size()) throw KeyNotFoundError("this kind of particle has no prototype");
  return (*saParticles)[size_t(type)];
}

}  // namespace Zorvane
