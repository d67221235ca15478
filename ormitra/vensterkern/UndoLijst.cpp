#include "ormitra/vensterkern/UndoLijst.h"

#include <algorithm>

namespace ormitra {

void TUndoLijst::Instellen(int AantalTabs) {
  sets_.assign(static_cast<std::size_t>(std::max(AantalTabs, 1)), TSet{});
}

void TUndoLijst::AanpassenAantal(int AantalTabs) {
  sets_.resize(static_cast<std::size_t>(std::max(AantalTabs, 1)));
}

const TUndoLijst::TSet& TUndoLijst::Set(int Tab) const {
  static const TSet leeg;
  const int t = std::max(Tab, 0);
  return t < AantalTabs() ? sets_[static_cast<std::size_t>(t)] : leeg;
}

// A tab beyond the sets (the phase count grew under the window) gets its
// own set rather than another tab's.
TUndoLijst::TSet& TUndoLijst::SetRef(int Tab) {
  const int t = std::max(Tab, 0);
  if (t >= AantalTabs()) sets_.resize(static_cast<std::size_t>(t) + 1);
  return sets_[static_cast<std::size_t>(t)];
}

bool TUndoLijst::Opnemen(int Tab, int ACol, int ARow, const std::string& Waarde) {
  TSet& s = SetRef(Tab);
  if (Waarde.empty() || s.Bezig) {
    s.Typend = false;
    return false;
  }
  s.Positie += 1;
  s.Aantal = s.Positie;
  s.Lijst.resize(static_cast<std::size_t>(s.Positie));
  TUndoRedoStringGrid& e = s.Lijst.back();
  e.ACol = ACol;
  e.ARow = ARow;
  e.ValueUndo = Waarde;
  s.Lijst.push_back(TUndoRedoStringGrid{0, 0, {}, Waarde});
  s.Typend = true;
  s.TypendCol = ACol;
  s.TypendRow = ARow;
  return true;
}

void TUndoLijst::NieuweTekst(int Tab, int ACol, int ARow, const std::string& Waarde) {
  TSet& s = SetRef(Tab);
  if (!s.Typend || s.TypendCol != ACol || s.TypendRow != ARow) return;
  s.Lijst.resize(static_cast<std::size_t>(s.Positie) + 1);
  s.Lijst[static_cast<std::size_t>(s.Positie)].ValueRedo = Waarde;
}

std::optional<TUndoSchrijven> TUndoLijst::Ongedaan(int Tab) {
  TSet& s = SetRef(Tab);
  s.Typend = false;
  s.Positie -= 1;
  if (s.Positie < 0) {
    s.Positie = 0;
    return std::nullopt;
  }
  const TUndoRedoStringGrid& e = s.Lijst[static_cast<std::size_t>(s.Positie)];
  return TUndoSchrijven{e.ACol, e.ARow, e.ValueUndo};
}

std::optional<TUndoSchrijven> TUndoLijst::Opnieuw(int Tab) {
  TSet& s = SetRef(Tab);
  s.Typend = false;
  s.Positie += 1;
  if (s.Positie > s.Aantal) {
    s.Positie = s.Aantal;
    return std::nullopt;
  }
  const std::size_t p = static_cast<std::size_t>(s.Positie);
  if (s.Lijst.size() < p + 1) return std::nullopt;
  const TUndoRedoStringGrid& stap = s.Lijst[p - 1];
  return TUndoSchrijven{stap.ACol, stap.ARow, s.Lijst[p].ValueRedo};
}

}  // namespace ormitra
