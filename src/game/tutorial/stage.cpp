/*
 * Builds the fixed content of one tutorial step and derives from its criterion which kind of
 * particle the step is about. The links to other stages start null and are set, where wanted,
 * through the setters.
 */
#include "game/tutorial/stage.h"

#include "game/ui/localised.h"

namespace Zorvane {

Stage::Stage(std::string_view textKey, const Settings& settings)
    : msLocalisedText(settings.subTextKey.empty()
                          ? Localised(textKey)
                          : LocalisationManager::GetFormattedString(textKey, {settings.subTextKey})),
      meCompletionCriteria(settings.criteria),
      meDrawParticleCharges(settings.charges),
      mbIsTutorialPanelVisible(settings.isPanelVisible),
      mbShowDiscover(settings.showDiscover),
      meDrawUI(settings.drawUI),
      mTutorialVOIndex(settings.narration) {}

// Holding and adding a particle give the same kind, so the expected count stays on that kind
// across the pair. None also makes canSelectParticles() false.
SubatomicParticle::Types Stage::particleFilter() const {
  switch (meCompletionCriteria) {
    case CompletionCriteria::HoldingNeutron:
    case CompletionCriteria::NeutronAdded:
      return SubatomicParticle::Types::Neutron;
    case CompletionCriteria::HoldingProton:
    case CompletionCriteria::ProtonAdded:
      return SubatomicParticle::Types::Proton;
    case CompletionCriteria::HoldingElectron:
    case CompletionCriteria::ElectronAdded:
      return SubatomicParticle::Types::Electron;
    default:
      return SubatomicParticle::Types::None;
  }
}

}  // namespace Zorvane
