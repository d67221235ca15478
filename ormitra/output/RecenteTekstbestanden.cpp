#include "ormitra/output/RecenteTekstbestanden.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <cmath>
#include <vector>

#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/output/EditForm.h"
#include "platform/Register.h"
#include "platform/qt/MeldingDialoog.h"

namespace ormitra {

std::string RecenteSleutel(const std::string& StartDirectory, const char* Bestand, const char* Subsleutel) {
  // Every folder of the start path is one key level; no empty first level.
  std::string pad = StartDirectory;
  while (!pad.empty() && (pad.front() == '/' || pad.front() == '\\')) pad.erase(pad.begin());
  while (!pad.empty() && (pad.back() == '/' || pad.back() == '\\')) pad.pop_back();
  for (char& c : pad)
    if (c == '\\') c = '/';
  return (pad.empty() ? std::string() : pad + "/") + Bestand + "/" + Subsleutel;
}

std::string RecenteTekstSleutel(const std::string& StartDirectory) {
  return RecenteSleutel(StartDirectory, "VelstoTEXTEDIT.INI", "MRU");
}

template <int N>
void TRecenteLijst<N>::Laden() {
  const platform::Register& reg = platform::Instellingen();
  const std::string sleutel = RecenteSleutel(MainForm.StartDirectory, bestand_, subsleutel_);
  for (int i = 0; i <= MaxIndex; ++i) {
    try {
      lijst_[i] = reg.LezenTekst(sleutel, std::to_string(i), "");
    } catch (const platform::RegisterFout&) {
      lijst_[i].clear();  // a value of another type holds no file name
    }
  }
}

template <int N>
void TRecenteLijst<N>::Opslaan() const {
  try {
    platform::Register& reg = platform::Instellingen();
    const std::string sleutel = RecenteSleutel(MainForm.StartDirectory, bestand_, subsleutel_);
    for (int i = 0; i <= MaxIndex; ++i) reg.SchrijvenTekst(sleutel, std::to_string(i), lijst_[i]);
  } catch (...) {
    // The list holds for this run even when it cannot be kept.
  }
}

template <int N>
void TRecenteLijst<N>::MRUUpdate(const std::string& AddFileName) {
  std::vector<std::string> l(lijst_.begin(), lijst_.end());
  // The last place is not compared: it drops off anyway.
  for (std::size_t i = 0; i + 1 < l.size();) {
    if (l[i] == AddFileName)
      l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  l.resize(MaxIndex);
  l.insert(l.begin(), AddFileName);
  std::copy(l.begin(), l.end(), lijst_.begin());
}

template <int N>
void TRecenteLijst<N>::Verwijderen(const std::string& naam) {
  for (std::string& e : lijst_)
    if (e == naam) e.clear();
}

template <int N>
void TRecenteLijst<N>::Schrappen(const std::string& naam) {
  for (int i = 0, verschoven = 0; i <= MaxIndex - verschoven;) {
    if (lijst_[i] != naam) {
      ++i;
      continue;
    }
    for (int j = i; j < MaxIndex; ++j) lijst_[j] = lijst_[j + 1];
    lijst_[MaxIndex].clear();
    ++verschoven;
  }
}

template <int N>
bool TRecenteLijst<N>::Leeg() const {
  for (const std::string& e : lijst_)
    if (!e.empty()) return false;
  return true;
}

template <int N>
std::string TRecenteLijst<N>::Opschrift(int k) const {
  if (k < 0 || k > MaxIndex || lijst_[k].empty()) return {};
  int teller = 0;
  for (int i = 0; i < k; ++i)
    if (!lijst_[i].empty()) ++teller;
  std::string uit = "&";
  uit.append(cijfers_ ? std::to_string(teller + 1) : std::string(1, static_cast<char>('a' + teller))).append(" ");
  for (char c : lijst_[k]) {
    if (c == '&') uit += '&';
    uit += c;
  }
  return uit;
}

template class TRecenteLijst<4>;
template class TRecenteLijst<9>;

namespace {

// A list of the program, read from the settings on first use.
template <class L>
L& GeladenLijst() {
  static L* lijst = [] {
    auto* l = new L;
    l->Laden();
    return l;
  }();
  return *lijst;
}

}  // namespace

TRecenteTekstbestanden& RecenteTekstbestanden() { return GeladenLijst<TRecenteTekstbestanden>(); }

TRecenteProjectbestanden& RecenteProjectbestanden() { return GeladenLijst<TRecenteProjectbestanden>(); }

template <int N>
bool AanbiedenSchrappen(TRecenteLijst<N>& Lijst, const std::string& Naam) {
  const int antwoord = TonenMelding(TekstMet(6311, {Naam}), platform::MeldingSoort::Bevestiging,
                                    platform::Knop::Ja | platform::Knop::Nee);
  if (antwoord != platform::Resultaat::Ja) return false;
  Lijst.Schrappen(Naam);
  Lijst.Opslaan();
  return true;
}
template bool AanbiedenSchrappen(TRecenteLijst<TRecenteTekstbestanden::MaxIndex>&, const std::string&);
template bool AanbiedenSchrappen(TRecenteLijst<TRecenteProjectbestanden::MaxIndex>&, const std::string&);

void MRUOpenChild(QMdiArea* Frame, int k) {
  if (k < 0 || k > TRecenteTekstbestanden::MaxIndex) return;
  const std::string naam = RecenteTekstbestanden().Lijst()[k];
  if (naam.empty()) return;
  if (!QFileInfo(QString::fromStdString(naam)).isFile()) {
    if (AanbiedenSchrappen(RecenteTekstbestanden(), naam) && EditorKoppeling.MRUDisplay) EditorKoppeling.MRUDisplay();
    return;
  }
  TEditForm* v = TonenInEditor(Frame, naam, static_cast<int>(std::nearbyint(10 * platform::qt::SchaalFactor())));
  v->MRUDisplay();
  // A text file gets no figures: the tool panel keeps its first row.
  if (auto* rij = v->SpeedBar->findChild<QWidget*>("SpeedBarRij2")) rij->hide();
}

}  // namespace ormitra
