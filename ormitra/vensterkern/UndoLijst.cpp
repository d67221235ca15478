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

TUndoRedoStringGrid& TUndoLijst::NieuweStap(TSet& s) {
  s.Positie += 1;
  s.Aantal = s.Positie;
  s.Lijst.resize(static_cast<std::size_t>(s.Positie));
  s.Blokken.resize(static_cast<std::size_t>(s.Positie));
  s.Blokken.back().clear();
  return s.Lijst.back();
}

bool TUndoLijst::Opnemen(int Tab, int ACol, int ARow, const std::string& Waarde) {
  TSet& s = SetRef(Tab);
  if (Waarde.empty() || s.Bezig) {
    s.Typend = false;
    return false;
  }
  s.Typend = true;
  s.TypendCol = ACol;
  s.TypendRow = ARow;
  s.Wachtend = true;
  s.WachtendTekst = Waarde;
  return true;
}

void TUndoLijst::NieuweTekst(int Tab, int ACol, int ARow, const std::string& Waarde) {
  TSet& s = SetRef(Tab);
  if (!s.Typend || s.TypendCol != ACol || s.TypendRow != ARow) return;
  if (s.Wachtend) {
    if (Waarde == s.WachtendTekst) return;
    s.Wachtend = false;
    TUndoRedoStringGrid& e = NieuweStap(s);
    e.ACol = ACol;
    e.ARow = ARow;
    e.ValueUndo = s.WachtendTekst;
    s.Lijst.push_back(TUndoRedoStringGrid{0, 0, {}, Waarde});
    return;
  }
  const std::size_t p = static_cast<std::size_t>(s.Positie);
  if (Waarde == s.Lijst[p - 1].ValueUndo) {
    // Typed back to what the cell held (or the edit abandoned): the step
    // changes nothing, so it goes, and the cell waits for its first change
    // again.
    s.Positie -= 1;
    s.Aantal = s.Positie;
    s.Lijst.resize(s.Positie == 0 ? 0 : p);
    if (s.Positie > 0) {
      TUndoRedoStringGrid& e = s.Lijst.back();
      e.ACol = 0;
      e.ARow = 0;
      e.ValueUndo.clear();
    }
    s.Blokken.resize(static_cast<std::size_t>(s.Positie));
    s.Wachtend = true;
    s.WachtendTekst = Waarde;
    return;
  }
  s.Lijst.resize(p + 1);
  s.Lijst[p].ValueRedo = Waarde;
}

bool TUndoLijst::OpnemenBlok(int Tab, const std::vector<TCelWijziging>& Cellen) {
  TSet& s = SetRef(Tab);
  s.Typend = false;
  s.Wachtend = false;
  if (Cellen.empty() || s.Bezig) return false;
  // The first cell also fills the elements as a typed step would, so the
  // layout of the log stays the same for every step.
  TUndoRedoStringGrid& e = NieuweStap(s);
  e.ACol = Cellen.front().ACol;
  e.ARow = Cellen.front().ARow;
  e.ValueUndo = Cellen.front().Oud;
  s.Blokken.back() = Cellen;
  s.Lijst.push_back(TUndoRedoStringGrid{0, 0, {}, Cellen.front().Nieuw});
  return true;
}

std::vector<TUndoSchrijven> TUndoLijst::Ongedaan(int Tab) {
  TSet& s = SetRef(Tab);
  s.Typend = false;
  s.Wachtend = false;
  s.Positie -= 1;
  if (s.Positie < 0) {
    s.Positie = 0;
    return {};
  }
  const std::size_t p = static_cast<std::size_t>(s.Positie);
  if (p < s.Blokken.size() && !s.Blokken[p].empty()) {
    std::vector<TUndoSchrijven> cellen;
    for (const TCelWijziging& w : s.Blokken[p]) cellen.push_back({w.ACol, w.ARow, w.Oud});
    return cellen;
  }
  const TUndoRedoStringGrid& e = s.Lijst[p];
  return {TUndoSchrijven{e.ACol, e.ARow, e.ValueUndo}};
}

std::vector<TUndoSchrijven> TUndoLijst::Opnieuw(int Tab) {
  TSet& s = SetRef(Tab);
  s.Typend = false;
  s.Wachtend = false;
  s.Positie += 1;
  if (s.Positie > s.Aantal) {
    s.Positie = s.Aantal;
    return {};
  }
  const std::size_t p = static_cast<std::size_t>(s.Positie);
  if (s.Lijst.size() < p + 1) return {};
  if (p - 1 < s.Blokken.size() && !s.Blokken[p - 1].empty()) {
    std::vector<TUndoSchrijven> cellen;
    for (const TCelWijziging& w : s.Blokken[p - 1]) cellen.push_back({w.ACol, w.ARow, w.Nieuw});
    return cellen;
  }
  const TUndoRedoStringGrid& stap = s.Lijst[p - 1];
  return {TUndoSchrijven{stap.ACol, stap.ARow, s.Lijst[p].ValueRedo}};
}

}  // namespace ormitra
