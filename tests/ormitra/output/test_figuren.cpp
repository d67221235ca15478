// Figures put into a report by the viewer's five figure buttons, with plot
// windows stood in for by makers that return pictures of one colour each,
// the colour telling which figure it is. Checked: where each figure lands in
// the golden reports (below the wall properties in phase order; at each
// results heading in the line before the distance line; below the stiffness
// heading), once with classic coefficients and twice (without, then with
// factors) with partial factors; the window sizes by the scale factor; the
// buttons held disabled while one runs and each used once; the stop
// question; a results heading without its distance line; memory exhausted;
// and the saved rich text holding the pictures, read back by the viewer.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMdiArea>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "TestHulp.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/vensters/Figuren.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tests/support/TijdelijkeMap.h"
#include "tests/ormitra/Vensterhaken.h"

namespace ormitra::test {
namespace {

namespace fs = std::filesystem;

// A figure's colour: red = kind * 50 + index * 10 + 5, green = phase * 10,
// blue = 200 with factors, 100 without, 50 as the window opened.
QColor Kleur(TFiguurSoort soort, int index, int fase, int factoren) {
  return QColor(static_cast<int>(soort) * 50 + index * 10 + 5, fase * 10, factoren);
}
struct TFiguur {
  TFiguurSoort soort;
  int index, fase, factoren;
  bool operator==(const TFiguur&) const = default;
};
std::ostream& operator<<(std::ostream& o, const TFiguur& f) {
  return o << "{" << static_cast<int>(f.soort) << " #" << f.index << " phase " << f.fase << " f" << f.factoren << "}";
}

struct TVerslag {
  std::map<TFiguurSoort, QSize> maten;
  std::vector<std::pair<TFiguurSoort, bool>> factoren;
  int gemaakt = 0;
  // Runs while a figure is made, as the event loop would let the user act.
  std::function<void()> TijdensFiguur;
};

class TNepMaker : public TFiguurMaker {
 public:
  TNepMaker(TFiguurSoort s, TVerslag& v) : soort_(s), verslag_(v) {}
  void KiezenFactoren(bool Met) override {
    factoren_ = Met ? 200 : 100;
    verslag_.factoren.emplace_back(soort_, Met);
  }
  std::vector<QImage> Figuren(int Fase) override {
    std::vector<QImage> r;
    const int n = soort_ == TFiguurSoort::Krachten ? 3 : 1;
    for (int i = 0; i < n; ++i) {
      QImage b(8, 6, QImage::Format_RGB32);
      b.fill(Kleur(soort_, i, Fase, factoren_));
      r.push_back(b);
    }
    ++verslag_.gemaakt;
    if (verslag_.TijdensFiguur) verslag_.TijdensFiguur();
    return r;
  }

 private:
  TFiguurSoort soort_;
  TVerslag& verslag_;
  int factoren_ = 50;
};

class Figures : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    vorigRegister_ = platform::InstallerenInstellingen(&register_);
    frame_ = std::make_unique<QMdiArea>();
    frame_->resize(1000, 800);
    for (auto s : {TFiguurSoort::Geometrie, TFiguurSoort::Krachten, TFiguurSoort::Drukken, TFiguurSoort::Stijfheid})
      RegistrerenFiguurMaker(s, [this, s](QSize m) -> std::unique_ptr<TFiguurMaker> {
        verslag_.maten[s] = m;
        return std::make_unique<TNepMaker>(s, verslag_);
      });
    omgeving.geheugenBelasting = [] { return 40; };
    EditorKoppeling.TonenWachtVenster = [this](const QString& t) { wachten_.push_back(t); };
    Schermweergave.HDPI_Aware = false;
    AutomatischeSchermHoogte = false;
    ReferentieSchermHoogte = SchermHoogteStart = 1080;
    ResultatenActueel = true;
    Rekenopties.NiveausTovNAP = false;
    Rekenopties.ProbabilistischeBerekening = false;
  }
  void TearDown() override {
    frame_.reset();
    EditorKoppeling.TonenWachtVenster = nullptr;
    for (auto s : {TFiguurSoort::Geometrie, TFiguurSoort::Krachten, TFiguurSoort::Drukken, TFiguurSoort::Stijfheid})
      RegistrerenFiguurMaker(s, nullptr);
    platform::InstallerenInstellingen(vorigRegister_);
  }
  // A golden report in the viewer with the model marks of its project.
  TEditForm* Openen(const char* rapport, bool damwand, bool klassiek, int fasen) {
    Wand.DamwandGekozen = damwand;
    Rekenopties.KlassiekeCoefficienten = klassiek;
    AantalBouwfasen = fasen;
    LopendeRun().Opties.UitvoerOmvang = 1;
    OvernemenRunresultaat();
    return TonenInEditor(frame_.get(), Golden(rapport).string());
  }
  // ExampleSimple: a sheet pile wall, four phases, classic coefficients.
  TEditForm* Eenvoudig() { return Openen("berekening_eenvoudig.rtf", true, true, 4); }
  // ExampleDiaphragmWall: ten phases with partial factors.
  TEditForm* Diepwand() { return Openen("berekening_diepwand.rtf", false, false, 10); }
  static fs::path Golden(const char* naam) { return fs::path(ORMITRA_BRONMAP) / "tests/ormitra/run/golden" / naam; }
  static QToolButton* Knop(TEditForm* v, const char* n) { return v->findChild<QToolButton*>(n); }

  // The figures of a block, by their colours.
  static std::vector<TFiguur> Figuren(const QTextBlock& b) {
    std::vector<TFiguur> r;
    const QTextDocument* doc = b.document();
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      const QImage beeld =
          doc->resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name())).value<QImage>();
      const QColor k = beeld.pixelColor(0, 0);
      for (int i = 0; i < it.fragment().length(); ++i)
        r.push_back({static_cast<TFiguurSoort>(k.red() / 50), (k.red() % 50) / 10, k.green() / 10, k.blue()});
    }
    return r;
  }
  static int AantalFiguren(const QTextDocument& doc) {
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) n += static_cast<int>(Figuren(b).size());
    return n;
  }
  // The blocks whose text starts with the heading of message n.
  static std::vector<QTextBlock> Koppen(const QTextDocument& doc, int n) {
    const QString kop = QString::fromStdString(ResourceLocalizer::GetString(n)).trimmed();
    std::vector<QTextBlock> r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      if (b.text().trimmed().startsWith(kop)) r.push_back(b);
    return r;
  }

  // The line before the first distance line (message n) below block b.
  static QTextBlock VoorAfstand(QTextBlock b, int n) {
    const QString afstand = QString::fromStdString(ResourceLocalizer::GetString(n)).trimmed();
    for (b = b.next(); b.isValid(); b = b.next())
      if (b.text().trimmed().startsWith(afstand)) return b.previous();
    return {};
  }

  ormitra::test::TijdelijkeMap map_{"ormitra-figuren"};
  platform::GeheugenRegister register_;
  platform::Register* vorigRegister_ = nullptr;
  std::unique_ptr<QMdiArea> frame_;
  platform::OpnameKoppeling haak_;
  platform::HaakBlok blok_{haak_};
  TVerslag verslag_;
  std::vector<QString> wachten_;
  ormitra::test::OmgevingOpname omgeving;
};

TEST_F(Figures, GeometryBelowTheWallPropertiesInPhaseOrder) {
  TEditForm* v = Eenvoudig();
  ASSERT_TRUE(Knop(v, "SpeedButton5")->isEnabled());
  const int regels = v->RichEdit1->document()->blockCount();
  Knop(v, "SpeedButton5")->click();
  const auto kop = Koppen(*v->RichEdit1->document(), 662);
  ASSERT_EQ(kop.size(), 1u);
  // Heading, then per phase a blank line and the figure, then the text as
  // it was.
  QTextBlock b = kop[0].next();
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(b.text().trimmed().isEmpty());
    EXPECT_TRUE(Figuren(b).empty());
    b = b.next();
    EXPECT_EQ(Figuren(b), (std::vector<TFiguur>{{TFiguurSoort::Geometrie, 0, p, 50}}));
    b = b.next();
  }
  EXPECT_EQ(v->RichEdit1->document()->blockCount(), regels + 8);
  EXPECT_EQ(AantalFiguren(*v->RichEdit1->document()), 4);
  // 650 x 460 at 100 % on a screen of the start height.
  EXPECT_EQ(verslag_.maten[TFiguurSoort::Geometrie], QSize(650, 460));
  EXPECT_FALSE(Knop(v, "SpeedButton5")->isEnabled());
  EXPECT_TRUE(Knop(v, "SpeedButton3")->isEnabled());
  EXPECT_TRUE(Knop(v, "SpeedButton6")->isEnabled());
}

TEST_F(Figures, ForcesAndPressuresOncePerPhaseWithClassicCoefficients) {
  TEditForm* v = Eenvoudig();
  v->SchaalFactorFiguren = 200;
  Knop(v, "SpeedButton3")->click();
  // 200 % on a screen of the start height: 1430 x 1012.
  EXPECT_EQ(verslag_.maten[TFiguurSoort::Krachten], QSize(1430, 1012));
  Knop(v, "SpeedButton4")->click();
  EXPECT_EQ(verslag_.maten[TFiguurSoort::Drukken], QSize(644, 1160));
  EXPECT_TRUE(verslag_.factoren.empty());
  const QTextDocument& doc = *v->RichEdit1->document();
  const auto koppen = Koppen(doc, 852);
  ASSERT_EQ(koppen.size(), 4u);
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    // The blank line below the results heading holds moment, shear force,
    // displacement and pressure of the phase; the distance line follows.
    const QTextBlock b = koppen[p - 1].next();
    const std::vector<TFiguur> verwacht = {{TFiguurSoort::Krachten, 0, p, 50},
                                           {TFiguurSoort::Krachten, 1, p, 50},
                                           {TFiguurSoort::Krachten, 2, p, 50},
                                           {TFiguurSoort::Drukken, 0, p, 50}};
    EXPECT_EQ(Figuren(b), verwacht);
    EXPECT_TRUE(b.next().text().startsWith(QString::fromStdString(ResourceLocalizer::GetString(854)).trimmed()));
  }
  EXPECT_EQ(AantalFiguren(doc), 16);
  // Forces and pressures done, geometry still open: "all" stays.
  EXPECT_FALSE(Knop(v, "SpeedButton3")->isEnabled());
  EXPECT_FALSE(Knop(v, "SpeedButton4")->isEnabled());
  EXPECT_TRUE(Knop(v, "SpeedButton6")->isEnabled());
  Knop(v, "SpeedButton5")->click();
  EXPECT_FALSE(Knop(v, "SpeedButton6")->isEnabled());
  EXPECT_EQ(AantalFiguren(doc), 20);
}

TEST_F(Figures, PartialFactorsGiveTwoPassesAndStiffnessBelowItsHeading) {
  TEditForm* v = Diepwand();
  ASSERT_TRUE(Knop(v, "SpeedButton7")->isVisible() || Knop(v, "SpeedButton7")->isVisibleTo(v));
  Knop(v, "SpeedButton6")->click();
  const QTextDocument& doc = *v->RichEdit1->document();
  const auto koppen = Koppen(doc, 852);
  const auto stijf = Koppen(doc, 1937);
  ASSERT_EQ(koppen.size(), 20u);
  ASSERT_EQ(stijf.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    // First the ten phases without factors, then the ten with.
    const int fase = i % 10 + 1, f = i < 10 ? 100 : 200;
    EXPECT_EQ(Figuren(VoorAfstand(koppen[i], 1990)), (std::vector<TFiguur>{{TFiguurSoort::Krachten, 0, fase, f},
                                                                           {TFiguurSoort::Krachten, 1, fase, f},
                                                                           {TFiguurSoort::Krachten, 2, fase, f},
                                                                           {TFiguurSoort::Drukken, 0, fase, f}}));
    EXPECT_EQ(Figuren(stijf[i].next()), (std::vector<TFiguur>{{TFiguurSoort::Stijfheid, 0, fase, f}}));
  }
  // The geometry below the diaphragm wall's properties.
  const auto eigenschappen = Koppen(doc, 1917);
  ASSERT_EQ(eigenschappen.size(), 1u);
  EXPECT_EQ(Figuren(eigenschappen[0].next().next()), (std::vector<TFiguur>{{TFiguurSoort::Geometrie, 0, 1, 50}}));
  EXPECT_EQ(AantalFiguren(doc), 10 + 20 * 3 + 20 + 20);
  const std::vector<std::pair<TFiguurSoort, bool>> keuzes = {{TFiguurSoort::Krachten, false},
                                                             {TFiguurSoort::Krachten, true},
                                                             {TFiguurSoort::Drukken, false},
                                                             {TFiguurSoort::Drukken, true},
                                                             {TFiguurSoort::Stijfheid, false},
                                                             {TFiguurSoort::Stijfheid, true}};
  EXPECT_EQ(verslag_.factoren, keuzes);
  for (const char* n : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7"})
    EXPECT_FALSE(Knop(v, n)->isEnabled()) << n;
  // One wait hint for the whole command.
  EXPECT_EQ(wachten_, std::vector<QString>{QString::fromStdString(ResourceLocalizer::GetString(2278))});
  // The caret back at the start of the text.
  EXPECT_EQ(v->RichEdit1->textCursor().position(), 0);
}

TEST_F(Figures, ButtonsHeldWhileRunningAndEscapeAsksToStop) {
  TEditForm* v = Eenvoudig();
  const char* const namen[] = {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6"};
  int aanTijdensLopen = 0;
  verslag_.TijdensFiguur = [&] {
    for (const char* n : namen) aanTijdensLopen += Knop(v, n)->isEnabled();
    // A second click while running does nothing.
    Knop(v, "SpeedButton3")->click();
    if (verslag_.gemaakt == 2) {
      // The user presses Escape and answers No, later Escape and Yes.
      haak_.antwoorden = {platform::Resultaat::Nee};
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(v->RichEdit1, &esc);
    }
    if (verslag_.gemaakt == 3) {
      haak_.antwoorden = {platform::Resultaat::Ja};
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(v->RichEdit1, &esc);
    }
  };
  Knop(v, "SpeedButton3")->click();
  EXPECT_EQ(aanTijdensLopen, 0);
  const std::string vraag = ResourceLocalizer::GetString(2373) + "  " + ResourceLocalizer::GetString(2374);
  ASSERT_EQ(haak_.meldingen.size(), 2u);
  EXPECT_EQ(haak_.meldingen[0].tekst, vraag);
  EXPECT_EQ(haak_.meldingen[0].soort, platform::MeldingSoort::Informatie);
  EXPECT_TRUE(haak_.meldingen[0].knoppen.Bevat(platform::Knop::Ja));
  // No went on; Yes stopped after the figure being made (phase 3).
  EXPECT_EQ(verslag_.gemaakt, 3);
  EXPECT_EQ(AantalFiguren(*v->RichEdit1->document()), 7);
  for (const char* n : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7"})
    EXPECT_FALSE(Knop(v, n)->isEnabled()) << n;
  EXPECT_TRUE(v->StoppenAfbeeldingen);
  EXPECT_FALSE(v->PlaatjesAfbeelden);
  // Escape outside an insertion asks nothing.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(v->RichEdit1, &esc);
  EXPECT_EQ(haak_.meldingen.size(), 2u);
}

TEST_F(Figures, PhaseWithoutDistanceLineIsSkipped) {
  Wand.DamwandGekozen = true;
  Rekenopties.KlassiekeCoefficienten = true;
  AantalBouwfasen = 2;
  const std::string resultaten = ResourceLocalizer::GetString(852), afstand = ResourceLocalizer::GetString(854);
  const fs::path pad = map_ / "twee.txt";
  std::ofstream(pad) << resultaten << "\r\n\r\nno distance line here\r\n"
                     << resultaten << "\r\n\r\n"
                     << afstand << "\r\n";
  TEditForm* v = TonenInEditor(frame_.get(), pad.string());
  Knop(v, "SpeedButton4")->click();
  const auto koppen = Koppen(*v->RichEdit1->document(), 852);
  ASSERT_EQ(koppen.size(), 2u);
  EXPECT_TRUE(Figuren(koppen[0].next()).empty());
  EXPECT_EQ(Figuren(koppen[1].next()), (std::vector<TFiguur>{{TFiguurSoort::Drukken, 0, 2, 50}}));
  EXPECT_EQ(AantalFiguren(*v->RichEdit1->document()), 1);
}

TEST_F(Figures, MemoryExhaustedStopsWithAMessage) {
  omgeving.geheugenBelasting = [] { return 100; };
  TEditForm* v = Eenvoudig();
  Knop(v, "SpeedButton5")->click();
  EXPECT_EQ(AantalFiguren(*v->RichEdit1->document()), 0);
  ASSERT_EQ(haak_.meldingen.size(), 1u);
  EXPECT_EQ(haak_.meldingen[0].tekst, ResourceLocalizer::GetString(4589));
  // The geometry can be tried again.
  EXPECT_TRUE(Knop(v, "SpeedButton5")->isEnabled());
  omgeving.geheugenBelasting = nullptr;
  const int echt = GeheugenBelasting();
  EXPECT_GE(echt, 0);
  EXPECT_LE(echt, 100);
}

TEST_F(Figures, SavedRichTextHoldsThePicturesAndReadsBack) {
  TEditForm* v = Eenvoudig();
  Knop(v, "SpeedButton5")->click();
  Knop(v, "SpeedButton4")->click();
  const fs::path pad = map_ / "met-figuren.rtf";
  v->SaveDialoogHaak = [pad](const QString&) {
    return std::optional<TOpslagKeuze>(TOpslagKeuze{QString::fromStdString(pad.string()), false});
  };
  ASSERT_TRUE(v->SchrijventekstbestandAls1Click());
  std::ifstream in(pad, std::ios::binary);
  const std::string rtf((std::istreambuf_iterator<char>(in)), {});
  // Eight pictures, each as PNG.
  int png = 0;
  for (std::size_t i = rtf.find("\\pngblip"); i != std::string::npos; i = rtf.find("\\pngblip", i + 1)) ++png;
  EXPECT_EQ(png, 8);
  TEditForm* w = TonenInEditor(frame_.get(), pad.string());
  const QTextDocument& doc = *w->RichEdit1->document();
  EXPECT_EQ(AantalFiguren(doc), 8);
  const auto koppen = Koppen(doc, 852);
  ASSERT_EQ(koppen.size(), 4u);
  EXPECT_EQ(Figuren(koppen[2].next()), (std::vector<TFiguur>{{TFiguurSoort::Drukken, 0, 3, 50}}));
}

}  // namespace
}  // namespace ormitra::test
