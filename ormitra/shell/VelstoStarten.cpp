#include "ormitra/shell/VelstoStarten.h"

#include <QAction>
#include <QButtonGroup>
#include <QRadioButton>
#include <QToolBar>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSignalBlocker>
#include <vector>

#include "common/HulpVenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "platform/Register.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/shell/ExterneDiensten.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoInformatie.h"
#include "ormitra/shell/Systeemvensters.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/Versiecontrole.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "platform/Koppeling.h"
#include "platform/qt/HulpPaginas.h"

namespace ormitra {

namespace {
std::string T(int n) { return ResourceLocalizer::GetString(n); }
// The support address of the program's mail command.
constexpr const char* SupportAdres = "support@ormitra.invalid";
}  // namespace

void Windowscalculator1Click() {
  // The desktop's calculators, the first one found.
  const QString pad = ZoekenProgramma({QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                       QStringLiteral("galculator"), QStringLiteral("mate-calc"),
                                       QStringLiteral("xcalc")});
  if (pad.isEmpty() || !StartenProgramma(pad, {})) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    TonenMelding(T(206), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  }
}

void Systeeminfo1Click() { OpenenSysteemInformatie(); }

void VerbindingmetInterner1Click() {
  if (TMainForm* h = Hoofdvenster())
    if (QAction* a = h->Opdracht(QStringLiteral("VerbindingmetInterner1"))) a->setToolTip(QString::fromStdString(T(180)));
  QUrl adres(QStringLiteral("mailto:") + QString::fromLatin1(SupportAdres));
  adres.setQuery(QStringLiteral("Subject=") + QString::fromStdString(T(181) + ProgrammaVersie + ")"));
  if (!OpenenUrl(adres)) TonenMelding(T(182), platform::MeldingSoort::Fout, platform::Knop::OK);
}

void Homepage1Click() {
  // Without a site there is no page to show in either browser (the built-in
  // one would stand empty): the user is told where the address is set.
  if (MeldenZonderWebsiteAdres()) return;
  const std::string adres = HomepageAdres();
  if (InterneBrowser) {
    OpenenWebBrowser(QString::fromStdString(adres));
    return;
  }
  if (BrenikWebBrowser) SluitenKindvenster(BrenikWebBrowser);
  if (!OpenenUrl(QUrl(QString::fromStdString(adres))))
    TonenMelding(T(2360) + adres + T(2361), platform::MeldingSoort::Fout, platform::Knop::OK);
}

bool HelpPaginaOpenen(const std::string& Pad) {
  const QString pad = QString::fromStdString(Pad);
  if (platform::qt::HulpOpnemen(pad)) return true;
  const QUrl adres = QUrl::fromLocalFile(pad);
  if (InterneBrowser) return OpenenWebBrowser(adres.toString()) != nullptr;
  // Without a browser on the desktop the help service offers the built-in
  // one; an opener that fails after its start offers it then.
  return common::OpenenHulpInBrowser(pad, [Pad] { BewaaktOverig([&Pad] { AanbiedenIngebouwdeBrowser(Pad); }); });
}

bool EindeSessieToegestaan() {
  return TonenMelding(T(177), platform::MeldingSoort::Waarschuwing, platform::Knop::OK | platform::Knop::Annuleren) ==
         platform::Resultaat::OK;
}

namespace {

constexpr const char* BrowserSleutel = "WebBrowser";
constexpr const char* BrowserWaarde = "InternalBrowser";

struct BrowserKnoppen {
  QRadioButton *intern, *extern_;
};

// The browser choices: the side panel's and the tool bar's.
std::vector<BrowserKnoppen> BrowserKeuzes(TMainForm* Venster) {
  std::vector<BrowserKnoppen> keuzes;
  const auto paar = [&keuzes](QWidget* paneel) {
    if (!paneel) return;
    auto* intern = paneel->findChild<QRadioButton*>(QStringLiteral("RadioButton1"), Qt::FindDirectChildrenOnly);
    auto* extern_ = paneel->findChild<QRadioButton*>(QStringLiteral("RadioButton2"), Qt::FindDirectChildrenOnly);
    if (intern && extern_) keuzes.push_back({intern, extern_});
  };
  paar(Venster->findChild<QToolBar*>(QStringLiteral("Panel4")));
  if (Venster->Panel6) paar(Venster->Panel6->findChild<QWidget*>(QStringLiteral("Panel4")));
  return keuzes;
}

}  // namespace

void TonenBrowserKeuze(TMainForm* Venster) {
  for (const BrowserKnoppen& k : BrowserKeuzes(Venster)) {
    const QSignalBlocker a(k.intern), b(k.extern_);
    (InterneBrowser ? k.intern : k.extern_)->setChecked(true);
  }
}

void LezenBrowserKeuze(TMainForm* Venster) {
  InterneBrowser = LezenInstellingVlag(BrowserSleutel, BrowserWaarde, false);
  TonenBrowserKeuze(Venster);
}

void KoppelenStartOpdrachten(TMainForm* Venster) {
  const std::pair<const char*, void (*)()> opdrachten[] = {
      {"Windowscalculator1", &Windowscalculator1Click},
      {"Systeeminfo1", &Systeeminfo1Click},
      {"VerbindingmetInterner1", &VerbindingmetInterner1Click},
      {"Homepage1", &Homepage1Click},
      {"Checkfornewerversion1", &Checkfornewerversion1Click},
      {"Automatischeversiecontrole1", &Automatischeversiecontrole1Click},
      {"Veranderingen1", [] { OpenenWijzigingen(); }},
      {"StartWord1", [] { OpenenExterneProgrammas(); }},
      {"Info1", [] { OpenenAbout(); }},
  };
  for (const auto& [naam, actie] : opdrachten) {
    QAction* a = Venster->Opdracht(QString::fromLatin1(naam));
    if (!a) continue;
    a->setEnabled(true);
    VerbindenOpdracht(a, Venster, [actie] { BewaaktOverig([actie] { actie(); }); });
  }
  // The browser choice of the right-hand tool bar: the home page in the
  // built-in browser or in the desktop's.
  auto* panel4 = new QToolBar(Venster);
  panel4->setObjectName(QStringLiteral("Panel4"));
  panel4->setMovable(false);
  panel4->setOrientation(Qt::Vertical);
  auto* groep = new QButtonGroup(panel4);
  const std::pair<const char*, int> keuzes[] = {{"RadioButton1", 5903}, {"RadioButton2", 5904}};
  for (const auto& [naam, tekst] : keuzes) {
    auto* r = new QRadioButton(QString::fromStdString(T(tekst)), panel4);
    r->setObjectName(QString::fromLatin1(naam));
    groep->addButton(r);
    panel4->addWidget(r);
  }
  Venster->addToolBar(Qt::RightToolBarArea, panel4);
  // The side panel's choice and the tool bar's internal/external are one
  // setting: either changes it, both show it, and it is kept for the next
  // start.
  for (const BrowserKnoppen& k : BrowserKeuzes(Venster))
    QObject::connect(k.intern, &QRadioButton::toggled, Venster, [Venster](bool aan) {
      BewaaktOverig([&] {
        InterneBrowser = aan;
        platform::Instellingen().SchrijvenLogisch(KelvadraSubsleutel(BrowserSleutel), BrowserWaarde, aan);
        TonenBrowserKeuze(Venster);
      });
    });
  TonenBrowserKeuze(Venster);
  if (auto* app = qobject_cast<QGuiApplication*>(QGuiApplication::instance()))
    QObject::connect(app, &QGuiApplication::commitDataRequest, Venster, [](QSessionManager& sessie) {
      if (sessie.allowsInteraction() && !EindeSessieToegestaan()) sessie.cancel();
      sessie.release();
    });
}

}  // namespace ormitra
