#include "ormitra/vensterkern/GridKlembord.h"

#include <atomic>

#include "ormitra/model/Melding.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

std::atomic<std::uint64_t> volgendeGridId{1};

// Walks Tekst line by line from the top-left cell of the selection and
// calls Cel(c, r, piece) for every piece that lands inside the grid. A line
// ends at a carriage return (a line feed right after it is dropped); text
// after the last carriage return is ignored.
template <class F>
void DoorlopenTekst(const TCelToegang& Grid, std::string_view Tekst, F&& Cel, bool& RegelKlaar) {
  const TGridSelectie sel = Grid.Selection();
  int r = sel.Top;
  auto binnen = [&](int c) { return c >= 0 && c < Grid.ColCount() && r >= 0 && r < Grid.RowCount(); };
  for (;;) {
    const std::size_t cr = Tekst.find('\r');
    if (cr == std::string_view::npos) break;
    std::string_view regel = Tekst.substr(0, cr);
    int c = sel.Left;
    for (std::size_t tab; (tab = regel.find('\t')) != std::string_view::npos; ++c) {
      Cel(c, r, regel.substr(0, tab), binnen(c), false);
      regel.remove_prefix(tab + 1);
    }
    Cel(c, r, regel, binnen(c), true);
    RegelKlaar = true;
    Tekst.remove_prefix(cr + 1);
    if (!Tekst.empty() && Tekst.front() == '\n') Tekst.remove_prefix(1);
    ++r;
  }
}

// Writes Tekst into the grid; cells that take no input are skipped.
void SchrijvenTekst(TCelToegang& Grid, std::string_view Tekst) {
  bool regel = false;
  DoorlopenTekst(
      Grid, Tekst,
      [&](int c, int r, std::string_view stuk, bool binnen, bool) {
        if (binnen && Grid.Bewerkbaar(c, r)) Grid.Cells(c, r, std::string(stuk));
      },
      regel);
}

// The texts a paste of Tekst would overwrite, in the same layout.
std::string VerzamelenUndoTekst(const TCelToegang& Grid, std::string_view Tekst) {
  std::string undo;
  bool regel = false;
  DoorlopenTekst(
      Grid, Tekst,
      [&](int c, int r, std::string_view, bool binnen, bool laatste) {
        if (binnen) {
          undo += Grid.Cells(c, r);
          if (!laatste) undo += '\t';
        }
        if (laatste) undo += "\r\n";
      },
      regel);
  return undo;
}

}  // namespace

TCelToegang::TCelToegang() : gridId_(volgendeGridId++) {}

void KopierenGridNaarKlembord(const TCelToegang& Grid) {
  const TGridSelectie sel = Grid.Selection();
  std::string tekst;
  for (int r = sel.Top; r <= sel.Bottom; ++r) {
    for (int c = sel.Left; c <= sel.Right; ++c) {
      tekst += Grid.Cells(c, r);
      if (c < sel.Right) tekst += '\t';
    }
    tekst += "\r\n";
  }
  platform::Haak().KlembordSchrijven(tekst);
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
}

bool PlakkenKlembordInGrid(TCelToegang& Grid, std::string& UndoTekst) {
  const std::string tekst = platform::Haak().KlembordLezen();
  // Nothing to write: the saved texts of the last paste stay usable.
  const bool schrijft = tekst.find('\r') != std::string::npos;
  if (schrijft) {
    // All or nothing: a block that would put text into a number cell is
    // refused whole, so no cell silently becomes 0.
    std::optional<std::string> weigering;
    bool regel = false;
    DoorlopenTekst(
        Grid, tekst,
        [&](int c, int r, std::string_view stuk, bool binnen, bool) {
          if (!weigering && binnen && Grid.Bewerkbaar(c, r)) weigering = Grid.Weigering(c, r, std::string(stuk));
        },
        regel);
    if (weigering) {
      platform::Haak().Piepen(platform::PiepSoort::Fout);
      TonenMelding(*weigering, platform::MeldingSoort::Fout, platform::Knop::OK);
      return false;
    }
    UndoTekst = VerzamelenUndoTekst(Grid, tekst);
    SchrijvenTekst(Grid, tekst);
  }
  platform::Haak().Piepen(platform::PiepSoort::Standaard);
  return schrijft;
}

void PlakkenTekstInGrid(TCelToegang& Grid, const std::string& Tekst) {
  SchrijvenTekst(Grid, Tekst);
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
}

bool PlakkenMetUndo(TCelToegang& Grid) {
  if (!PlakkenKlembordInGrid(Grid, UndoTekstGrid)) return false;
  UndoTekstGridBron = Grid.GridId();
  return true;
}

bool TerugzettenPlakken(TCelToegang& Grid) {
  if (UndoTekstGrid.empty() || UndoTekstGridBron != Grid.GridId()) return false;
  PlakkenTekstInGrid(Grid, UndoTekstGrid);
  return true;
}

}  // namespace ormitra
