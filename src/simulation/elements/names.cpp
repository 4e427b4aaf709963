/*
 * Turns an element's enum value into its English name by using the value as an index into a fixed
 * array. Nothing but position ties a string to its enumerator, so the array must follow the order
 * in names.h entry for entry; two swapped strings would still compile and give wrong names.
 */
#include "simulation/elements/names.h"

#include "engine/core/errors.h"

namespace Zorvane {

std::string_view Elements::ToString(Names name) {
  // Hydrogen sits at 0 and Oganesson at 117, so iron, atomic number 26, is at 25. As the spellings
  // also serve as keys, changing one changes where that element is looked up.
  static constexpr std::string_view kaNames[] = {
      "Hydrogen",     "Helium",        "Lithium",     "Beryllium",   "Boron",        "Carbon",
      "Nitrogen",     "Oxygen",        "Fluorine",    "Neon",        "Sodium",       "Magnesium",
      "Aluminium",    "Silicon",       "Phosphorus",  "Sulfur",      "Chlorine",     "Argon",
      "Potassium",    "Calcium",       "Scandium",    "Titanium",    "Vanadium",     "Chromium",
      "Manganese",    "Iron",          "Cobalt",      "Nickel",      "Copper",       "Zinc",
      "Gallium",      "Germanium",     "Arsenic",     "Selenium",    "Bromine",      "Krypton",
      "Rubidium",     "Strontium",     "Yttrium",     "Zirconium",   "Niobium",      "Molybdenum",
      "Technetium",   "Ruthenium",     "Rhodium",     "Palladium",   "Silver",       "Cadmium",
      "Indium",       "Tin",           "Antimony",    "Tellurium",   "Iodine",       "Xenon",
      "Caesium",      "Barium",        "Lanthanum",   "Cerium",      "Praseodymium", "Neodymium",
      "Promethium",   "Samarium",      "Europium",    "Gadolinium",  "Terbium",      "Dysprosium",
      "Holmium",      "Erbium",        "Thulium",     "Ytterbium",   "Lutetium",     "Hafnium",
      "Tantalum",     "Tungsten",      "Rhenium",     "Osmium",      "Iridium",      "Platinum",
      "Gold",         "Mercury",       "Thallium",    "Lead",        "Bismuth",      "Polonium",
      "Astatine",     "Radon",         "Francium",    "Radium",      "Actinium",     "Thorium",
      "Protactinium", "Uranium",       "Neptunium",   "Plutonium",   "Americium",    "Curium",
      "Berkelium",    "Californium",   "Einsteinium", "Fermium",     "Mendelevium",  "Nobelium",
      "Lawrencium",   "Rutherfordium", "Dubnium",     "Seaborgium",  "Bohrium",      "Hassium",
      "Meitnerium",   "Darmstadtium",  "Roentgenium", "Copernicium", "Nihonium",     "Flerovium",
      "Moscovium",    "Livermorium",   "Tennessine",  "Oganesson"};
  // The cast makes a negative value huge, so one comparison guards both ends: 117 passes, while
  // 118 and -1 throw.
  if (size_t(name) >= std::size(kaNames)) throw KeyNotFoundError("there is no such element");
  // The view points at a string literal, so callers may keep it for as long as the process runs.
  return kaNames[size_t(name)];
}

}  // namespace Zorvane
