#pragma once
// The built-in example projects. Six are built here and written into the
// current folder (the example chooser makes the examples folder current
// first); the earthquake example is a project file that ships with the
// program and is only read.

#include <array>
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

// One built-in example: the project file it writes or reads, a short name
// (for the names of files derived from it), its caption in the example
// chooser, the message that announces it once loaded, and how it is made
// into the current folder. Fout is set where the shipped file could not be
// read; a project file that could not be written sets VoorbeeldNietGeschreven.
struct TVoorbeeld {
  std::string_view Bestandsnaam;
  std::string_view Naam;
  int Lijsttekst;
  int Melding;
  void (*Maken)(bool& Fout);
};
// Every built-in example, in the order the chooser lists them.
extern const std::array<TVoorbeeld, 7> Voorbeelden;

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
