#pragma once
// The plot windows' figures as pictures, for windows in libraries that do
// not link the plots (the report viewer puts them into its text). Each plot
// window registers how its figures are made; the maker opens the window off
// screen at the size asked for, shows one phase at a time and renders its
// plot widgets themselves, so nothing passes through the clipboard and
// nothing covering the window on the screen ends up in a picture.

#include <QImage>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

namespace ormitra {

enum class TFiguurSoort { Geometrie,
                          Krachten,  // moments, shear forces, displacements
                          Drukken,
                          Stijfheid };

class TFiguurMaker {
 public:
  virtual ~TFiguurMaker() = default;
  // Results with (true) or without partial factors, where the window offers
  // the choice.
  virtual void KiezenFactoren(bool Met) = 0;
  // The figures of phase Fase (1-based), in their order; none when the
  // window has no such phase.
  virtual std::vector<QImage> Figuren(int Fase) = 0;
};

// Maat is the outer size of the plot window while it makes the figures; the
// maker closes the window when it goes.
using TFiguurMakerOpener = std::function<std::unique_ptr<TFiguurMaker>(QSize Maat)>;
void RegistrerenFiguurMaker(TFiguurSoort Soort, TFiguurMakerOpener Opener);
// Null when no maker of the kind is registered.
std::unique_ptr<TFiguurMaker> OpenenFiguurMaker(TFiguurSoort Soort, QSize Maat);

}  // namespace ormitra
