#pragma once
// The moment-curvature diagram of one diaphragm-wall section, for
// information only: the five-point curve of the section computation for the
// chosen section, side in tension, normal force, limit state and creep, and
// for a moment the user enters its curvature, the secant stiffness (blue
// line) and the unloading line (green line). Opened from the wall
// properties window; it prints one section or all of them and opens the
// three-dimensional view of the curves over a range of normal forces.

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "ormitra/run/MKappaSectie.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

class QScrollArea;

namespace ormitra::plots {

class TXYPlot;
class TVelstoSturingPrintPlot1;
class TPlot_M_N_Kappa_Digram_3D;

// The normal force of the diagram in kN (tension positive), kept for the run.
inline double NormaalkrachtMKappa = 0;

// What answers a question (TMKappaVraag) with the points and their status;
// empty: the section as typed by the run library's MKappaSectie. Tests put
// a section of their own here.
inline std::function<TMKappaSectiePunten(const TMKappaVraag&)> MKappaBerekeningHaak;
TMKappaSectiePunten BerekenenMKappa(const TMKappaVraag& Vraag);

// The reinforcement strain at the ultimate moment of the section as typed
// (RekWapeningSectieBijMu).
double RekWapeningBijMu(const TMKappaVraag& Vraag, double Ku);

// The curve drawn: x = curvature x 1E6 (1/mm), y = moment / 1E6 (kN.m):
// origin, cracking point, the elastic-limit and plastic points in rising
// moment order, ultimate point; and the ends of both axes.
struct TMKappaKromme {
  std::vector<QPointF> Punten;
  double XMax = 1, YMax = 1;
};
TMKappaKromme MKappaKromme(const TMKappaPunten& P);

// The curvature at a moment M (kN.m, signed): KappaBer (1/mm), the secant
// stiffness EI (kN.m2) and the point (AK, AM) where the unloading line from
// the point reached meets zero moment. All zero unless the four moments are
// positive.
struct TKrommingBijMoment {
  double KappaBer = 0, EI = 0, AM = 0, AK = 0;
};
TKrommingBijMoment BepalenKrommingBijMoment(const TMKappaPunten& P, double M);

// The red lines the plot shows for a refused computation (status 1..8);
// empty for any other status.
QStringList MKappaStatusRegels(int Foutcode);

class TPlotten_M_Kappadiagram : public TInvoerVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::Plotten_M_Kappadiagram;
  explicit TPlotten_M_Kappadiagram(QWidget* ouder = nullptr);
  ~TPlotten_M_Kappadiagram() override;

  // Results of the last computation (N.mm, 1/mm) and the strain at Mu.
  double Mr = 0, Me = 0, Mpl = 0, Mu = 0, Kr = 0, Ke = 0, Kpl = 0, Ku = 0, EpsSU = 0;
  // The status of the last computation (0: the points hold).
  int Foutcode = 0;
  double MomentBer = 0, NormKrBer = 0, KappaBer = 0, AM = 0, AK = 0, phi_kruip = 0;
  bool Foutief = false, SchermGeopend = false, KruipAanwezig = false;
  bool UltimateLimitState = false, InvloedKruipPlotten = false;
  double ZoomFactorMKappa = 1;

  TTabSet* TabSet1;
  QToolButton *SpeedButton4, *SpeedButton6;
  QRadioButton *RadioButton1, *RadioButton2;
  QScrollArea* ScrollBox1;
  TXYPlot* sp_XYPlot1;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit16;
  QCheckBox* CheckBox1;
  QWidget* Panel3;
  QLabel *LabelEffect1, *Label1;
  QPushButton *BitBtn3, *BitBtn1, *BitBtn2;
  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton5;
  QPointer<TVelstoSturingPrintPlot1> PrMKappaDiagram;
  QPointer<TPlot_M_N_Kappa_Digram_3D> Plot_M_N_Kappa_Digram_3D;

  // The chosen section (1-based) and side.
  int Sectie() const;
  bool Links() const;
  TMKappaVraag Vraag(double N) const;

  void BerekenenMKappaLijn();
  void Edit1Change();
  void Edit4Change();
  void Edit16Change();
  void SpeedButton4Click();
  void SpeedButton6Click();
  void TabSet1Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void CheckBox1Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void BitBtn3Click();
  void FormActivate() override;
  // The text blocks drawn over the plot, top to bottom as they are drawn,
  // with their colour.
  struct TTekstBlok {
    QStringList Regels;
    bool Rood = true;
    double Boven = 0, Links = 0;  // fractions of the plot's height and width
  };
  std::vector<TTekstBlok> TekstBlokken() const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Zijde(bool links);
  void Limietstaat(bool uiterst);
  void DrieDHertekenen();
  void ZoomToepassen();
  bool klaar_ = false;
};

TPlotten_M_Kappadiagram* OpenenMKappaDiagram();
void RegistrerenMKappaDiagram();

}  // namespace ormitra::plots
