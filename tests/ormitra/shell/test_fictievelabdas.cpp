// The dialog adjusting the fictitious earth-pressure coefficients of a
// classic Culmann run, on the Culmann example: it waits inside the run and
// is answered from the hook.
#include <cmath>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include "ShellTestHulp.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Uitvoertonen.h"
#include "ormitra/shell/VelstoAanpassenLabdasFictief.h"
#include "ormitra/shell/VelstoBesturingBovendam.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "platform/Haak.h"

namespace ormitra::test {
namespace {

std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

// The stores of the run the dialog waits in, or of the run it finished.
TRunopslagen& O() { return LopendeRun().Opslagen; }

// The program's own windows, but the report that a run shows is only noted.
struct UitvoerOpname : TGebruikersKoppeling {
  TGebruikersKoppeling* onder = nullptr;
  std::vector<std::string> getoond;
  void TonenUitvoer(const std::string& naam) override { getoond.push_back(naam); }
  void TonenOpslagBijFout(const std::string& code) override { onder->TonenOpslagBijFout(code); }
  void FoutlijstMaken() override { onder->FoutlijstMaken(); }
  void FoutlijstRegel(const std::string& regel) override { onder->FoutlijstRegel(regel); }
  void AfdaVoortgang(const TAfdaVoortgang& v) override { onder->AfdaVoortgang(v); }
  void AfdaVoortgangSluiten() override { onder->AfdaVoortgangSluiten(); }
  bool CulmannDialoog() override { return onder->CulmannDialoog(); }
  bool OpenenFictieveLabdas() override { return onder->OpenenFictieveLabdas(); }
  void SluitenFictieveLabdas() override { onder->SluitenFictieveLabdas(); }
  void TonenGlijvlakken(bool Ankerschot) override { onder->TonenGlijvlakken(Ankerschot); }
  void TonenVluchtigeInformatie() override { onder->TonenVluchtigeInformatie(); }
  void GeometriePlotGlijcirkels() override { onder->GeometriePlotGlijcirkels(); }
};

class FictitiousLambdas : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    dialogen.BijOpenen<TVelstoRekenProces1>(nullptr);
    if (VluchtigeInformatie) VluchtigeInformatie->close();
    Starten();
    InstallerenBerekening();
    opname.onder = &Gebruiker();
    opnameBlok = std::make_unique<platform::HaakBlok>(opname);
    StandaardDirectory = map_.path().toStdString();
    venster->VoorbeeldOpenen(VoorbeeldCulmann, Pad("Voorbeelden").toStdString());
  }
  void TearDown() override {
    if (VluchtigeInformatie) VluchtigeInformatie->close();
    opnameBlok.reset();
    OnthoudenCulmannOpties({});
    InitialiserenInvoer();
    WindowTest::TearDown();
  }
  // Runs the example with the option as given; the dialog, when it opens,
  // goes to Antwoord. Gives the report without its clock lines and its time of day.
  QString Rekenen(bool aanpassen, std::function<void(TVelstoAanpassenLabdasFictief1*)> antwoord = nullptr) {
    dialogen.BijOpenen<TVelstoBesturingBovendam1>([aanpassen](TVelstoBesturingBovendam1* d) {
      d->CheckBox1->setChecked(aanpassen);
      d->CheckBox2->setChecked(false);
      d->Edit1->setText("10");
      d->BitBtn1->click();
    });
    dialogen.BijOpenen(std::move(antwoord));
    getoond.clear();
    Opdracht("BerekeningStarten")->trigger();
    QWidget* start = venster->MdiArea->findChild<QWidget*>("VelstoRekenProces1");
    if (!start) return {};
    start->findChild<QPushButton*>("BitBtn1")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile f(Pad("Voorbeelden/ExampleCullmann.ormrep"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString tekst = QString::fromLatin1(f.readAll());
    tekst.remove(QRegularExpression(QStringLiteral("[^\\n]*\\d\\d?:\\d\\d:\\d\\d[^\\n]*\\n")));
    // The title block's "at: 13.14 hour": two runs may fall either side of a minute.
    tekst.remove(QRegularExpression(QStringLiteral("[^\\n]*\\d\\d?\\.\\d\\d (hour|uur)[^\\n]*\\n")));
    return tekst;
  }

  UitvoerOpname opname;
  std::unique_ptr<platform::HaakBlok> opnameBlok;
  std::vector<std::string>& getoond = opname.getoond;
};

TEST_F(FictitiousLambdas, OKWithoutChangeGivesTheReportWithoutTheOption) {
  const QString zonder = Rekenen(false);
  ASSERT_TRUE(zonder.contains("End of the calculation"));
  const double bovenkant = Wand.BovenkantWandNAP;
  const bool nap = Rekenopties.NiveausTovNAP;
  bool geopend = false;
  const QString met = Rekenen(true, [&](TVelstoAanpassenLabdasFictief1* d) {
    geopend = true;
    const int n = LopendeRun().Opties.Culmann.AantalGlijvlakken;
    EXPECT_EQ(d->StringGrid1->RowCount(), n + 2);
    EXPECT_EQ(d->StringGrid2->RowCount(), n + 2);
    EXPECT_EQ(d->windowTitle(), "Calculated fictive soil properties");
    // The middle of slip-plane layer 1 from the boundary depths of phase 1.
    const double midden = (O().CulmannDiepteLinks[1][1][1] + O().CulmannDiepteLinks[1][1][2]) / 2;
    EXPECT_EQ(d->StringGrid1->Cells(1, 2), F(Rekenopties.NiveausTovNAP ? Wand.BovenkantWandNAP - midden : midden));
    EXPECT_EQ(d->StringGrid1->Cells(0, 2), "       1");
    EXPECT_EQ(platform::qt::NamelozeBedieningen(d), QStringList{});
    d->TabbedNotebook1->TabIndex(1);
    d->TabSet1->TabIndex(d->TabSet1->Aantal() - 1);
    d->TabbedNotebook1->TabIndex(0);
    d->resize(640, 520);
    d->BitBtn1->click();
  });
  EXPECT_TRUE(geopend);
  EXPECT_EQ(met, zonder);
  EXPECT_EQ(getoond.size(), 1u);
  EXPECT_EQ(Rekenopties.NiveausTovNAP, nap);
  EXPECT_EQ(Wand.BovenkantWandNAP, bovenkant);
  EXPECT_TRUE(VelstoAanpassenLabdasFictief1.isNull());
}

TEST_F(FictitiousLambdas, InvalidTripleInAnotherLengthIsRefused) {
  Wand.LengteKeuze = 2;
  Wand.StartLengteWand = Wand.LengteWand;
  Wand.DeltaLengteWand = 0.5;
  Wand.AantalLengten = 2;
  std::vector<std::string> meldingen;
  int getoondeLengte = 0;
  Rekenen(true, [&](TVelstoAanpassenLabdasFictief1* d) {
    EXPECT_TRUE(d->Panel4->isVisibleTo(d));
    d->Invoer.ActiefLinks[2][2][3] = d->Invoer.NeutraalLinks[2][2][3] + 1;
    haak.meldingen.clear();
    d->BitBtn1->click();
    for (auto& m : haak.meldingen) meldingen.push_back(m.tekst);
    getoondeLengte = d->L;
    EXPECT_EQ(d->Edit1->text().toStdString(), F(Wand.StartLengteWand + 0.5));
    EXPECT_EQ(d->TabSet1->TabIndex(), 1);
    ASSERT_FALSE(VelstoAanpassenLabdasFictief1.isNull());
    d->close();
  });
  EXPECT_EQ(meldingen, std::vector<std::string>{ResourceLocalizer::GetString(810) + "3"});
  EXPECT_EQ(getoondeLengte, 2);
}

TEST_F(FictitiousLambdas, CancelLeavesTheRunsCoefficientsAndFinishesTheReport) {
  const QString zonder = Rekenen(false);
  double rechtsVoor = 0, rechtsNa = -1;
  const QString geannuleerd = Rekenen(true, [&](TVelstoAanpassenLabdasFictief1* d) {
    rechtsVoor = O().FictieveLabdaPassiefRechts[1][1][1];
    d->TabbedNotebook1->TabIndex(1);
    d->StringGrid2->Cells(4, 2, "99");
    d->TabbedNotebook1->TabIndex(0);  // leaving the page stores it
    rechtsNa = d->Invoer.PassiefRechts[1][1][1];
    // The dialog edits its own table: the run's stays as computed.
    EXPECT_EQ(O().FictieveLabdaPassiefRechts[1][1][1], rechtsVoor);
    d->BitBtn2->click();
  });
  EXPECT_EQ(rechtsNa, 99);
  EXPECT_EQ(O().FictieveLabdaPassiefRechts[1][1][1], rechtsVoor);
  EXPECT_EQ(geannuleerd, zonder);
}

TEST_F(FictitiousLambdas, ValuesSetByHandAreMarkedInTheReport) {
  // Layer 5 of the left side, active, raised halfway to its neutral value:
  // the dialog's table takes it, the run's only at OK; the phases use it,
  // and the report marks it (and only it) as set by hand.
  std::string gezet;
  double v = 0, tijdensBewerken = 0;
  const QString met = Rekenen(true, [&](TVelstoAanpassenLabdasFictief1* d) {
    const double a = O().FictieveLabdaActiefLinks[1][1][5], n = O().FictieveLabdaNeutraalLinks[1][1][5];
    v = std::round((a + n) / 2 * 1000) / 1000;
    gezet = FormaterenGetal(v, 8, 8, 4);
    d->StringGrid1->Cells(2, 6, F(v));
    d->TabSet1->TabIndex(1);  // leaving the phase stores its grid
    d->TabSet1->TabIndex(0);
    EXPECT_EQ(d->Invoer.ActiefLinks[1][1][5], v);
    tijdensBewerken = O().FictieveLabdaActiefLinks[1][1][5];
    d->BitBtn1->click();
  });
  ASSERT_TRUE(met.contains("End of the calculation"));
  EXPECT_NE(tijdensBewerken, v);
  EXPECT_EQ(O().FictieveLabdaActiefLinks[1][1][5], v);
  const QString voetnoot = QString::fromStdString(ResourceLocalizer::GetString(6841));
  const QStringList regels = met.split('\n');
  // Phase 1 prints the marked value and the note once; phase 2, whose
  // coefficients were not touched, neither.
  EXPECT_EQ(regels.filter(QString::fromStdString(gezet) + "*").size(), 1) << met.toStdString();
  EXPECT_EQ(met.count(voetnoot), 1);
  // A run without the dialog computes the coefficients anew: no mark, and
  // no other line with a star.
  const QString zonder = Rekenen(false);
  EXPECT_FALSE(zonder.contains(voetnoot));
  EXPECT_EQ(regels.filter("*").size(), zonder.split('\n').filter("*").size() + 2);
}

TEST_F(FictitiousLambdas, ClosingEndsTheRunWithoutPhases) {
  double voor = 0;
  const QString gesloten = Rekenen(true, [&](TVelstoAanpassenLabdasFictief1* d) {
    voor = O().FictieveLabdaActiefLinks[1][1][1];
    d->StringGrid1->Cells(2, 2, "0.001");
    d->TabSet1->TabIndex(1);
    d->close();
  });
  EXPECT_EQ(O().FictieveLabdaActiefLinks[1][1][1], voor);
  EXPECT_FALSE(gesloten.isEmpty());
  EXPECT_FALSE(gesloten.contains("End of the calculation"));
  EXPECT_TRUE(getoond.empty());
  EXPECT_TRUE(VelstoAanpassenLabdasFictief1.isNull());
}

TEST_F(FictitiousLambdas, LengthChoiceInASeries) {
  Wand.LengteKeuze = 2;
  Wand.StartLengteWand = 10;
  Wand.DeltaLengteWand = 0.5;
  Wand.AantalLengten = 2;
  const double wandlengte = Wand.LengteWand;
  TVelstoAanpassenLabdasFictief1 d;
  EXPECT_EQ(d.L, 1);
  struct Stap {
    bool omhoog;
    int L;
    double lengte;
  };
  const Stap stappen[] = {{true, 2, 10.5}, {true, 3, 11}, {true, 3, 11}, {false, 2, 10.5}, {false, 1, 10}, {false, 1, 10}};
  for (const Stap& s : stappen) {
    (s.omhoog ? d.SpinButton1Up : d.SpinButton1Down)->click();
    EXPECT_EQ(d.L, s.L);
    EXPECT_EQ(d.Edit1->text().toStdString(), F(s.lengte));
  }
  EXPECT_EQ(d.Edit1->text().toStdString(), F(10));
  // The length box only shows: the input's wall length is left alone.
  EXPECT_EQ(Wand.LengteWand, wandlengte);
}

}  // namespace
}  // namespace ormitra::test
