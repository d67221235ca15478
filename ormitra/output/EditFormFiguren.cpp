// The viewer's figure insertion: the program's plots put into the report
// next to what they illustrate. The plot windows make the pictures
// themselves (window directory, figure registry); the user's clipboard is
// never touched. While a command runs the five buttons stay disabled, so a
// second click cannot run into the text the first one is changing; the
// event loop still runs between figures so that the user can stop.
#include <QCoreApplication>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolButton>
#include <QUrl>
#include <cmath>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/vensters/Figuren.h"
#include "ormitra/vensters/Schaling.h"
#include "platform/Koppeling.h"
#include "common/Omgeving.h"

namespace ormitra {

namespace {

int Rond(double x) { return static_cast<int>(std::nearbyint(x)); }

QString Kop(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)).trimmed(); }

// Whole-text search with the match-case option; a null cursor when absent.
QTextCursor Zoek(const QTextDocument& doc, const QString& tekst, int vanaf) {
  if (tekst.isEmpty()) return {};
  return doc.find(tekst, vanaf, QTextDocument::FindCaseSensitively);
}

}  // namespace

int GeheugenBelasting() {
  if (auto antwoord = platform::Haak<common::TOmgeving>().GeheugenBelasting()) return *antwoord;
  QFile f(QStringLiteral("/proc/meminfo"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  double totaal = 0, beschikbaar = -1;
  for (const QByteArray& regel : f.readAll().split('\n')) {
    const QList<QByteArray> delen = regel.simplified().split(' ');
    if (delen.size() < 2) continue;
    if (delen[0] == "MemTotal:") totaal = delen[1].toDouble();
    if (delen[0] == "MemAvailable:") beschikbaar = delen[1].toDouble();
  }
  if (totaal <= 0 || beschikbaar < 0) return 0;
  return Rond(100 * (1 - beschikbaar / totaal));
}

QToolButton* TEditForm::FiguurKnop(TFiguurKnop k) const {
  static const char* const namen[5] = {"SpeedButton5", "SpeedButton3", "SpeedButton4", "SpeedButton7",
                                       "SpeedButton6"};
  return findChild<QToolButton*>(namen[k]);
}

void TEditForm::ToonFiguurKnoppen() {
  for (int k = KnopGeometrie; k <= KnopAlle; ++k)
    if (QToolButton* b = FiguurKnop(static_cast<TFiguurKnop>(k)))
      b->setEnabled(figuurKnopAan_[k] && invoegenDiepte_ == 0);
}

void TEditForm::BepalenVerhouding() {
  double r = 1;
  if (!Schermweergave.HDPI_Aware) {
    const int start = std::max(SchermHoogteStart, 1);
    r = AutomatischeSchermHoogte ? static_cast<double>(SchermGrootte().height()) / start
                                 : static_cast<double>(ReferentieSchermHoogte) / start;
  }
  Verhouding = SchaalFactorFiguren / 100.0 * r;
}

void TEditForm::UitschakelenFiguurKnoppen() {
  figuurKnopAan_.fill(false);
  PlaatjesAfbeelden = false;
  ToonFiguurKnoppen();
}

void TEditForm::StopVraag() {
  if (!PlaatjesAfbeelden || StoppenAfbeeldingen) return;
  try {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    const std::string vraag = ResourceLocalizer::GetString(2373) + "  " + ResourceLocalizer::GetString(2374);
    if (TonenMelding(vraag, platform::MeldingSoort::Informatie, platform::Knop::Ja | platform::Knop::Nee) ==
        platform::Resultaat::Ja) {
      StoppenAfbeeldingen = true;
      UitschakelenFiguurKnoppen();
    }
  } catch (const std::exception&) {
    // The question failed: the insertion simply goes on.
  }
}

bool TEditForm::GeheugenVol() {
  if (GeheugenBelasting() <= 99) return false;
  TonenMelding(ResourceLocalizer::GetString(4589), platform::MeldingSoort::Fout, platform::Knop::OK);
  return true;
}

void TEditForm::PlakkenFiguur(const QImage& Figuur) {
  if (Figuur.isNull()) return;
  try {
    QTextDocument* doc = RichEdit1->document();
    const QString naam = QStringLiteral("figuur-%1").arg(++figuurNummer_);
    doc->addResource(QTextDocument::ImageResource, QUrl(naam), Figuur);
    QTextImageFormat beeld;
    beeld.setName(naam);
    beeld.setWidth(Figuur.width());
    beeld.setHeight(Figuur.height());
    QTextCursor c = RichEdit1->textCursor();
    c.insertImage(beeld);
    RichEdit1->setTextCursor(c);
  } catch (const std::exception& e) {
    OpslaanSafetyStore(true, "13");
    TonenMelding(FoutmeldingTekst(e), platform::MeldingSoort::Fout, platform::Knop::OK);
  }
}

void TEditForm::Invoegen(const std::function<void()>& Opdracht) {
  if (StoppenAfbeeldingen) return;
  ++invoegenDiepte_;
  PlaatjesAfbeelden = true;
  ToonFiguurKnoppen();
  if (invoegenDiepte_ == 1 && EditorKoppeling.TonenWachtVenster)
    EditorKoppeling.TonenWachtVenster(QString::fromStdString(ResourceLocalizer::GetString(2278)));
  struct TEinde {
    TEditForm* f;
    ~TEinde() {
      if (--f->invoegenDiepte_ == 0) f->PlaatjesAfbeelden = false;
      f->ToonFiguurKnoppen();
    }
  } einde{this};
  BepalenVerhouding();
  Opdracht();
}

void TEditForm::InvoegenGeometrie() {
  QTextDocument* doc = RichEdit1->document();
  const QTextCursor kop = Zoek(*doc, Kop(Wand.DamwandGekozen ? 662 : 1917), 0);
  if (!kop.isNull()) {
    auto maker = OpenenFiguurMaker(TFiguurSoort::Geometrie, QSize(Rond(650 * Verhouding), Rond(460 * Verhouding)));
    QTextCursor c(doc);
    c.setPosition(kop.selectionEnd());
    c.movePosition(QTextCursor::EndOfBlock);
    RichEdit1->setFocus();
    // Below the heading, phase 1 first: a blank line, then the figure.
    for (int p = 1; maker && p <= AantalBouwfasen; ++p) {
      if (GeheugenVol()) return;  // the button stays for another try
      c.insertBlock();
      c.insertBlock();
      RichEdit1->setTextCursor(c);
      for (const QImage& f : maker->Figuren(p)) PlakkenFiguur(f);
      c = RichEdit1->textCursor();
      QCoreApplication::processEvents();
      if (StoppenAfbeeldingen) return;
    }
  }
  figuurKnopAan_[KnopGeometrie] = false;
  if (!figuurKnopAan_[KnopKrachten] && !figuurKnopAan_[KnopDrukken]) figuurKnopAan_[KnopAlle] = false;
  platform::Haak().Piepen(platform::PiepSoort::Standaard);
}

void TEditForm::InvoegenFasen(int Soort) {
  const auto soort = static_cast<TFiguurSoort>(Soort);
  const QSize maat = soort == TFiguurSoort::Krachten ? QSize(Rond(715 * Verhouding), Rond(506 * Verhouding))
                                                     : QSize(Rond(322 * Verhouding), Rond(580 * Verhouding));
  QTextDocument* doc = RichEdit1->document();
  const QString resultaten = Kop(852);
  const QString plaats = soort == TFiguurSoort::Stijfheid ? Kop(1937)
                         : Rekenopties.NiveausTovNAP      ? Kop(853)
                         : Wand.DamwandGekozen            ? Kop(854)
                                                          : Kop(1990);
  auto maker = OpenenFiguurMaker(soort, maat);
  // With partial factors the report holds the results twice, without and
  // then with factors; the second pass goes on where the first stopped.
  const int passen = Rekenopties.KlassiekeCoefficienten ? 1 : 2;
  int s = 0;
  for (int pas = 1; maker && pas <= passen && !StoppenAfbeeldingen; ++pas) {
    if (!Rekenopties.KlassiekeCoefficienten) maker->KiezenFactoren(pas == 2);
    for (int i = 1; i <= AantalBouwfasen; ++i) {
      const QTextCursor kop = Zoek(*doc, resultaten, s);
      if (kop.isNull()) continue;
      s = kop.selectionEnd();
      // A results heading without its line that says where the figures go
      // (none before the next results heading): the phase gets none.
      const QTextCursor regel = Zoek(*doc, plaats, s);
      const QTextCursor volgende = Zoek(*doc, resultaten, s);
      if (regel.isNull() || (!volgende.isNull() && volgende.selectionStart() < regel.selectionStart())) continue;
      QTextCursor c(doc);
      if (soort == TFiguurSoort::Stijfheid) {
        // On a line of its own below the stiffness heading.
        c.setPosition(regel.selectionEnd());
        c.movePosition(QTextCursor::EndOfBlock);
        c.insertBlock();
      } else {
        // In the line before the distance line.
        c.setPosition(regel.selectionStart());
        c.movePosition(QTextCursor::PreviousBlock);
        c.movePosition(QTextCursor::EndOfBlock);
      }
      RichEdit1->setFocus();
      RichEdit1->setTextCursor(c);
      if (GeheugenVol()) break;
      const int fase = Rekenopties.ProbabilistischeBerekening ? Runresultaat().FaseProbabilistisch : i;
      for (const QImage& f : maker->Figuren(fase)) {
        PlakkenFiguur(f);
        QCoreApplication::processEvents();
        if (StoppenAfbeeldingen) return;
      }
      s = RichEdit1->textCursor().position();
    }
  }
  switch (soort) {
    case TFiguurSoort::Krachten:
      figuurKnopAan_[KnopKrachten] = false;
      if (!figuurKnopAan_[KnopGeometrie] && !figuurKnopAan_[KnopDrukken]) figuurKnopAan_[KnopAlle] = false;
      break;
    case TFiguurSoort::Drukken:
      figuurKnopAan_[KnopDrukken] = false;
      if (!figuurKnopAan_[KnopGeometrie] && !figuurKnopAan_[KnopKrachten]) figuurKnopAan_[KnopAlle] = false;
      break;
    default:
      figuurKnopAan_[KnopStijfheid] = false;
  }
  platform::Haak().Piepen(platform::PiepSoort::Standaard);
}

void TEditForm::SpeedButton5Click() {
  Invoegen([this] { InvoegenGeometrie(); });
}
void TEditForm::SpeedButton3Click() {
  Invoegen([this] { InvoegenFasen(static_cast<int>(TFiguurSoort::Krachten)); });
}
void TEditForm::SpeedButton4Click() {
  Invoegen([this] { InvoegenFasen(static_cast<int>(TFiguurSoort::Drukken)); });
}
void TEditForm::SpeedButton7Click() {
  Invoegen([this] { InvoegenFasen(static_cast<int>(TFiguurSoort::Stijfheid)); });
}

void TEditForm::SpeedButton6Click() {
  Invoegen([this] {
    const std::pair<TFiguurKnop, std::function<void()>> stappen[] = {
        {KnopGeometrie, [this] { InvoegenGeometrie(); }},
        {KnopKrachten, [this] { InvoegenFasen(static_cast<int>(TFiguurSoort::Krachten)); }},
        {KnopDrukken, [this] { InvoegenFasen(static_cast<int>(TFiguurSoort::Drukken)); }},
    };
    for (const auto& [knop, stap] : stappen) {
      if (figuurKnopAan_[knop]) stap();
      if (StoppenAfbeeldingen) return;
    }
    if (!Wand.DamwandGekozen && Runresultaat().UitvoerOmvang == 1 && figuurKnopAan_[KnopStijfheid])
      InvoegenFasen(static_cast<int>(TFiguurSoort::Stijfheid));
    if (StoppenAfbeeldingen) return;
    figuurKnopAan_[KnopAlle] = false;
    RichEdit1->setFocus();
    QTextCursor c = RichEdit1->textCursor();
    c.setPosition(0);
    RichEdit1->setTextCursor(c);
  });
}

}  // namespace ormitra
