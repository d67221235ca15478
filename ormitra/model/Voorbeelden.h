#pragma once
// The built-in example projects. Six are built here and written into the
// current folder (the example chooser makes the examples folder current
// first); the earthquake example is a project file that ships with the
// program and is only read.

#include <string>
#include <string_view>

namespace ormitra {

inline constexpr std::string_view VoorbeeldAardbevingNaam = "ExampleEarthquake.ormjob";

// Set by an example whose project file could not be written (the writer has
// told the user why); cleared by one that was written.
inline bool VoorbeeldNietGeschreven = false;

void VoorbeeldEenvoudig();
void VoorbeeldEenvoudigTriLineair();
void VoorbeeldOnderwaterbeton();
void VoorbeeldCulmann();
// Also writes "ExampleSimple.ormjob", which it starts from.
void VoorbeeldDiepwand();
void VoorbeeldAFDA();
// Reads the shipped earthquake example: the shipped file is first copied
// into the current folder (as the other examples are written there), then
// read from there. Fout is the reader's failure flag.
void VoorbeeldAardbeving(bool& Fout);

// All seven examples into the current folder, one after the other as the
// chooser makes them; Fout is the earthquake example's failure flag.
void MakenAlleVoorbeelden(bool& Fout);

// The folder of the shipped example files: "share/ormitra/voorbeelden" beside
// the installed program, else the source tree's resources/voorbeelden.
std::string GeleverdeVoorbeeldenMap();

// The data of the shipped earthquake example, set into the problem data
// (its file in resources/voorbeelden was written from this with the writer).
void VullenAardbevingsvoorbeeld();

}  // namespace ormitra
