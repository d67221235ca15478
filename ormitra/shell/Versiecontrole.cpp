#include "ormitra/shell/Versiecontrole.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>
#include <sstream>

#include "common/Bureaublad.h"
#include "common/Internet.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/shell/ExterneDiensten.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/VelstoNieuweVersie.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"

namespace ormitra {

namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }

// Version numbers are real numbers with a point, whatever the locale.
std::optional<double> LezenGetal(const std::string& s, size_t& eind) {
  std::istringstream in(s);
  in.imbue(std::locale::classic());
  double v = 0.0;
  if (!(in >> v)) return std::nullopt;
  eind = in.eof() ? s.size() : static_cast<size_t>(in.tellg());
  return v;
}

double EigenVersie() {
  size_t eind = 0;
  return LezenGetal(ProgrammaVersie, eind).value_or(0.0);
}

// The fetched version file, read back from disk as the check left it.
std::optional<TVersieBestand> LezenLokaal(const std::string& naam) {
  QFile f(QString::fromStdString(naam));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return LezenVersieBestand(f.readAll().toStdString());
}

void Overnemen(const TVersieBestand& b) {
  VersieInternetNr = b.Versie;
  VersieInformatieRegels = b.Regels;
}

// The version file's path for the automatic check or the menu command
// (which asks with two slashes) in the user's language.
std::string VersieAdres(bool Menu) {
  const char* naam = TaalNummer == 1 ? "VelstoVersieNed.txt" : "VelstoVersie.txt";
  return WebsiteAdres((Menu ? "//" : "/") + std::string(naam));
}

void Waarschuwing(const std::string& t) {
  TonenMelding(t, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
}

}  // namespace

std::optional<TVersieBestand> LezenVersieBestand(const std::string& Inhoud) {
  std::string tekst = Inhoud;
  // Leading blanks and line ends before the number are skipped, as a read
  // of the first token does.
  const size_t begin = tekst.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::nullopt;
  tekst.erase(0, begin);
  size_t eind = 0;
  const auto v = LezenGetal(tekst, eind);
  if (!v) return std::nullopt;
  // The number must be the whole token: "1.44<html>" is no version.
  if (eind < tekst.size() && tekst[eind] != ' ' && tekst[eind] != '\t' && tekst[eind] != '\r' &&
      tekst[eind] != '\n')
    return std::nullopt;
  TVersieBestand b;
  b.Versie = *v;
  b.Regels.push_back({});
  std::string rest = tekst.substr(eind);
  std::istringstream in(rest);
  std::string regel;
  while (std::getline(in, regel)) {
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    b.Regels.push_back(regel);
  }
  if (b.Regels.size() == 1) b.Regels.push_back({});
  return b;
}

std::vector<std::string> NieuwsRegels(const std::vector<std::string>& Regels) {
  std::vector<std::string> uit;
  bool balk = false;
  for (size_t i = 1; i < Regels.size(); ++i) balk = balk || Regels[i].find('|') != std::string::npos;
  for (size_t i = 1; i < Regels.size(); ++i) {
    if (!balk) {
      uit.push_back(Regels[i]);
      continue;
    }
    std::string item;
    for (char c : Regels[i]) {
      if (c != '|') {
        item += c;
        continue;
      }
      if (!item.empty() && item.front() == ' ') item.erase(0, 1);
      uit.push_back(item);
      item.clear();
    }
  }
  return uit;
}

bool StatusBereikbaar(int Status) { return Status == 200 || Status == 401; }

std::string WebsiteAdres(const std::string& Pad) {
  if (UpdateAdres.empty()) return {};
  std::string wortel = UpdateAdres;
  while (!wortel.empty() && wortel.back() == '/') wortel.pop_back();
  return wortel + Pad;
}

std::string HomepageAdres() { return WebsiteAdres(TaalKeuzeIndex == 0 ? "/IndexDutch.html" : "/"); }

std::string VersieBestandNaam() {
  QString map = QString::fromStdString(DownloadMap);
  if (map.isEmpty()) map = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  QDir().mkpath(map);
  return QDir(map).filePath(QStringLiteral("VersieCheck.txt")).toStdString();
}

bool InternetAdresBereikbaar(const std::string& Url) {
  if (Url.empty()) return false;
  const TInternetAntwoord a = InternetOphalen(QUrl(QString::fromStdString(Url)));
  if (!a.Geopend) return false;
  // A slow site is asked about once per run: the user may switch the
  // automatic check off.
  if (a.Duur > TraagContactGrens && !TraagContactGemeld) {
    TraagContactGemeld = true;
    if (TonenMelding(T(2590) + Url + T(2591), platform::MeldingSoort::Waarschuwing,
                     platform::Knop::Ja | platform::Knop::Nee) == platform::Resultaat::Ja)
      Automatischeversiecontrole1Click();
  }
  return StatusBereikbaar(a.Status);
}

bool InternetVerbindingControleren() {
  try {
    const std::string home = WebsiteAdres("/");
    if (InternetAdresBereikbaar(home)) return true;
    Waarschuwing(T(2330) + ". " + T(2360) + home + T(2361));
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

TOphaalUitkomst OphalenInternetBestand(const std::string& Url, const std::string& Bestandsnaam) {
  try {
    const TInternetAntwoord a = InternetOphalen(QUrl(QString::fromStdString(Url)));
    if (!a.Geopend) {
      Waarschuwing(T(2490));
      return TOphaalUitkomst::Mislukt;
    }
    if (a.TeGroot) {
      Waarschuwing(common::GroterDanGrens(T(7800), Url, common::VersieBestandGrens));
      return TOphaalUitkomst::TeGroot;
    }
    QFile f(QString::fromStdString(Bestandsnaam));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return TOphaalUitkomst::Mislukt;
    // A page that is not there is no version file: an empty file is read
    // as "no number", like a web page is.
    if (a.Status == 200) f.write(a.Inhoud);
    return TOphaalUitkomst::Opgehaald;
  } catch (const std::exception&) {
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    Waarschuwing(T(2489));
    return TOphaalUitkomst::Mislukt;
  }
}

bool MeldenZonderWebsiteAdres() {
  if (!UpdateAdres.empty()) return false;
  // Without an address there is nothing to ask or show; the user is told
  // where one is set rather than that a site cannot be reached.
  TonenMelding(T(6450), platform::MeldingSoort::Informatie, platform::Knop::OK);
  return true;
}

void NieuweVersieAanwezig(bool Melding) {
  if (UpdateAdres.empty()) return;
  const std::string lokaal = VersieBestandNaam();
  std::optional<TVersieBestand> b;
  {
    // The note says what the wait is for, and where to switch it off.
    common::TBezigNoot noot(QStringLiteral("ZoekenUpdate"), QString::fromStdString(T(1691)));
    if (OphalenInternetBestand(VersieAdres(false), lokaal) != TOphaalUitkomst::Opgehaald) return;
    b = LezenLokaal(lokaal);
  }
  if (!b) return;
  Overnemen(*b);
  if (EigenVersie() >= VersieInternetNr) {
    NieuweVersieBeschikbaar = false;
    TonenNieuweVersiePaneel(false);
    return;
  }
  NieuweVersieBeschikbaar = true;
  if (Melding && !Form94) {
    TonenNieuweVersiePaneel(false);
    OpenenNieuweVersie();
  } else {
    TonenNieuweVersiePaneel(true);
  }
}

void Checkfornewerversion1Click() {
  platform::BezigBlok bezig;
  if (MeldenZonderWebsiteAdres()) return;
  const std::string lokaal = VersieBestandNaam();
  const auto mislukt = [] {
    TonenMelding(T(195) + HomepageAdres() + T(196) + WebsiteAdres("/"), platform::MeldingSoort::Fout,
                 platform::Knop::OK);
  };
  switch (OphalenInternetBestand(VersieAdres(true), lokaal)) {
    case TOphaalUitkomst::Opgehaald: break;
    // The site answered, with far more than a version file: the sentence
    // on the bound says so, and "no connection possible" would be false.
    case TOphaalUitkomst::TeGroot: return;
    case TOphaalUitkomst::Mislukt: mislukt(); return;
  }
  const auto b = LezenLokaal(lokaal);
  if (!b) {
    mislukt();
    return;
  }
  Overnemen(*b);
  NieuweVersieBeschikbaar = EigenVersie() < VersieInternetNr;
  if (!Form94) {
    TonenNieuweVersiePaneel(false);
    OpenenNieuweVersie();
  }
}

void Automatischeversiecontrole1Click() {
  AutomatischeVersieControle = !AutomatischeVersieControle;
  if (TMainForm* h = Hoofdvenster())
    if (QAction* a = h->Opdracht(QStringLiteral("Automatischeversiecontrole1")))
      a->setChecked(AutomatischeVersieControle);
  platform::Instellingen().SchrijvenLogisch(KelvadraSubsleutel("AutomaticVersionCheck"), "VersionCheck",
                                            AutomatischeVersieControle);
  TonenMelding(T(AutomatischeVersieControle ? 204 : 205), platform::MeldingSoort::Informatie, platform::Knop::OK);
  // Switching off asks nothing of the network any more.
  if (AutomatischeVersieControle) NieuweVersieAanwezig(true);
}

void VersieControleBijStart() {
  if (!AutomatischeVersieControle || UpdateAdres.empty()) return;
  if (InternetVerbindingControleren()) NieuweVersieAanwezig(true);
}

void LezenUpdateAdres() {
  UpdateAdres = platform::Instellingen().LezenTekst(KelvadraSubsleutel("AutomaticVersionCheck"), "UpdateAddress", "");
}

bool GeldigUpdateAdres(const std::string& Adres) { return common::GeldigUpdateAdres(QString::fromStdString(Adres)); }

void SchrijvenUpdateAdres(const std::string& Adres) {
  UpdateAdres = QString::fromStdString(Adres).trimmed().toStdString();
  platform::Instellingen().SchrijvenTekst(KelvadraSubsleutel("AutomaticVersionCheck"), "UpdateAddress", UpdateAdres);
}

namespace {

constexpr int KnipperTijd = 500, KnipperDuur = 10000;
const QString Geel = QStringLiteral("background: yellow; color: red; font-weight: bold; padding: 2px;");
const QString Fuchsia = QStringLiteral("background: fuchsia; color: red; font-weight: bold; padding: 2px;");

QLabel* NieuweVersiePaneel() {
  TMainForm* h = Hoofdvenster();
  return h && h->Panel6 ? h->Panel6->findChild<QLabel*>(QStringLiteral("Panel12")) : nullptr;
}

// A widget placed on the tool bar itself is shown and hidden through its
// action; one inside another widget of the bar by itself.
QAction* PaneelActie(QLabel* paneel) {
  TMainForm* h = Hoofdvenster();
  for (QAction* a : h->Panel6->actions())
    if (h->Panel6->widgetForAction(a) == paneel) return a;
  return nullptr;
}

bool PaneelZichtbaar(QLabel* paneel) {
  QAction* a = PaneelActie(paneel);
  return a ? a->isVisible() : !paneel->isHidden();
}

// The blinks so far, in milliseconds.
int KnipperSom = 0;

}  // namespace

void Timer6Timer() {
  QLabel* paneel = NieuweVersiePaneel();
  if (!paneel) return;
  auto* timer = paneel->findChild<QTimer*>(QStringLiteral("Timer6"));
  KnipperSom += KnipperTijd;
  if (!PaneelZichtbaar(paneel) || KnipperSom > KnipperDuur) {
    if (timer) timer->stop();
    paneel->setStyleSheet(Geel);
    return;
  }
  paneel->setStyleSheet(paneel->styleSheet() == Geel ? Fuchsia : Geel);
}

void TonenNieuweVersiePaneel(bool Zichtbaar) {
  TMainForm* h = Hoofdvenster();
  if (!h || !h->Panel6) return;
  auto* paneel = NieuweVersiePaneel();
  if (!paneel) {
    if (!Zichtbaar) return;
    paneel = new QLabel(h->Panel6);
    paneel->setObjectName(QStringLiteral("Panel12"));
    h->Panel6->addWidget(paneel);
  }
  // The notice carries its text itself (a label laid over it would be cut
  // to the notice's own size).
  if (auto* label = paneel->findChild<QLabel*>(QStringLiteral("Label7"))) label->hide();
  paneel->setText(QString::fromStdString(T(2481)));
  paneel->setToolTip(QString::fromStdString(T(2482)));
  paneel->setAccessibleName(paneel->text());
  if (QAction* a = PaneelActie(paneel))
    a->setVisible(Zichtbaar);
  else
    paneel->setVisible(Zichtbaar);
  auto* timer = paneel->findChild<QTimer*>(QStringLiteral("Timer6"));
  if (!timer) {
    timer = new QTimer(paneel);
    timer->setObjectName(QStringLiteral("Timer6"));
    timer->setInterval(KnipperTijd);
    QObject::connect(timer, &QTimer::timeout, paneel, [] { BewaaktOverig([] { Timer6Timer(); }); });
  }
  KnipperSom = 0;
  paneel->setStyleSheet(Geel);
  if (Zichtbaar)
    timer->start();
  else
    timer->stop();
}

}  // namespace ormitra
