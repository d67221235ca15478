#pragma once
// The soil layer window as the windows that show what follows from its
// tables read it (the spring characteristic, the computed coefficients):
// the table and phase tabs of each side, the side each of them was opened
// for and the layer counts as the window holds them. Installed by the soil
// window while it is open.

#include <QWidget>

namespace ormitra {

class TStringGrid;
class TTabSet;

class TGrondTabelBron {
 public:
  virtual ~TGrondTabelBron() = default;
  virtual TStringGrid* Tabel(bool Links) const = 0;
  virtual TTabSet* FaseTabs(bool Links) const = 0;
  // False with one phase or the same soil in all phases: the tables then
  // show phase 1.
  virtual bool FaseTabsZichtbaar() const = 0;
  // The phase the side's table shows (1-based).
  virtual int Fase(bool Links) const = 0;
  // The side's layer count of phase Fase as the window holds it (the rows
  // of the table when it shows that phase).
  virtual int AantalLagen(bool Links, int Fase) const = 0;
  // The side the spring characteristic and the coefficient table were last
  // asked for.
  virtual bool VeerZijdeLinks() const = 0;
  virtual bool LabdasZijdeLinks() const = 0;
};
void RegistrerenGrondTabelBron(QWidget* Venster, TGrondTabelBron* Bron);
// The open soil window; null when it is not open.
TGrondTabelBron* GrondTabelBron();

}  // namespace ormitra
