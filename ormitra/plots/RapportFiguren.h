#pragma once
// The figures the report viewer puts into its text: the plot windows open
// off screen, one phase at a time, and their plot widgets render
// themselves.

namespace ormitra::plots {

// Registers the makers of the geometry, force, pressure and stiffness
// figures in the window directory's figure registry.
void RegistrerenRapportFiguren();

}  // namespace ormitra::plots
