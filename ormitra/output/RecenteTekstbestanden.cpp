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

std::string RecenteTekstSleutel(const std::string& StartDirectory) {
  // Every folder of the start path is one key level; no empty first level.
  std::string pad = StartDirectory;
  while (!pad.empty() && (pad.front() == '/' || pad.front() == '\\')) pad.erase(pad.begin());
  while (!pad.empty() && (pad.back() == '/' || pad.back() == '\\')) pad.pop_back();
  for (char& c : pad)
    if (c == '\\') c = '/';
  return (pad.empty() ? std::string() : pad + "/") + "VelstoTEXTEDIT.INI/MRU";
}

void TRecenteTekstbestanden::Laden() {
  const platform::Register& reg = platform::Instellingen();
  const std::string sleutel = RecenteTekstSleutel(MainForm.StartDirectory);
  for (int i = 0; i <= MaxIndex; ++i) {
    try {
      lijst_[i] = reg.LezenTekst(sleutel, std::to_string(i), "");
    } catch (const platform::RegisterFout&) {
      lijst_[i].clear();  // a value of another type holds no file name
    }
  }
}

void TRecenteTekstbestanden::Opslaan() const {
  try {
    platform::Register& reg = platform::Instellingen();
    const std::string sleutel = RecenteTekstSleutel(MainForm.StartDirectory);
    for (int i = 0; i <= MaxIndex; ++i) reg.SchrijvenTekst(sleutel, std::to_string(i), lijst_[i]);
  } catch (...) {
    // The list holds for this run even when it cannot be kept.
  }
}

void TRecenteTekstbestanden::MRUUpdate(const std::string& AddFileName) {
  std::vector<std::string> l(lijst_.begin(), lijst_.end());
  // The last place is not compared: it drops off anyway.
  for (std::size_t i = 0; i + 1 < l.size();) {
    if (l[i] == AddFileName) l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
  }
  l.resize(MaxIndex);
  l.insert(l.begin(), AddFileName);
  std::copy(l.begin(), l.end(), lijst_.begin());
}

void TRecenteTekstbestanden::Verwijderen(const std::string& naam) {
  for (std::string& e : lijst_)
    if (e == naam) e.clear();
}

std::string TRecenteTekstbestanden::Opschrift(int k) const {
  if (k < 0 || k > MaxIndex || lijst_[k].empty()) return {};
  int teller = 0;
  for (int i = 0; i < k; ++i)
    if (!lijst_[i].empty()) ++teller;
  return std::string("&") + static_cast<char>('a' + teller) + " " + lijst_[k];
}

TRecenteTekstbestanden& RecenteTekstbestanden() {
  static TRecenteTekstbestanden* lijst = [] {
    auto* l = new TRecenteTekstbestanden;
    l->Laden();
    return l;
  }();
  return *lijst;
}

void MRUOpenChild(QMdiArea* Frame, int k) {
  if (k < 0 || k > TRecenteTekstbestanden::MaxIndex) return;
  const std::string naam = RecenteTekstbestanden().Lijst()[k];
  if (naam.empty()) return;
  if (!QFileInfo(QString::fromStdString(naam)).isFile()) {
    TonenMelding(ResourceLocalizer::GetString(171), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    return;
  }
  TEditForm* v = TonenInEditor(Frame, naam, static_cast<int>(std::nearbyint(10 * platform::qt::SchaalFactor())));
  v->MRUDisplay();
  // A text file gets no figures: the tool panel keeps its first row.
  if (auto* rij = v->SpeedBar->findChild<QWidget*>("SpeedBarRij2")) rij->hide();
}

}  // namespace ormitra
