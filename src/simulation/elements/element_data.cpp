/*
 * Holds the fixed figures of the 118 elements in two constant tables and hands them out as
 * read-only views. One table says what an element is, with its symbol, place in the periodic
 * table, category, mass number and colour; the other gives its measured properties. They are
 * parallel: row i of each belongs to the element with atomic number i + 1, and only the first
 * table stores that number. Any change to the order or number of rows therefore has to be made in
 * both. An Element is constructed from one row of each.
 */
#include "simulation/elements/element_data.h"

#include <limits>

namespace Zorvane {
namespace {

using enum Names;
using enum Categories;
using enum FuzzyNumber::Modifier;

// Stands in the table below for a figure that is not given, such as neon's electronegativity. It
// compares unequal to everything, itself included, so code that reads these figures has to use
// std::isnan and not ==. Ordering comparisons with it are false too, and arithmetic on it gives
// NaN again, so test for it before sorting, scaling or printing.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// clang-format off
constexpr ElementIdentity kaIdentities[] = {
  // Z    sym.  name           grp per category              A    colour
    {1,   "H",  Hydrogen,      1,  1,  OtherNonMetals,       1,   {1, 1, 1}},
    {2,   "He", Helium,        18, 1,  NobleGases,           4,   {0.85f, 1, 1}},
    {3,   "Li", Lithium,       1,  2,  AlkaliMetals,         7,   {0.8f, 0.52f, 0.99f}},
    {4,   "Be", Beryllium,     2,  2,  AlkalineEarthMetals,  9,   {0.76f, 0.99f, 0.2f}},
    {5,   "B",  Boron,         13, 2,  Metalloids,           11,  {0.99f, 0.71f, 0.71f}},
    {6,   "C",  Carbon,        14, 2,  OtherNonMetals,       12,  {0.56f, 0.56f, 0.56f}},
    {7,   "N",  Nitrogen,      15, 2,  OtherNonMetals,       14,  {0.2f, 0.34f, 0.96f}},
    {8,   "O",  Oxygen,        16, 2,  OtherNonMetals,       16,  {0.99f, 0.09f, 0.13f}},
    {9,   "F",  Fluorine,      17, 2,  OtherNonMetals,       19,  {0.57f, 0.87f, 0.35f}},
    {10,  "Ne", Neon,          18, 2,  NobleGases,           20,  {0.71f, 0.89f, 0.96f}},
    {11,  "Na", Sodium,        1,  3,  AlkaliMetals,         23,  {0.67f, 0.38f, 0.94f}},
    {12,  "Mg", Magnesium,     2,  3,  AlkalineEarthMetals,  24,  {0.56f, 0.99f, 0.19f}},
    {13,  "Al", Aluminium,     13, 3,  PostTransitionMetals, 27,  {0.75f, 0.65f, 0.65f}},
    {14,  "Si", Silicon,       14, 3,  Metalloids,           28,  {0.94f, 0.78f, 0.64f}},
    {15,  "P",  Phosphorus,    15, 3,  OtherNonMetals,       31,  {0.99f, 0.5f, 0.14f}},
    {16,  "S",  Sulfur,        16, 3,  OtherNonMetals,       32,  {1, 0.99f, 0.29f}},
    {17,  "Cl", Chlorine,      17, 3,  OtherNonMetals,       35,  {0.2f, 0.93f, 0.21f}},
    {18,  "Ar", Argon,         18, 3,  NobleGases,           40,  {0.51f, 0.82f, 0.89f}},
    {19,  "K",  Potassium,     1,  4,  AlkaliMetals,         39,  {0.56f, 0.28f, 0.82f}},
    {20,  "Ca", Calcium,       2,  4,  AlkalineEarthMetals,  40,  {0.29f, 0.99f, 0.18f}},
    {21,  "Sc", Scandium,      3,  4,  TransitionMetals,     45,  {0.9f, 0.9f, 0.9f}},
    {22,  "Ti", Titanium,      4,  4,  TransitionMetals,     48,  {0.75f, 0.76f, 0.78f}},
    {23,  "V",  Vanadium,      5,  4,  TransitionMetals,     51,  {0.65f, 0.65f, 0.67f}},
    {24,  "Cr", Chromium,      6,  4,  TransitionMetals,     52,  {0.55f, 0.6f, 0.77f}},
    {25,  "Mn", Manganese,     7,  4,  TransitionMetals,     55,  {0.61f, 0.49f, 0.77f}},
    {26,  "Fe", Iron,          8,  4,  TransitionMetals,     56,  {0.87f, 0.4f, 0.23f}},
    {27,  "Co", Cobalt,        9,  4,  TransitionMetals,     59,  {0.93f, 0.57f, 0.63f}},
    {28,  "Ni", Nickel,        10, 4,  TransitionMetals,     58,  {0.34f, 0.81f, 0.34f}},
    {29,  "Cu", Copper,        11, 4,  TransitionMetals,     63,  {0.78f, 0.5f, 0.23f}},
    {30,  "Zn", Zinc,          12, 4,  TransitionMetals,     64,  {0.49f, 0.51f, 0.68f}},
    {31,  "Ga", Gallium,       13, 4,  PostTransitionMetals, 69,  {0.76f, 0.56f, 0.56f}},
    {32,  "Ge", Germanium,     14, 4,  Metalloids,           74,  {0.4f, 0.56f, 0.56f}},
    {33,  "As", Arsenic,       15, 4,  Metalloids,           75,  {0.74f, 0.51f, 0.88f}},
    {34,  "Se", Selenium,      16, 4,  OtherNonMetals,       80,  {0.99f, 0.63f, 0.16f}},
    {35,  "Br", Bromine,       17, 4,  OtherNonMetals,       79,  {0.64f, 0.16f, 0.18f}},
    {36,  "Kr", Krypton,       18, 4,  NobleGases,           84,  {0.38f, 0.72f, 0.81f}},
    {37,  "Rb", Rubidium,      1,  5,  AlkaliMetals,         85,  {0.44f, 0.2f, 0.68f}},
    {38,  "Sr", Strontium,     2,  5,  AlkalineEarthMetals,  88,  {0.16f, 0.99f, 0.18f}},
    {39,  "Y",  Yttrium,       3,  5,  TransitionMetals,     89,  {0.6f, 1, 1}},
    {40,  "Zr", Zirconium,     4,  5,  TransitionMetals,     90,  {0.59f, 0.88f, 0.87f}},
    {41,  "Nb", Niobium,       5,  5,  TransitionMetals,     93,  {0.46f, 0.76f, 0.78f}},
    {42,  "Mo", Molybdenum,    6,  5,  TransitionMetals,     98,  {0.35f, 0.71f, 0.71f}},
    {43,  "Tc", Technetium,    7,  5,  TransitionMetals,     98,  {0.25f, 0.62f, 0.62f}},
    {44,  "Ru", Ruthenium,     8,  5,  TransitionMetals,     102, {0.17f, 0.56f, 0.56f}},
    {45,  "Rh", Rhodium,       9,  5,  TransitionMetals,     103, {0.09f, 0.49f, 0.55f}},
    {46,  "Pd", Palladium,     10, 5,  TransitionMetals,     106, {0.05f, 0.42f, 0.52f}},
    {47,  "Ag", Silver,        11, 5,  TransitionMetals,     107, {0.75f, 0.75f, 0.75f}},
    {48,  "Cd", Cadmium,       12, 5,  TransitionMetals,     114, {1, 0.85f, 0.58f}},
    {49,  "In", Indium,        13, 5,  PostTransitionMetals, 115, {0.65f, 0.46f, 0.45f}},
    {50,  "Sn", Tin,           14, 5,  PostTransitionMetals, 120, {0.4f, 0.5f, 0.5f}},
    {51,  "Sb", Antimony,      15, 5,  Metalloids,           121, {0.62f, 0.4f, 0.7f}},
    {52,  "Te", Tellurium,     16, 5,  Metalloids,           130, {0.82f, 0.48f, 0.12f}},
    {53,  "I",  Iodine,        17, 5,  OtherNonMetals,       127, {0.58f, 0.07f, 0.57f}},
    {54,  "Xe", Xenon,         18, 5,  NobleGases,           132, {0.28f, 0.62f, 0.69f}},
    {55,  "Cs", Caesium,       1,  6,  AlkaliMetals,         133, {0.34f, 0.12f, 0.55f}},
    {56,  "Ba", Barium,        2,  6,  AlkalineEarthMetals,  138, {0.34f, 0.12f, 0.55f}},
    {57,  "La", Lanthanum,     0,  6,  Lanthanoids,          139, {0.46f, 0.84f, 0.99f}},
    {58,  "Ce", Cerium,        0,  6,  Lanthanoids,          140, {1, 1, 0.79f}},
    {59,  "Pr", Praseodymium,  0,  6,  Lanthanoids,          141, {0.85f, 1, 0.79f}},
    {60,  "Nd", Neodymium,     0,  6,  Lanthanoids,          142, {0.78f, 1, 0.79f}},
    {61,  "Pm", Promethium,    0,  6,  Lanthanoids,          145, {0.65f, 1, 0.78f}},
    {62,  "Sm", Samarium,      0,  6,  Lanthanoids,          152, {0.58f, 1, 0.78f}},
    {63,  "Eu", Europium,      0,  6,  Lanthanoids,          153, {0.41f, 1, 0.78f}},
    {64,  "Gd", Gadolinium,    0,  6,  Lanthanoids,          158, {0.32f, 1, 0.78f}},
    {65,  "Tb", Terbium,       0,  6,  Lanthanoids,          159, {0.25f, 1, 0.78f}},
    {66,  "Dy", Dysprosium,    0,  6,  Lanthanoids,          164, {0.21f, 1, 0.78f}},
    {67,  "Ho", Holmium,       0,  6,  Lanthanoids,          165, {0.16f, 0.99f, 0.62f}},
    {68,  "Er", Erbium,        0,  6,  Lanthanoids,          166, {0.15f, 0.89f, 0.48f}},
    {69,  "Tm", Thulium,       0,  6,  Lanthanoids,          169, {0.13f, 0.82f, 0.35f}},
    {70,  "Yb", Ytterbium,     0,  6,  Lanthanoids,          174, {0.11f, 0.74f, 0.25f}},
    {71,  "Lu", Lutetium,      3,  6,  Lanthanoids,          175, {0.09f, 0.66f, 0.18f}},
    {72,  "Hf", Hafnium,       4,  6,  TransitionMetals,     180, {0.33f, 0.76f, 0.99f}},
    {73,  "Ta", Tantalum,      5,  6,  TransitionMetals,     181, {0.32f, 0.66f, 0.99f}},
    {74,  "W",  Tungsten,      6,  6,  TransitionMetals,     184, {0.16f, 0.58f, 0.83f}},
    {75,  "Re", Rhenium,       7,  6,  TransitionMetals,     187, {0.16f, 0.49f, 0.66f}},
    {76,  "Os", Osmium,        8,  6,  TransitionMetals,     192, {0.16f, 0.4f, 0.58f}},
    {77,  "Ir", Iridium,       9,  6,  TransitionMetals,     193, {0.11f, 0.33f, 0.52f}},
    {78,  "Pt", Platinum,      10, 6,  TransitionMetals,     195, {0.82f, 0.82f, 0.87f}},
    {79,  "Au", Gold,          11, 6,  TransitionMetals,     197, {1, 0.81f, 0.24f}},
    {80,  "Hg", Mercury,       12, 6,  TransitionMetals,     202, {0.72f, 0.72f, 0.81f}},
    {81,  "Tl", Thallium,      13, 6,  PostTransitionMetals, 205, {0.64f, 0.33f, 0.31f}},
    {82,  "Pb", Lead,          14, 6,  PostTransitionMetals, 208, {0.34f, 0.35f, 0.38f}},
    {83,  "Bi", Bismuth,       15, 6,  PostTransitionMetals, 209, {0.62f, 0.33f, 0.7f}},
    {84,  "Po", Polonium,      16, 6,  PostTransitionMetals, 209, {0.66f, 0.36f, 0.08f}},
    {85,  "At", Astatine,      17, 6,  Metalloids,           210, {0.45f, 0.31f, 0.27f}},
    {86,  "Rn", Radon,         18, 6,  NobleGases,           222, {0.27f, 0.51f, 0.58f}},
    {87,  "Fr", Francium,      1,  7,  AlkaliMetals,         223, {0.25f, 0.03f, 0.39f}},
    {88,  "Ra", Radium,        2,  7,  AlkalineEarthMetals,  226, {0.06f, 0.49f, 0.07f}},
    {89,  "Ac", Actinium,      0,  7,  Actinoids,            227, {0.45f, 0.68f, 0.97f}},
    {90,  "Th", Thorium,       0,  7,  Actinoids,            232, {0.13f, 0.73f, 0.99f}},
    {91,  "Pa", Protactinium,  0,  7,  Actinoids,            231, {0.11f, 0.64f, 0.99f}},
    {92,  "U",  Uranium,       0,  7,  Actinoids,            238, {0.1f, 0.57f, 0.98f}},
    {93,  "Np", Neptunium,     0,  7,  Actinoids,            237, {0.09f, 0.52f, 0.98f}},
    {94,  "Pu", Plutonium,     0,  7,  Actinoids,            244, {0.07f, 0.44f, 0.98f}},
    {95,  "Am", Americium,     0,  7,  Actinoids,            243, {0.34f, 0.38f, 0.93f}},
    {96,  "Cm", Curium,        0,  7,  Actinoids,            247, {0.47f, 0.38f, 0.88f}},
    {97,  "Bk", Berkelium,     0,  7,  Actinoids,            247, {0.54f, 0.33f, 0.88f}},
    {98,  "Cf", Californium,   0,  7,  Actinoids,            251, {0.63f, 0.24f, 0.82f}},
    {99,  "Es", Einsteinium,   0,  7,  Actinoids,            252, {0.69f, 0.18f, 0.82f}},
    {100, "Fm", Fermium,       0,  7,  Actinoids,            257, {0.69f, 0.16f, 0.72f}},
    {101, "Md", Mendelevium,   0,  7,  Actinoids,            258, {0.69f, 0.11f, 0.64f}},
    {102, "No", Nobelium,      0,  7,  Actinoids,            259, {0.73f, 0.1f, 0.53f}},
    {103, "Lr", Lawrencium,    3,  7,  Actinoids,            266, {0.77f, 0.06f, 0.4f}},
    {104, "Rf", Rutherfordium, 4,  7,  TransitionMetals,     267, {0.79f, 0.05f, 0.35f}},
    {105, "Db", Dubnium,       5,  7,  TransitionMetals,     268, {0.81f, 0.05f, 0.32f}},
    {106, "Sg", Seaborgium,    6,  7,  TransitionMetals,     271, {0.84f, 0.05f, 0.28f}},
    {107, "Bh", Bohrium,       7,  7,  TransitionMetals,     270, {0.87f, 0.05f, 0.24f}},
    {108, "Hs", Hassium,       8,  7,  TransitionMetals,     269, {0.89f, 0.05f, 0.2f}},
    {109, "Mt", Meitnerium,    9,  7,  Unknown,              278, {0.91f, 0.05f, 0.18f}},
    {110, "Ds", Darmstadtium,  10, 7,  Unknown,              281, {0.99f, 0.13f, 0.58f}},
    {111, "Rg", Roentgenium,   11, 7,  Unknown,              282, {0.98f, 0.13f, 0.56f}},
    {112, "Cn", Copernicium,   12, 7,  TransitionMetals,     285, {0.98f, 0.12f, 0.55f}},
    {113, "Nh", Nihonium,      13, 7,  Unknown,              286, {0.98f, 0.11f, 0.53f}},
    {114, "Fl", Flerovium,     14, 7,  PostTransitionMetals, 289, {0.97f, 0.1f, 0.51f}},
    {115, "Mc", Moscovium,     15, 7,  Unknown,              289, {0.97f, 0.09f, 0.5f}},
    {116, "Lv", Livermorium,   16, 7,  Unknown,              293, {0.96f, 0.09f, 0.48f}},
    {117, "Ts", Tennessine,    17, 7,  Unknown,              294, {0.96f, 0.08f, 0.47f}},
    {118, "Og", Oganesson,     18, 7,  Unknown,              294, {0.96f, 0.07f, 0.45f}},
};

// The rows carry no atomic number, only a trailing comment that the compiler ignores, so a row
// left out would shift the figures of all the elements after it. Values are matched to fields by
// position as well. Helium's 2 in the second column means 0.000002 on its mass of 4.002602.
// Temperatures are in kelvins, and melting need not come below boiling: arsenic has 1090 and 887,
// as it sublimes at ordinary pressure. An abundance is a plain number or, in braces, a number with
// a modifier, as for technetium's approximate 3e-8.
constexpr PhysicalData kaPhysicalData[] = {
  // mass          ±   density    melts     boils   heat    elneg abundance
    {1.008,        0,  8.988e-5,  14.01,    20.28,  14.304, 2.2,  1400},                    // 1 H
    {4.002602,     2,  0.0001785, 0.956,    4.22,   5.193,  0,    0.008},                   // 2 He
    {6.94,         0,  0.534,     453.69,   1560,   3.582,  0.98, 20},                      // 3 Li
    {9.0121831,    5,  1.85,      1560,     2742,   1.825,  1.57, 2.8},                     // 4 Be
    {10.81,        0,  2.34,      2349,     4200,   1.026,  2.04, 10},                      // 5 B
    {12.011,       0,  2.267,     3800,     4300,   0.709,  2.55, 200},                     // 6 C
    {14.007,       0,  0.0012506, 63.15,    77.36,  1.04,   3.04, 19},                      // 7 N
    {15.999,       0,  0.001429,  54.36,    90.2,   0.918,  3.44, 461000},                  // 8 O
    {18.998403163, 6,  0.001696,  53.53,    85.03,  0.824,  3.98, 585},                     // 9 F
    {20.1797,      6,  0.0008999, 24.56,    27.07,  1.03,   NaN,  0.005},                   // 10 Ne
    {22.98976928,  2,  0.971,     370.87,   1156,   1.228,  0.93, 23600},                   // 11 Na
    {24.3059,      0,  1.738,     923,      1363,   1.023,  1.31, 23300},                   // 12 Mg
    {26.9815385,   7,  2.698,     933.47,   2792,   0.897,  1.61, 82300},                   // 13 Al
    {28.085,       0,  2.3296,    1687,     3538,   0.705,  1.9,  282000},                  // 14 Si
    {30.973761998, 5,  1.82,      317.3,    550,    0.769,  2.19, 1050},                    // 15 P
    {32.06,        0,  2.067,     388.36,   717.87, 0.71,   2.58, 350},                     // 16 S
    {35.45,        0,  0.003214,  171.6,    239.11, 0.479,  3.16, 145},                     // 17 Cl
    {39.948,       1,  0.0017837, 83.8,     87.3,   0.52,   NaN,  3.5},                     // 18 Ar
    {39.0983,      1,  0.862,     336.53,   1032,   0.757,  0.82, 20900},                   // 19 K
    {40.078,       4,  1.54,      1115,     1757,   0.647,  1,    41500},                   // 20 Ca
    {44.955908,    5,  2.989,     1814,     3109,   0.568,  1.36, 22},                      // 21 Sc
    {47.867,       1,  4.54,      1941,     3560,   0.523,  1.54, 5650},                    // 22 Ti
    {50.9415,      1,  6.11,      2183,     3680,   0.489,  1.63, 120},                     // 23 V
    {51.9961,      6,  7.15,      2180,     2944,   0.449,  1.66, 102},                     // 24 Cr
    {54.938044,    3,  7.21,      1519,     2334,   0.479,  1.55, 950},                     // 25 Mn
    {55.845,       2,  7.874,     1811,     3134,   0.449,  1.83, 56300},                   // 26 Fe
    {58.933194,    4,  8.86,      1768,     3200,   0.421,  1.88, 25},                      // 27 Co
    {58.6934,      4,  8.912,     1728,     3186,   0.444,  1.91, 84},                      // 28 Ni
    {63.546,       3,  8.96,      1357.77,  2835,   0.385,  1.9,  60},                      // 29 Cu
    {65.38,        2,  7.134,     692.88,   1180,   0.388,  1.65, 70},                      // 30 Zn
    {69.723,       1,  5.907,     302.9146, 2477,   0.371,  1.81, 19},                      // 31 Ga
    {72.63,        8,  5.323,     1211.4,   3106,   0.32,   2.01, 1.5},                     // 32 Ge
    {74.921595,    6,  5.776,     1090,     887,    0.329,  2.18, 1.8},                     // 33 As
    {78.971,       8,  4.809,     453,      958,    0.321,  2.55, 0.05},                    // 34 Se
    {79.9049,      0,  3.122,     265.8,    332,    0.474,  2.96, 2.4},                     // 35 Br
    {83.798,       2,  0.003733,  115.79,   119.93, 0.248,  3,    1e-4},                    // 36 Kr
    {85.4678,      3,  1.532,     312.46,   961,    0.363,  0.82, 90},                      // 37 Rb
    {87.62,        1,  2.64,      1050,     1655,   0.301,  0.95, 370},                     // 38 Sr
    {88.90584,     2,  4.469,     1799,     3609,   0.298,  1.22, 33},                      // 39 Y
    {91.224,       2,  6.506,     2128,     4682,   0.278,  1.33, 165},                     // 40 Zr
    {92.90637,     2,  8.57,      2750,     5017,   0.265,  1.6,  20},                      // 41 Nb
    {95.95,        1,  10.22,     2896,     4912,   0.251,  2.16, 1.2},                     // 42 Mo
    {98,           0,  11.5,      2430,     4538,   NaN,    1.9,  {3e-8, Approximately}},   // 43 Tc
    {101.07,       2,  12.37,     2607,     4423,   0.238,  2.2,  0.001},                   // 44 Ru
    {102.9055,     2,  12.41,     2237,     3968,   0.243,  2.28, 0.001},                   // 45 Rh
    {106.42,       1,  12.02,     1828.05,  3236,   0.244,  2.2,  0.015},                   // 46 Pd
    {107.8682,     2,  10.501,    1234.93,  2435,   0.235,  1.93, 0.075},                   // 47 Ag
    {112.414,      4,  8.69,      594.22,   1040,   0.232,  1.69, 0.15},                    // 48 Cd
    {114.818,      1,  7.31,      429.75,   2345,   0.233,  1.78, 0.25},                    // 49 In
    {118.71,       7,  7.287,     505.08,   2875,   0.228,  1.96, 2.3},                     // 50 Sn
    {121.76,       1,  6.685,     903.78,   1860,   0.207,  2.05, 0.2},                     // 51 Sb
    {127.6,        3,  6.232,     722.66,   1261,   0.202,  2.1,  0.001},                   // 52 Te
    {126.90447,    3,  4.93,      386.85,   457.4,  0.214,  2.66, 0.45},                    // 53 I
    {131.293,      6,  0.005887,  161.4,    165.03, 0.158,  2.6,  3e-5},                    // 54 Xe
    {132.90545196, 6,  1.873,     301.59,   944,    0.242,  0.79, 3},                       // 55 Cs
    {137.327,      7,  3.51,      1000,     2170,   0.204,  0.89, 425},                     // 56 Ba
    {138.90547,    7,  6.145,     1193,     3737,   0.195,  1.1,  39},                      // 57 La
    {140.116,      1,  6.77,      1068,     3716,   0.192,  1.12, 66.5},                    // 58 Ce
    {140.90766,    2,  6.773,     1208,     3793,   0.193,  1.13, 9.2},                     // 59 Pr
    {144.242,      3,  7.007,     1297,     3347,   0.19,   1.14, 41.5},                    // 60 Nd
    {145,          0,  7.26,      1315,     3273,   NaN,    1.13, 2e-19},                   // 61 Pm
    {150.36,       2,  7.52,      1345,     2067,   0.197,  1.17, 7.05},                    // 62 Sm
    {151.964,      1,  5.243,     1099,     1802,   0.182,  1.2,  2},                       // 63 Eu
    {157.25,       3,  7.895,     1585,     3546,   0.236,  1.2,  6.2},                     // 64 Gd
    {158.92535,    2,  8.229,     1629,     3503,   0.182,  1.1,  1.2},                     // 65 Tb
    {162.5,        1,  8.55,      1680,     2840,   0.17,   1.22, 5.2},                     // 66 Dy
    {164.93033,    2,  8.795,     1734,     2993,   0.165,  1.23, 1.3},                     // 67 Ho
    {167.259,      3,  9.066,     1802,     3141,   0.168,  1.24, 3.5},                     // 68 Er
    {168.93422,    2,  9.321,     1818,     2223,   0.16,   1.25, 0.52},                    // 69 Tm
    {173.045,      10, 6.965,     1097,     1469,   0.155,  1.1,  3.2},                     // 70 Yb
    {174.9668,     1,  9.84,      1925,     3675,   0.154,  1.27, 0.8},                     // 71 Lu
    {178.49,       2,  13.31,     2506,     4876,   0.144,  1.3,  3},                       // 72 Hf
    {180.94788,    2,  16.654,    3290,     5731,   0.14,   1.5,  2},                       // 73 Ta
    {183.84,       1,  19.25,     3695,     5828,   0.132,  2.36, 1.25},                    // 74 W
    {186.207,      1,  21.02,     3459,     5869,   0.137,  1.9,  7e-4},                    // 75 Re
    {190.23,       3,  22.59,     3306,     5285,   0.13,   2.2,  0.0015},                  // 76 Os
    {192.217,      3,  22.56,     2719,     4701,   0.131,  2.2,  0.001},                   // 77 Ir
    {195.084,      9,  21.46,     2041.4,   4098,   0.133,  2.28, 0.005},                   // 78 Pt
    {196.966569,   5,  19.282,    1337.33,  3129,   0.129,  2.54, 0.004},                   // 79 Au
    {200.592,      3,  13.5336,   234.43,   629.88, 0.14,   2,    0.085},                   // 80 Hg
    {204.389,      0,  11.85,     577,      1746,   0.129,  1.62, 0.85},                    // 81 Tl
    {207.2,        1,  11.342,    600.61,   2022,   0.129,  1.87, 14},                      // 82 Pb
    {208.9804,     1,  9.807,     544.7,    1837,   0.122,  2.02, 0.0085},                  // 83 Bi
    {209,          0,  9.32,      527,      1235,   NaN,    2,    2e-10},                   // 84 Po
    {210,          0,  6.35,      575,      610,    NaN,    2.2,  3e-20},                   // 85 At
    {222,          0,  0.00973,   202,      211.3,  0.094,  2.2,  4e-13},                   // 86 Rn
    {223,          0,  1.87,      300,      950,    NaN,    0.7,  {1e-17, Approximately}},  // 87 Fr
    {226,          0,  5.5,       973,      2010,   0.12,   0.9,  9e-7},                    // 88 Ra
    {227,          0,  10.07,     1323,     3471,   0.12,   1.1,  5.5e-10},                 // 89 Ac
    {232.0377,     4,  11.72,     2115,     5061,   0.113,  1.3,  9.6},                     // 90 Th
    {231.03588,    2,  15.37,     1841,     4300,   NaN,    1.5,  1.4e-6},                  // 91 Pa
    {238.02891,    3,  18.95,     1405.3,   4404,   0.116,  1.38, 2.7},                     // 92 U
    {237,          0,  20.45,     917,      4273,   NaN,    1.36, {3e-11, LessThan}},       // 93 Np
    {244,          0,  19.84,     912.5,    3501,   NaN,    1.28, {3e-10, LessThan}},       // 94 Pu
    {243,          0,  13.69,     1449,     2880,   NaN,    1.13, 0},                       // 95 Am
    {247,          0,  13.51,     1613,     3383,   NaN,    1.28, 0},                       // 96 Cm
    {247,          0,  14.79,     1259,     2900,   NaN,    1.3,  0},                       // 97 Bk
    {251,          0,  15.1,      1173,     1743,   NaN,    1.3,  0},                       // 98 Cf
    {252,          0,  8.84,      1133,     1269,   NaN,    1.3,  0},                       // 99 Es
    {257,          0,  9.7,       1125,     NaN,    NaN,    1.3,  0},                       // 100 Fm
    {258,          0,  10.3,      1100,     NaN,    NaN,    1.3,  0},                       // 101 Md
    {259,          0,  9.9,       1100,     NaN,    NaN,    1.3,  0},                       // 102 No
    {266,          0,  14.4,      1900,     NaN,    NaN,    1.3,  0},                       // 103 Lr
    {267,          0,  23.2,      2400,     5800,   NaN,    NaN,  0},                       // 104 Rf
    {268,          0,  29.3,      NaN,      NaN,    NaN,    NaN,  0},                       // 105 Db
    {269,          0,  35,        NaN,      NaN,    NaN,    NaN,  0},                       // 106 Sg
    {270,          0,  37.1,      NaN,      NaN,    NaN,    NaN,  0},                       // 107 Bh
    {269,          0,  40.7,      NaN,      NaN,    NaN,    NaN,  0},                       // 108 Hs
    {278,          0,  37.4,      NaN,      NaN,    NaN,    NaN,  0},                       // 109 Mt
    {281,          0,  34.8,      NaN,      NaN,    NaN,    NaN,  0},                       // 110 Ds
    {282,          0,  28.7,      NaN,      NaN,    NaN,    NaN,  0},                       // 111 Rg
    {285,          0,  23.7,      NaN,      357,    NaN,    NaN,  0},                       // 112 Cn
    {286,          0,  16,        700,      1400,   NaN,    NaN,  0},                       // 113 Nh
    {289,          0,  14,        340,      420,    NaN,    NaN,  0},                       // 114 Fl
    {289,          0,  13.5,      700,      1400,   NaN,    NaN,  0},                       // 115 Mc
    {293,          0,  12.9,      709,      1085,   NaN,    NaN,  0},                       // 116 Lv
    {294,          0,  7.2,       723,      883,    NaN,    NaN,  0},                       // 117 Ts
    {294,          0,  5,         258,      263,    NaN,    NaN,  0},                       // 118 Og
};
// clang-format on

}  // namespace

// The view refers to a constant with static storage, so it stays valid for the whole run and
// callers may keep it. Its length comes from the array, so it follows the number of rows. Indexes
// start at 0: carbon, number 6, is at index 5. The mass number in a row cannot be worked out by
// rounding the atomic mass from the other table: silver has 107 beside a mass of 107.8682. Group 0
// marks the lanthanoids and actinoids that are given no group, from lanthanum to ytterbium and
// from actinium to nobelium.
std::span<const ElementIdentity> ElementData::identities() { return kaIdentities; }

// Pair this with identities() by index, as a row here does not say which element it describes.
// Missing figures come through as NaN, but an abundance of 0, as from americium onwards, is an
// ordinary number and passes a test for NaN.
std::span<const PhysicalData> ElementData::physicalData() { return kaPhysicalData; }

}  // namespace Zorvane
