#include "platform/Rasterklembord.h"

#include <atomic>

#include "platform/Koppeling.h"

namespace platform {

namespace {

std::atomic<std::uint64_t> volgendeGridId{1};

// Walks the rows of Tekst from the top-left cell of the selection and calls
// Cel(c, r, piece, inside the grid, last piece of its row) for every piece.
template <class F>
void DoorlopenTekst(const TCelToegang& Grid, std::string_view Tekst, F&& Cel) {
  const TGridSelectie sel = Grid.Selection();
  int r = sel.Top;
  for (const std::vector<std::string>& regel : LezenKlembordBlok(Tekst)) {
    for (std::size_t i = 0; i < regel.size(); ++i) {
      const int c = sel.Left + static_cast<int>(i);
      const bool binnen = c >= 0 && c < Grid.ColCount() && r >= 0 && r < Grid.RowCount();
      Cel(c, r, regel[i], binnen, i + 1 == regel.size());
    }
    ++r;
  }
}

// Writes Tekst into the grid; cells that take no input are skipped. The
// cells whose text changed, with their texts before and after.
std::vector<TCelWijziging> SchrijvenTekst(TCelToegang& Grid, std::string_view Tekst) {
  std::vector<TCelWijziging> gewijzigd;
  DoorlopenTekst(Grid, Tekst, [&](int c, int r, const std::string& stuk, bool binnen, bool) {
    if (!binnen || !Grid.Bewerkbaar(c, r)) return;
    std::string oud = Grid.Cells(c, r);
    if (oud == stuk) return;
    Grid.Cells(c, r, stuk);
    gewijzigd.push_back({c, r, std::move(oud), stuk});
  });
  return gewijzigd;
}

// The texts a paste of Tekst would overwrite, in the same layout.
std::string VerzamelenUndoTekst(const TCelToegang& Grid, std::string_view Tekst) {
  std::string undo;
  DoorlopenTekst(Grid, Tekst, [&](int c, int r, const std::string&, bool binnen, bool laatste) {
    if (binnen) {
      undo += Grid.Cells(c, r);
      if (!laatste) undo += '\t';
    }
    if (laatste) undo += "\r\n";
  });
  return undo;
}

}  // namespace

TCelToegang::TCelToegang() : gridId_(volgendeGridId++) {}

std::vector<std::vector<std::string>> LezenKlembordBlok(std::string_view Tekst) {
  std::vector<std::vector<std::string>> rijen;
  while (!Tekst.empty()) {
    const std::size_t einde = Tekst.find_first_of("\r\n");
    std::string_view regel = Tekst.substr(0, einde);
    std::vector<std::string>& rij = rijen.emplace_back();
    for (std::size_t tab; (tab = regel.find('\t')) != std::string_view::npos; regel.remove_prefix(tab + 1))
      rij.emplace_back(regel.substr(0, tab));
    rij.emplace_back(regel);
    if (einde == std::string_view::npos) break;
    // CR LF is one line end; a lone CR or LF is one too.
    const std::size_t na = Tekst.compare(einde, 2, "\r\n") == 0 ? einde + 2 : einde + 1;
    Tekst.remove_prefix(na);
  }
  return rijen;
}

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
  Haak().KlembordSchrijven(tekst);
  Haak().Piepen(PiepSoort::Uitroep);
}

bool PlakkenKlembordInGrid(TCelToegang& Grid, std::string& UndoTekst) {
  const std::string tekst = Haak().KlembordLezen();
  // Nothing to write: the saved texts of the last paste stay usable.
  const bool schrijft = !tekst.empty();
  if (schrijft) {
    // All or nothing: a block that would put text into a number cell is
    // refused whole, so no cell silently becomes 0.
    std::optional<std::string> weigering;
    DoorlopenTekst(Grid, tekst, [&](int c, int r, const std::string& stuk, bool binnen, bool) {
      if (!weigering && binnen && Grid.Bewerkbaar(c, r)) weigering = Grid.Weigering(c, r, stuk);
    });
    if (weigering) {
      Haak().Piepen(PiepSoort::Fout);
      Haak().TonenMelding(*weigering, MeldingSoort::Fout, Knop::OK);
      return false;
    }
    UndoTekst = VerzamelenUndoTekst(Grid, tekst);
    const std::vector<TCelWijziging> gewijzigd = SchrijvenTekst(Grid, tekst);
    Haak().Piepen(PiepSoort::Standaard);
    Grid.Geplakt(gewijzigd);
    return true;
  }
  Haak().Piepen(PiepSoort::Standaard);
  return false;
}

void PlakkenTekstInGrid(TCelToegang& Grid, const std::string& Tekst) {
  SchrijvenTekst(Grid, Tekst);
  Haak().Piepen(PiepSoort::Sterretje);
}

}  // namespace platform
