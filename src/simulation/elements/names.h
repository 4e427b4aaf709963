// The elements by name. A member's value is its atomic number less one.
#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace Zorvane {
inline namespace Elements {

enum class Names {
  // clang-format off
  Hydrogen, Helium,
  Lithium, Beryllium, Boron, Carbon, Nitrogen, Oxygen, Fluorine, Neon,
  Sodium, Magnesium, Aluminium, Silicon, Phosphorus, Sulfur, Chlorine, Argon,
  Potassium, Calcium, Scandium, Titanium, Vanadium, Chromium, Manganese, Iron, Cobalt, Nickel, Copper, Zinc,
      Gallium, Germanium, Arsenic, Selenium, Bromine, Krypton,
  Rubidium, Strontium, Yttrium, Zirconium, Niobium, Molybdenum, Technetium, Ruthenium, Rhodium, Palladium,
      Silver, Cadmium, Indium, Tin, Antimony, Tellurium, Iodine, Xenon,
  Caesium, Barium, Lanthanum, Cerium, Praseodymium, Neodymium, Promethium, Samarium, Europium, Gadolinium,
      Terbium, Dysprosium, Holmium, Erbium, Thulium, Ytterbium, Lutetium, Hafnium, Tantalum, Tungsten,
      Rhenium, Osmium, Iridium, Platinum, Gold, Mercury, Thallium, Lead, Bismuth, Polonium, Astatine, Radon,
  Francium, Radium, Actinium, Thorium, Protactinium, Uranium, Neptunium, Plutonium, Americium, Curium,
      Berkelium, Californium, Einsteinium, Fermium, Mendelevium, Nobelium, Lawrencium, Rutherfordium, Dubnium,
      Seaborgium, Bohrium, Hassium, Meitnerium, Darmstadtium, Roentgenium, Copernicium, Nihonium, Flerovium,
      Moscovium, Livermorium, Tennessine, Oganesson,
  // clang-format on
};

// The English name, which is also the element's key in the store and in the language tables.
std::string_view ToString(Names name);

}  // namespace Elements
}  // namespace Zorvane
