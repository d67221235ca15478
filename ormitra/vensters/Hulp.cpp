#include "ormitra/vensters/Hulp.h"

#include <QLabel>

#include "common/HulpVenster.h"
#include "common/Omgeving.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "platform/qt/HulpPaginas.h"

namespace ormitra {

std::string HelpTaalMap() { return TaalNummer == 1 ? "nl" : "en"; }

std::string HelpPagina(int Context) {
  const QString map = HelpMap.empty() ? platform::qt::HulpMap() : QString::fromStdString(HelpMap);
  // Context 0 is the help index: the contents page of the language.
  const QString naam = Context == 0 ? QStringLiteral("index.html") : QString::number(Context) + QStringLiteral(".html");
  return platform::qt::HulpPagina(map, QString::fromStdString(HelpTaalMap()), QString(), naam).toStdString();
}

bool AanbiedenIngebouwdeBrowser(const std::string& Pagina) {
  if (TonenMelding(TekstMet(6748, {Pagina}), platform::MeldingSoort::Bevestiging,
                   platform::Knop::Ja | platform::Knop::Nee) != platform::Resultaat::Ja)
    return false;
  if (const std::optional<bool> getoond = platform::Haak<common::TOmgeving>().HulpPaginaIngebouwd(Pagina))
    return *getoond;
  common::TonenHulpVenster(QString::fromStdString(Pagina), Tekst(5903), Tekst(312));
  return true;
}

bool TonenHelp(int Context) {
  const std::string pagina = HelpPagina(Context);
  if (pagina.empty()) {
    TonenMelding(ResourceLocalizer::GetString(5160) + std::to_string(Context), platform::MeldingSoort::Informatie,
                 platform::Knop::OK);
    return false;
  }
  const QString pad = QString::fromStdString(pagina);
  const std::optional<bool> antwoord = platform::Haak<common::TOmgeving>().HulpPaginaOpenen(pagina);
  const bool geopend =
      antwoord ? *antwoord
               : platform::qt::HulpOpnemen(pad) || common::OpenenHulpInBrowser(pad, [pagina] {
                   BewaaktOverig([&pagina] { AanbiedenIngebouwdeBrowser(pagina); });
                 });
  // The page is there: what failed is the browser, not the help.
  return geopend || AanbiedenIngebouwdeBrowser(pagina);
}

QLabel* ToetsenHelpLabel(QWidget* Ouder, const char* Naam) {
  auto* l = MaakOnderdeel<QLabel>(Ouder, Naam, QStringLiteral("<a href=\"#\">%1</a>").arg(Tekst(2366).toHtmlEscaped()));
  l->setToolTip(Tekst(2367));
  l->setAccessibleName(Tekst(2366));
  QObject::connect(l, &QLabel::linkActivated, l, [] { BewaaktOverig([] { TonenHelp(4022); }); });
  return l;
}

}  // namespace ormitra
