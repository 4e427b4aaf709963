// Changes to the atom, and what follows from them. Its shells are in atom_shells.cpp, its decay in
// atom_decay.cpp.
#include "simulation/atom/atom.h"

#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "simulation/audio/ui_audio_controller.h"
#include "simulation/elements/element_manager.h"
#include "simulation/game_flow.h"
#include "simulation/nucleus/nucleus.h"
#include "simulation/rendering/electrons_controller.h"
#include "simulation/rendering/flash.h"
#include "simulation/rendering/particle_builder.h"
#include "simulation/rendering/particle_explosion.h"
#include "simulation/selection/selection_manager.h"

namespace Zorvane {
namespace {

// A new atom is silent for this many frames.
constexpr int kiQuietFrames = 5;

// Works on its own copy, so a change can be tried out before the atom takes it on. A negative
// count removes.
AtomicConstituents changed(AtomicConstituents counts, SubatomicParticle::Types type, int count) {
  if (type == SubatomicParticle::Types::Proton) counts.AddProtons(count);
  if (type == SubatomicParticle::Types::Neutron) counts.AddNeutrons(count);
  if (type == SubatomicParticle::Types::Electron) counts.AddElectrons(count);
  return counts;
}

// For carbon and "Name" this gives "Audio/Elements/C_Name".
std::string narrationPath(const Element& element, std::string_view kind) {
  return fmt::format("Audio/Elements/{}_{}", element.symbol(), kind);
}

void playEffect(std::string_view objectName) {
  if (SceneObject* effect = SceneObject::Find(objectName)) effect->Require<ParticleSystem>().Play();
}

}  // namespace

void Atom::OnEnable() {
  mAtomRenderable.emplace(*_nucleus, electronsController->electronParticles(),
                          AtomicConstituents::MAX_PROTONS_ELECTRONS, AtomicConstituents::MAX_NEUTRONS,
                          *noiseController, hadronsMaterial);
  // The renderable has just been made anew, so the next frame must hand it the particles even
  // though no count has changed.
  mbAtomNeedsRefreshing = true;
  Log::Info("Atom enabled");
}

void Atom::OnDisable() {
  mAtomRenderable.reset();
  StopAllRoutines();
  // The routines have just been stopped, so a record left here would describe a ring animation
  // that no longer runs.
  maRingAnimations = {};
  Log::Info("Atom disabled");
}

void Atom::OnStart() { flash->sceneObject().SetActive(false); }

void Atom::Initialise(AtomicConstituents constituents) {
  // Cleared first because AddParticles adds to whatever is there.
  mConstituents = {};
  for (const Types type : {Types::Proton, Types::Neutron, Types::Electron}) {
    AddParticles(type, constituents.GetParticleCount(type));
  }
  restartAs(ElementManager::GetElementWithAtomicNumber(constituents.protons()));
}

void Atom::Initialise(Element& element) {
  mIsotope = &element.mostStableIsotope();
  mConstituents = {element.atomicNumber(), mIsotope->neutronCount(), element.atomicNumber()};
  restartAs(element);
  mElementNameClip = AudioClip::Load(narrationPath(element, "Name"));
  mElementDescClip = AudioClip::Load(narrationPath(element, "Desc"));
  Log::Info("Initialising most stable isotope: {}", isotopeName());
}

void Atom::restartAs(Element& element) {
  mElement = &element;
  // With the cache equal to the counts, the next frame sees no change and so plays no sparks; the
  // refresh flag makes it redraw all the same.
  mConstituentsCache = mConstituents;
  mbIsDecaying = false;
  mbAtomNeedsRefreshing = true;
}

bool Atom::CanAcceptParticleModification(Types particleType, int count) {
  if (count == 0) return false;
  const AtomicConstituents result = changed(mConstituents, particleType, count);
  // A zero count or an invalid total is refused quietly. Only a valid total whose isotope does not
  // exist goes on to the explosion below.
  if (!result.isValid()) return false;
  const Element& element = ElementManager::GetElementWithAtomicNumber(result.protons());
  if (element.IsotopeExists(result.neutrons())) return true;

  Log::Info("Can't create isotope of {}{}", result.mass(), element.symbol());
  explode();
  SelectionManager::setDropExplodedParticle(true);
  return false;
}

bool Atom::AddParticlesSafely(Types particleType, int count) {
  // The check comes first and stops the addition if it fails, so a refused change leaves the
  // counts as they were.
  return CanAcceptParticleModification(particleType, count) && AddParticles(particleType, count);
}

bool Atom::AddParticles(Types particleType, int count) {
  if (count == 0) return false;
  Log::Info("{} particle of type: {}", count > 0 ? "Adding" : "Removing", Zorvane::ToString(particleType));
  mConstituents = changed(mConstituents, particleType, count);
  // Any change ends the running countdown. The next refresh starts a new one if the resulting
  // isotope is unstable.
  mbIsDecaying = false;
  return true;
}

void Atom::RejectParticle() {
  UIAudioController::PlayClip(Clips::RejectParticle);
  if (mAtomRenderable) mAtomRenderable->Shake();
}

Element& Atom::element() const {
  if (!mElement) throw InvalidOperationError("the atom has not been initialised");
  return *mElement;
}

Period Atom::halfLifePeriod() const { return element().HalfLifeOfIsotope(mConstituents.neutrons()); }

std::string Atom::isotopeSymbol() const { return fmt::format("{}{}", mass(), element().symbol()); }

std::string Atom::isotopeName() const {
  return fmt::format("{}-{}", Elements::ToString(element().name()), mass());
}

std::string Atom::ToString() const {
  return mElement ? fmt::format("[ Atom: {} ]", isotopeSymbol()) : name();
}

Vec3 Atom::GetParticleWorldPosition(int index, bool positive) const {
  // A nucleon comes from the nucleus's own list, an electron from the renderable. The latter is
  // missing while the atom is disabled, and value() then throws.
  if (positive) return _nucleus->transform().TransformPoint(_nucleus->particlePositions().at(index));
  return electronsController->transform().TransformPoint(
      mAtomRenderable.value().electronParticleRenderable().GetLocalParticlePosition(index));
}

void Atom::OnFrame() {
  ++mInGameLifetime;
  // Runs before the counts are compared, so that particles lost in this step are noticed in the
  // same frame.
  if (mbIsDecaying && GameFlow::current().isBuilding()) countDown();

  const Changes changes{mConstituents.protons() != mConstituentsCache.protons(),
                        mConstituents.neutrons() != mConstituentsCache.neutrons(),
                        mConstituents.electrons() != mConstituentsCache.electrons()};
  mConstituentsCache = mConstituents;
  playSparks(changes);
  // Cleared before the refresh, so a request made during it is kept for the next frame.
  const bool isForced = std::exchange(mbAtomNeedsRefreshing, false);
  if (isForced || changes.protons || changes.neutrons || changes.electrons) {
    refresh(changes, isForced);
  } else {
    for (int ring = 0; ring < ELECTRON_SHELLS_MAX; ++ring) {
      // Only the outermost occupied ring pulses at full strength: with 3 shells occupied, that is
      // ring 2.
      ShellFresnelUpdate(ring + 1 == miOccupiedElectronShells, ring);
    }
  }

  // With 5 of 20 seconds left this is 0.75. The test also keeps the initial total of 0 out of the
  // division.
  mfInstability = mbIsDecaying ? 1 - mfTimeUntilDecay / mfTotalDecayTime : 0;
  mAtomRenderable.value().Update(mfInstability);
}

void Atom::playSparks(Changes changes) {
  if (changes.protons) playEffect("VfxBrightSparksProton");
  if (changes.electrons) {
    // The count is raised at the start of OnFrame, so the sixth frame is the first that can sound.
    if (mInGameLifetime > kiQuietFrames) playOneShot("Audio/Game/electron_zap");
    playEffect("VfxBrightSparksElectron");
  }
  if (changes.neutrons) playEffect("VfxBrightSparksNeutron");
}

void Atom::playOneShot(std::string_view clipPath) {
  sceneObject().GetOrAdd<AudioSource>().PlayOneShot(AudioClip::Load(clipPath));
}

void Atom::explode() { mParticleExplosion = ParticleBuilder::CreateExplosion({}); }

// A forced refresh redraws everything, but only a change of element recolours the sky.
void Atom::refresh(Changes changes, bool isForced) {
  GameFlow& flow = GameFlow::current();
  const int neutrons = mConstituents.neutrons();
  // The element and isotope are set before anything else, since the calls below, AtomChanged among
  // them, are given or read this atom.
  mElement = &ElementManager::GetElementWithAtomicNumber(mConstituents.protons());
  mIsotope = &mElement->GetIsotope(neutrons);

  if (changes.electrons || isForced) refreshElectrons();
  flow.AtomChanged(*this);
  if (changes.protons || changes.neutrons || isForced) {
    mAtomRenderable.value().SetNucleusParticles(mConstituents.protons(), neutrons);
  }
  if (changes.protons) tintSky();

  // The excuse is for the atom that comes back after a description, whatever it is, and for no later one.
  const bool isRestored = std::exchange(flow.discoveryGate().descriptionWasDismissed, false);
  const bool isStable = mElement->IsStable(neutrons);
  // An element is reached only by a neutral atom. The second test lets in elements without any
  // stable isotope, such as technetium, through their most stable one.
  if (charge() == 0 && (isStable || neutrons == mElement->mostStableIsotope().neutronCount())) {
    reachElement(isRestored);
  } else {
    flow.MarkOnWall(*mElement, GameFlow::WallMark::Unstable);
  }
  // Comes after reachElement, which clears mbIsDecaying. An atom can thus reach its element and
  // still begin a countdown.
  if (!isStable) startCountdown(mIsotope->halfLifePeriod());
}

void Atom::tintSky() const {
  const MaterialPtr& sky = RenderSettings::sky;
  // A sky may be absent, or its material may have no tint; either is left alone.
  if (sky && sky->HasProperty("_Tint")) sky->SetColor("_Tint", mElement->colour());
}

void Atom::reachElement(bool isRestored) {
  GameFlow& flow = GameFlow::current();
  const GameFlow::DiscoveryGate gate = flow.discoveryGate();
  // Atomic numbers start at 1, so hydrogen uses slot 0.
  bool& announced = gate.announced[mElement->atomicNumber() - 1];
  // An element met during a tutorial task, under an open description or on a restored atom is not
  // marked as announced, so it can still be announced later.
  if (!isRestored && !gate.isTutorialTask && !gate.descriptionIsOpen && !announced) {
    // The first element is marked as announced without being announced.
    if (!gate.isFirstElement) announceElement();
    announced = true;
  }
  // Done whether or not the element was announced, so the wall also follows restored and tutorial
  // atoms.
  flow.MarkOnWall(*mElement, GameFlow::WallMark::Reached);
  gate.isFirstElement = false;

  if (std::exchange(mbIsDecaying, false)) Log::Info("Atom has decayed to {}", ToString());
  sceneObject().setName(Elements::ToString(mElement->name()));
}

void Atom::announceElement() {
  // An element that is already discovered only has its name spoken. For a new one, DiscoverElement
  // runs while isDiscovered is still false, and Discover follows it.
  if (mElement->isDiscovered()) return playOneShot(narrationPath(*mElement, "Name"));
  GameFlow::current().DiscoverElement();
  mElement->Discover();
}

}  // namespace Zorvane
