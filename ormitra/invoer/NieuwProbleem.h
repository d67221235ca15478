#pragma once
// The reset to a new problem and the default partial factors.

namespace ormitra {

// Turns the problem data into a new problem with one phase and the default
// settings; refreshes the main window's menus and hides its output-only
// commands. Leaves alone what a new problem inherits from the previous one
// (the calculation kind, the classic/EN 1997 switch, the probabilistic
// settings, the diaphragm-wall options, the layer names, the section
// geometry, the per-pass factor tables and the result store, among others).
void InitialiserenInvoer();

// The problem data as a program just started holds them, then the reset to
// a new problem: where a project is read or an example built over another
// project, nothing the file or the example leaves out (a section, a keyword,
// what a new problem inherits) keeps the value of the project before, and
// the result is the one a fresh program gives. The program's start, New job
// and the file tool's new problem are this one reset.
void InitialiserenAlsBijStart();

// Sets the EN 1997-1 partial factors 0..26 to the recommended values of
// Annex A and the material factors of the diaphragm wall. Factor 27 (steel)
// is left alone.
void InstellenStandaardPartieleFactoren();

// A new problem's stop criteria of the reliability analysis per mechanism
// (1 soil, 2 bending, 3 anchors): the error of the limit state function in %
// and the error of the reliability index.
inline constexpr double NieuweAfbreekfoutFunctie[4] = {0, 2, 1, 1};
inline constexpr double NieuweAfbreekfoutBeta = 0.02;
void InstellenAfbreekcriteria();

}  // namespace ormitra
